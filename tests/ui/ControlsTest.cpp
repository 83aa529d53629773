// The player's hands on the windows: every click of the mouse counts, a picture button goes dark once the
// pointer leaves it, and the whole game can be played from the keyboard.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "WindowedGame.h"

namespace zorb::ui {
namespace {

// Every action of the player that reached the game, as "click Form28.Image1" or "hover Form1".
class ActionLog : public ActionObserver {
public:
    void actionStarts(PlayerAction::Kind) override {}
    void actionDone(const PlayerAction& action) override {
        static constexpr const char* kWords[] = {"click",  "menu", "hover", "hover",
                                                 "select", "type", "pick",  "close"};
        lines.push_back(std::string(kWords[static_cast<int>(action.kind)]) + " " + action.target);
    }
    std::vector<std::string> lines;
};

class ControlsTest : public WindowedGame {
protected:
    void SetUp() override {
        WindowedGame::SetUp();
        game().setActionObserver(&log_);
    }
    void TearDown() override { game().setActionObserver(nullptr); }

    // Clicks as the window system reports a double click: the second press comes as a double click.
    static void doubleClick(QWidget* widget, QPoint at) {
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, {}, at);
        QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    }

    int count(const std::string& line) const {
        return static_cast<int>(std::count(log_.lines.begin(), log_.lines.end(), line));
    }

    // The widget of a game window that the keyboard speaks to now: its focus, or the window itself.
    QWidget* keyboard(const char* name) {
        QWidget* top = window(name);
        EXPECT_NE(top, nullptr) << name;
        if (top == nullptr) {
            return nullptr;
        }
        EXPECT_TRUE(QTest::qWaitForWindowActive(top)) << name;
        return top->focusWidget() != nullptr ? top->focusWidget() : top;
    }
    void press(const char* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(keyboard(window), key, modifiers);
    }

    // Tab until the focus is on the element, noting every element it passes.
    ::testing::AssertionResult tabTo(const char* path, std::vector<std::string>* passed = nullptr) {
        const Element& target = game().element(path);
        const char* name = target.window().name().c_str();
        for (int presses = 0; presses < 80; ++presses) {
            press(name, Qt::Key_Tab);
            QWidget* focus = window(name)->focusWidget();
            if (focus == widget(path)) {
                return ::testing::AssertionSuccess();
            }
            if (passed != nullptr && focus != nullptr) {
                passed->push_back(focus->objectName().toStdString());
            }
        }
        return ::testing::AssertionFailure() << "Tab never reaches " << path;
    }

