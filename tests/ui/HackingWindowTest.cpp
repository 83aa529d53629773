#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sstream>
#include <string>
#include <vector>

#include "WindowedGame.h"

namespace zorb::ui {
namespace {

// The right-click menu a list opened, once it shows.
QMenu* rightClick(QListWidget* list) {
    const QPoint at = list->viewport()->rect().center();
    // What the window system sends on a right click, to the list's inner area as it would.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &event);
    QMenu* menu = list->findChild<QMenu*>();
    if (menu == nullptr || !QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000)) {
        return nullptr;
    }
    return menu;
}

void choose(QMenu* menu, const char* item) {
    ASSERT_NE(menu, nullptr) << "the right click opened no menu";
    QAction* chosen = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->objectName() == QLatin1String(item)) {
            chosen = action;
        }
    }
    ASSERT_NE(chosen, nullptr) << item;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
}

class HackingWindow : public WindowedGame {
protected:
    void openHacking() {
        startPlaying(QStringLiteral("Хакер"));
        QTest::mouseClick(widget("Form1.Label53"), Qt::LeftButton);  // "Взлом"
        ASSERT_TRUE(window("Form19")->isVisible());
    }
};

// Each target list has a menu of its own with the level's attack; choosing it reaches the game.
TEST_F(HackingWindow, ARightClickOnATargetListOffersItsAttack) {
    openHacking();
    auto* level1 = widget<QListWidget>("Form19.ListBox1");
    ASSERT_NE(level1, nullptr);
    QMenu* menu = rightClick(level1);
    ASSERT_NE(menu, nullptr) << "the right click opened no menu";
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions().front()->text(), QStringLiteral("Взломать систему первого уровня безопасности"));
    choose(menu, "N2");
    EXPECT_FALSE(menu->isVisible());
    ASSERT_FALSE(dialogs_.messages.empty());
    EXPECT_EQ(dialogs_.messages.back(), "Сначала установите Password Checker v2.1");

    QMenu* highest = rightClick(widget<QListWidget>("Form19.ListBox8"));
    ASSERT_NE(highest, nullptr);
    EXPECT_NE(highest, menu);
    EXPECT_EQ(highest->actions().front()->text(), QStringLiteral("Взломать систему высшего уровня безопасности"));
    highest->close();

    QTest::mouseClick(widget("Form19.Label1"), Qt::LeftButton);  // Password Checker v2.1 for 500$
    EXPECT_FALSE(widget("Form19.Image1")->isEnabled());
    choose(rightClick(level1), "N2");
    EXPECT_TRUE(window("Form21")->isVisible());
    EXPECT_FALSE(window("Form19")->isVisible());
    EXPECT_TRUE(widget("Form21.Image1")->isVisible());
    EXPECT_FALSE(widget("Form21.Image2")->isVisible());
}

// A refused login covers the whole window: nothing under the panel can be reached.
TEST_F(HackingWindow, AccessDeniedCoversTheWholeWindow) {
    openHacking();
    dialogs_.answers.push_back({std::string("GrayWalker")});
    dialogs_.answers.push_back({std::string("не тот")});
    choose(rightClick(widget<QListWidget>("Form19.ListBox8")), "N1");

    QWidget* panel = widget("Form19.Panel2");
    ASSERT_TRUE(panel->isVisible());
    QWidget* client = panel->parentWidget();
    EXPECT_EQ(panel->geometry(), client->rect());
    EXPECT_TRUE(panel->font().bold());
    EXPECT_GE(panel->font().pointSize(), 40);
    EXPECT_EQ(panel->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
    for (const char* under : {"Form19.ListBox1", "Form19.Image2", "Form19.Label6"}) {
        QWidget* below = widget(under);
        QWidget* hit = client->childAt(below->geometry().center());
        EXPECT_TRUE(hit == panel || panel->isAncestorOf(hit)) << under;
    }
    QTest::mouseClick(panel, Qt::LeftButton, {}, widget("Form19.Image2")->geometry().center());
    EXPECT_EQ(game().state.d, 500) << "a click on the panel buys nothing";
}

// The port scan lists into the small list and keeps its last port selected and in sight.
TEST_F(HackingWindow, TheScanKeepsItsLastPortInSight) {
    openHacking();
    QTest::mouseClick(widget("Form19.Image1"), Qt::LeftButton);
    game().state.d = 500;
    QTest::mouseClick(widget("Form19.Image2"), Qt::LeftButton);
    choose(rightClick(widget<QListWidget>("Form19.ListBox2")), "N3");
    ASSERT_TRUE(window("Form21")->isVisible());
    // Straight to the scan: the script stopped, the scan offered.
    game().element("Form21.Timer1").disable();
    game().element("Form21.Image2").enable();
    game().element("Form21.Label20").enable();
    QTest::mouseClick(widget("Form21.Label20"), Qt::LeftButton);
    game().state.invalidport = 300;

    auto* ports = widget<QListWidget>("Form21.ListBox1");
    ASSERT_NE(ports, nullptr);
    // The rows are added to the list, not made anew each tick: the first rows shown stay the same rows, and
    // each tick the last one is the one selected and in sight.
    ASSERT_TRUE(QTest::qWaitFor([ports] { return ports->count() >= 20; }, 20000));
    std::vector<QListWidgetItem*> first;
    for (int row = 0; row < 20; ++row) {
        first.push_back(ports->item(row));
    }
    const Element& scanner = game().element("Form21.Timer2");
    int shown = ports->count();
    int looks = 0;
    while (scanner.enabled()) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return ports->count() != shown || !scanner.enabled(); }, 20000));
        shown = ports->count();
        ++looks;
        QListWidgetItem* last = ports->item(shown - 1);
        ASSERT_EQ(ports->currentRow(), shown - 1) << "after " << shown << " ports";
        ASSERT_TRUE(last->isSelected()) << "after " << shown << " ports";
        ASSERT_TRUE(ports->viewport()->rect().intersects(ports->visualItemRect(last))) << "after " << shown;
    }
    EXPECT_GT(looks, 1);
    ASSERT_FALSE(scanner.enabled());
    ASSERT_EQ(ports->count(), 300);
    for (int row = 0; row < 20; ++row) {
        EXPECT_EQ(ports->item(row), first[static_cast<std::size_t>(row)]) << "row " << row << " was made anew";
    }
    EXPECT_EQ(ports->item(299)->text(), QStringLiteral("300"));
    EXPECT_EQ(ports->currentRow(), 299);
    EXPECT_TRUE(ports->viewport()->rect().intersects(ports->visualItemRect(ports->item(299))))
        << "the last port is scrolled into sight";
}

