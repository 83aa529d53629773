#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include "WindowedGame.h"

namespace zorb::ui {
namespace {

// A right click as the window system reports it: a request for the context menu of whatever is there.
void rightClick(QWidget* widget, QPoint at) {
    ASSERT_NE(widget, nullptr);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
}

// The menu a right click opened, if one is open.
QMenu* openMenu() {
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QStringList captions(const QMenu* menu) {
    QStringList all;
    for (const QAction* action : menu->actions()) {
        all.append(action->text());
    }
    return all;
}

QAction* item(const QMenu* menu, const char* name) {
    for (QAction* action : menu->actions()) {
        if (action->objectName() == QLatin1String(name)) {
            return action;
        }
    }
    return nullptr;
}

// The casino's games are played through right-click menus: the betting table's, the wheel's, and the slot
// machine's, which its reels open too since they stand inside it.
TEST_F(WindowedGame, TheCasinosRightClickMenusReachTheGame) {
    startPlaying(QStringLiteral("Игрок"));
    QTest::mouseClick(widget("Form1.Label22"), Qt::LeftButton);  // "Казино"
    ASSERT_TRUE(game().window("Form30").visible());
    // The exchange counter's stand-in caption lies under its picture.
    QWidget* exchange = widget("Form30.Image4");
    EXPECT_EQ(exchange->parentWidget()->childAt(exchange->geometry().center()), exchange);

    game().state.fishki = 100;
    QTest::mouseClick(widget("Form30.Label2"), Qt::LeftButton);  // "Американская рулетка"
    ASSERT_EQ(game().state.proverkacasino, 1);

    QWidget* table = widget("Form30.Image5");
    rightClick(table, QPoint(80, 200));
    QMenu* bets = openMenu();
    ASSERT_NE(bets, nullptr);
    EXPECT_EQ(captions(bets).size(), 13);
    EXPECT_EQ(captions(bets).first(), QStringLiteral("Поставить на число"));
    EXPECT_EQ(captions(bets).at(10), QStringLiteral("Поставить на первый стоблец"));
    dialogs_.answers.push_back({std::string("25")});
    ASSERT_NE(item(bets, "N5"), nullptr);
    item(bets, "N5")->trigger();
    bets->close();
    EXPECT_EQ(game().state.krasnoe, 1);
    EXPECT_EQ(widget<QLabel>("Form30.Label5")->text(), QStringLiteral("У вас фишек на сумму: 75$"));

    rightClick(widget("Form30.Image6"), QPoint(136, 136));
    QMenu* wheel = openMenu();
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(captions(wheel), QStringList{QStringLiteral("Запуск шара")});
    item(wheel, "N12")->trigger();
    wheel->close();
    EXPECT_EQ(game().state.proverkastavka, 0);
    EXPECT_FALSE(dialogs_.messages.empty());

    QTest::mouseClick(widget("Form30.Label6"), Qt::LeftButton);  // back to the lobby
    QTest::mouseClick(widget("Form30.Label4"), Qt::LeftButton);  // "Однорукий бандит"
    ASSERT_EQ(game().state.proverkacasino, 2);
    const int chips = static_cast<int>(game().state.fishki);
    QWidget* reel = widget("Form30.Image10");
    ASSERT_TRUE(reel->isVisible());
    rightClick(reel, QPoint(30, 40));
    QMenu* machine = openMenu();
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(machine->parentWidget(), widget("Form30.Image8"));
    EXPECT_EQ(captions(machine), QStringList{QStringLiteral("Запустить автомат")});
    item(machine, "N14")->trigger();
    machine->close();
    EXPECT_EQ(game().state.fishki, chips - 1);
    EXPECT_TRUE(game().element("Form30.Timer2").enabled());
}

}  // namespace
}  // namespace zorb::ui