    ActionLog log_;
};

// ---------------------------------------------------------------------------------------------------------
// The mouse

// A double click is two clicks, on every kind of element the player presses.
TEST_F(ControlsTest, ADoubleClickIsTwoClicks) {
    doubleClick(widget("Form28.Image1"), corner());  // "Начать игру" with no name yet
    EXPECT_EQ(dialogs_.messages, std::vector<std::string>(2, "Вы не ввели имя"));
    doubleClick(widget("Form28.Label9"), {4, 4});  // its caption
    EXPECT_EQ(dialogs_.messages.size(), 4u);
    // The game's push buttons all hide once pressed: this one counts instead.
    Element& variant = game().element("Form28.Button2");
    const auto choose = variant.onClick;
    int presses = 0;
    variant.onClick = [&] { ++presses; };
    doubleClick(widget("Form28.Button2"), {8, 8});
    EXPECT_EQ(presses, 2);
    variant.onClick = choose;

    startPlaying(QStringLiteral("Кликер"));
    doubleClick(widget("Form1.Label2"), {4, 4});  // the link "Хард"
    EXPECT_EQ(count("click Form1.Label2"), 2);
    QTest::mouseClick(widget("Form1.Label31"), Qt::LeftButton);  // "Компьютер"
    QTest::mouseClick(widget("Form2.Label2"), Qt::LeftButton);   // "Процессор"
    QTest::mouseClick(widget("Form2.Label24"), Qt::LeftButton);  // "Intel Pentium"
    auto* models = widget<QListWidget>("Form2.ListBox1");
    ASSERT_NE(models, nullptr);
    const QPoint secondRow = models->visualItemRect(models->item(1)).center();
    QTest::mouseClick(models->viewport(), Qt::LeftButton, {}, secondRow);
    const int money = static_cast<int>(game().state.d);
    doubleClick(widget("Form2.Label41"), {4, 4});  // "Купить", twice
    EXPECT_EQ(count("click Form2.Label41"), 2);
    EXPECT_EQ(dialogs_.messages.size(), 6u);
    EXPECT_LT(game().state.d, money);
}

// The picture the pointer lit goes dark as the pointer leaves it, by the game's own answer to the pointer
// over the bare window: onto another button, onto an element of another kind, out of the window.
TEST_F(ControlsTest, APictureButtonGoesDarkOnceThePointerLeavesIt) {
    startPlaying(QStringLiteral("Указатель"));
    const auto normal = [&](const char* path) { return shown(path) == button(path).normal; };
    const auto lit = [&](const char* path) { return shown(path) == button(path).hover; };

    moveOver(widget("Form1.Image1"), corner());
    ASSERT_TRUE(lit("Form1.Image1"));
    log_.lines.clear();
    moveOver(widget("Form1.Image5"), corner());  // straight onto the button below
    EXPECT_TRUE(normal("Form1.Image1"));
    EXPECT_TRUE(lit("Form1.Image5"));
    EXPECT_EQ(log_.lines, (std::vector<std::string>{"hover Form1", "hover Form1.Image5"}))
        << "the bare window is the game's own answer, told before the next button";

    moveOver(widget("Form1.Label35"), {4, 4});  // onto its own caption: still the same button
    moveOver(widget("Form1.Image5"), corner());
    EXPECT_TRUE(lit("Form1.Image5"));
    EXPECT_EQ(count("hover Form1"), 1);

    game().writeHint("Подсказка");
    moveOver(widget("Form1.Label4"), {4, 4});  // the money line, which has a hint of its own
    EXPECT_TRUE(normal("Form1.Image5"));
    EXPECT_EQ(game().element("Form22.Memo1").text(), "Показывает сколько денег на вашем счету");

    moveOver(widget("Form1.Image1"), corner());
    ASSERT_TRUE(lit("Form1.Image1"));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(window("Form1"), &leave);  // out of the window
    EXPECT_TRUE(normal("Form1.Image1"));
    EXPECT_EQ(game().element("Form22.Memo1").text(), "") << "the main screen's bare window empties the hint";
    log_.lines.clear();
    QApplication::sendEvent(window("Form1"), &leave);
    EXPECT_TRUE(log_.lines.empty()) << "leaving from the bare window tells nothing new";

    // The hacking tools' captions are labels of their own on their pictures: the pointer on one has not left
    // the picture.
    QTest::mouseClick(widget("Form1.Label53"), Qt::LeftButton);  // "Взлом"
    ASSERT_TRUE(window("Form19")->isVisible());
    moveOver(widget("Form19.Image2"), corner());
    ASSERT_TRUE(lit("Form19.Image2"));
    ASSERT_TRUE(game().element("Form19.Panel1").visible());
    moveOver(widget("Form19.Label2"), {4, 4});  // "NMap"
    EXPECT_TRUE(lit("Form19.Image2"));
    EXPECT_TRUE(game().element("Form19.Panel1").visible());
    moveOver(widget("Form19.Image6"), corner());  // "Назад"
    EXPECT_TRUE(normal("Form19.Image2"));
    EXPECT_TRUE(lit("Form19.Image6"));
}

// ---------------------------------------------------------------------------------------------------------
// The keyboard

// From the name to a processor bought in the shop and back, without the mouse.
TEST_F(ControlsTest, AGameIsPlayedFromTheKeyboard) {
    EXPECT_EQ(keyboard("Form28"), widget("Form28.Edit1")) << "the window opens ready for the name";
    typeInto(keyboard("Form28"), QStringLiteral("Клава"));
    EXPECT_EQ(game().element("Form28.Edit1").text(), "Клава");

    // Reading order: the rows under the name field, then round to the top of the window.
    const QImage unfocused = widget("Form28.Image1")->grab().toImage();
    std::vector<std::string> passed;
    ASSERT_TRUE(tabTo("Form28.Image1", &passed));
    EXPECT_EQ(passed, (std::vector<std::string>{"Button2", "Button3", "Image2", "Button4", "Button9"}));
    EXPECT_NE(widget("Form28.Image1")->grab().toImage(), unfocused) << "the focus shows on the picture";
    press("Form28", Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(keyboard("Form28"), widget("Form28.Button9"));
    press("Form28", Qt::Key_Tab);
    press("Form28", Qt::Key_Return);  // "Начать игру"
    ASSERT_TRUE(game().window("Form1").visible());
    EXPECT_EQ(game().element("Form1.Label29").text(), "Ваше имя(ник): Клава");
    EXPECT_EQ(keyboard("Form1"), window("Form1")) << "no button waits under Enter before the player chose";
    press("Form1", Qt::Key_Escape);
    EXPECT_TRUE(game().window("Form1").visible()) << "the main screen has no way back";

    ASSERT_TRUE(tabTo("Form1.Image1"));
    press("Form1", Qt::Key_Space);  // "Компьютер"
    ASSERT_TRUE(game().window("Form2").visible());

    ASSERT_TRUE(tabTo("Form2.Image2"));
    press("Form2", Qt::Key_Enter);  // "Процессор"
    ASSERT_TRUE(game().element("Form2.Panel1").visible());
    passed.clear();
    ASSERT_TRUE(tabTo("Form2.Label24", &passed));
    press("Form2", Qt::Key_Return);  // "Intel Pentium"
    ASSERT_TRUE(game().element("Form2.ListBox1").visible());
    // The brand menu lies over the buttons of the middle columns: Tab passes them by as a click would.
    ASSERT_TRUE(tabTo("Form2.ListBox1", &passed));
    for (const char* underTheMenu : {"Image7", "Image12", "Image13", "Image18"}) {
        EXPECT_EQ(std::count(passed.begin(), passed.end(), underTheMenu), 0) << underTheMenu;
    }
    EXPECT_EQ(game().element("Form2.ListBox1").itemIndex(), -1) << "the focus alone chooses no model";
    for (int row = 0; row < 5; ++row) {
        press("Form2", Qt::Key_Down);
        EXPECT_EQ(game().element("Form2.ListBox1").itemIndex(), row);
    }
    EXPECT_EQ(game().element("Form2.ListBox2").itemIndex(), 4) << "the price row goes along";
    ASSERT_TRUE(tabTo("Form2.Label41"));
    const int money = static_cast<int>(game().state.d);
    press("Form2", Qt::Key_Return);  // "Купить"
    EXPECT_EQ(dialogs_.messages, std::vector<std::string>{"Вы удачно купили процессор Intel Pentium 800MZ"});
    EXPECT_EQ(game().state.proces1, 2);
    EXPECT_LT(game().state.d, money);

    press("Form2", Qt::Key_Escape);  // "Назад"
    EXPECT_FALSE(game().window("Form2").visible());
    EXPECT_TRUE(game().window("Form1").visible());
    EXPECT_TRUE(game().element("Form1.Timer1").enabled());
    EXPECT_EQ(count("click Form2.Image23"), 1) << "Escape is a click on the screen's own \"Назад\"";
    EXPECT_EQ(keyboard("Form1"), widget("Form1.Image1")) << "the main screen keeps its focus where it was";
}

// Escape is refused where "Назад" is (a bet not yet played), and heard not at all while a box is open.
TEST_F(ControlsTest, EscapeGoesBackAsNazadDoesButNotWhileABoxIsOpen) {
    startPlaying(QStringLiteral("Игрок"));
    QTest::mouseClick(widget("Form1.Label22"), Qt::LeftButton);  // "Казино"
    game().state.fishki = 100;
    QTest::mouseClick(widget("Form30.Label2"), Qt::LeftButton);  // "Американская рулетка"
    // The betting table's right-click menu, from the keyboard: on red.
    ASSERT_TRUE(tabTo("Form30.Image5"));
    QWidget* table = widget("Form30.Image5");
    const QPoint middle = table->rect().center();
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, middle, table->mapToGlobal(middle));
    QApplication::sendEvent(table, &menuKey);
    auto* bets = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(bets, nullptr);
    EXPECT_TRUE(table->rect().contains(table->mapFromGlobal(bets->pos()))) << "the menu opens on the table";
    dialogs_.answers.push_back({std::string("25")});
    ui_.windows().action(game().element("Form30.N5"))->trigger();
    bets->close();
    ASSERT_EQ(game().state.krasnoe, 1);

    bool heardInTheBox = false;
    dialogs_.holds.push_back({500});
    dialogs_.onHold = [&](std::int64_t) {
        const std::size_t before = dialogs_.messages.size();
        press("Form30", Qt::Key_Escape);
        heardInTheBox = dialogs_.messages.size() != before || !game().window("Form30").visible();
    };
    press("Form30", Qt::Key_Escape);
    EXPECT_EQ(dialogs_.messages.back(), "Вы не можете уйти, поставив ставку, но не дождавшись розыгрыша");
    EXPECT_FALSE(heardInTheBox);
    EXPECT_EQ(count("click Form30.Image7"), 1);
    EXPECT_EQ(game().state.proverkacasino, 1) << "still at the table";

    ASSERT_TRUE(game().chooseMenu(game().element("Form30.N12")));  // the ball
    press("Form30", Qt::Key_Escape);  // to the lobby
    EXPECT_EQ(game().state.proverkacasino, 0);
    press("Form30", Qt::Key_Escape);  // and out, the chips changed back into money
    EXPECT_TRUE(game().window("Form1").visible());
    EXPECT_EQ(game().state.fishki, 0);
}

// ---------------------------------------------------------------------------------------------------------
// Screen readers

TEST_F(ControlsTest, PicturesTellAScreenReaderWhatTheyAre) {
    startPlaying(QStringLiteral("Читатель"));
    EXPECT_EQ(widget("Form1.Image1")->accessibleName(), QStringLiteral("Компьютер"));
    EXPECT_EQ(widget("Form1.Label4")->accessibleDescription(),
              QStringLiteral("Показывает сколько денег на вашем счету"));
    game().element("Form1.Label31").setText("Магазин");
    EXPECT_EQ(widget("Form1.Image1")->accessibleName(), QStringLiteral("Магазин")) << "a caption changed";

    QTest::mouseClick(widget("Form1.Label53"), Qt::LeftButton);  // "Взлом": captions of their own
    EXPECT_EQ(widget("Form19.Image2")->accessibleName(), QStringLiteral("NMap"));
    QTest::mouseClick(widget("Form19.Label6"), Qt::LeftButton);

    QTest::mouseClick(widget("Form1.Label22"), Qt::LeftButton);  // "Казино": pictures without captions
    EXPECT_EQ(widget("Form30.Image4")->accessibleName(), QStringLiteral("Обмен долларов на фишки"));
    EXPECT_EQ(widget("Form30.Image6")->accessibleName(),
              QStringLiteral("Рулетка: правая кнопка мыши - запуск шара"));
}

}  // namespace
}  // namespace zorb::ui