// The login boxes of the two highest levels as the player meets them, in the real boxes and with the session
// recorded or not: the login is typed in sight, the password unseen, and the game and the recording get both
// as they were typed.
TEST(HackingLogin, ThePasswordIsTypedUnseenAndTakenAsTyped) {
    const QString login = QStringLiteral("GrayWalker");
    const QString password = QStringLiteral("тайна 418");
    for (const bool recorded : {false, true}) {
        SCOPED_TRACE(recorded ? "recorded" : "not recorded");
        QTemporaryDir noPictures;
        std::ostringstream script;
        GameUi ui(nullptr, noPictures.path(), recorded ? &script : nullptr);
        ui.onQuit = [] {};
        ui.start();
        Game& game = ui.game();
        const auto widget = [&](const char* path) { return ui.windows().widget(game.element(path)); };
        typeInto(widget("Form28.Edit1"), QStringLiteral("Хакер"));
        QTest::mouseClick(widget("Form28.Label9"), Qt::LeftButton);
        QTest::mouseClick(widget("Form1.Label53"), Qt::LeftButton);  // "Взлом"

        // Each box as it showed what was typed into it.
        struct Box {
            QString title;
            QLineEdit::EchoMode echo;
            QString shown;
        };
        std::vector<Box> boxes;
        QTimer player;
        QObject::connect(&player, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            auto* field = box != nullptr ? box->findChild<QLineEdit*>() : nullptr;
            if (field == nullptr || !box->isVisible()) {
                return;
            }
            const bool first = boxes.empty();
            typeInto(field, first ? login : password);
            boxes.push_back({box->windowTitle(), field->echoMode(), field->displayText()});
            box->accept();
        });
        player.start(5);
        choose(rightClick(qobject_cast<QListWidget*>(widget("Form19.ListBox7"))), "N8");
        player.stop();

        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(boxes[0].title, QStringLiteral("Введите логин"));
        EXPECT_EQ(boxes[0].echo, QLineEdit::Normal);
        EXPECT_EQ(boxes[0].shown, login);
        EXPECT_EQ(boxes[1].title, QStringLiteral("Введите пароль"));
        EXPECT_EQ(boxes[1].echo, QLineEdit::Password);
        EXPECT_EQ(boxes[1].shown.size(), password.size());
        EXPECT_FALSE(boxes[1].shown.contains(QStringLiteral("тайна"))) << "what is typed stays unseen";

        EXPECT_EQ(game.state.login, login.toStdString());
        EXPECT_EQ(game.state.hackPassword, password.toStdString());
        EXPECT_TRUE(widget("Form19.Panel2")->isVisible()) << "a wrong password is refused";
        if (recorded) {
            const std::string written = script.str();
            EXPECT_NE(written.find("answer \"GrayWalker\"\n"), std::string::npos) << written;
            EXPECT_NE(written.find("answer \"тайна 418\"\n"), std::string::npos) << written;
        }
    }
}

}  // namespace
}  // namespace zorb::ui
