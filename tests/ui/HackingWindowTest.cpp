#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QListWidget>
#include <QMenu>
#include <QTest>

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
    ASSERT_TRUE(QTest::qWaitFor([this] { return !game().element("Form21.Timer2").enabled(); }, 20000));
    ASSERT_EQ(ports->count(), 300);
    EXPECT_EQ(ports->item(299)->text(), QStringLiteral("300"));
    EXPECT_EQ(ports->currentRow(), 299);
    EXPECT_TRUE(ports->viewport()->rect().intersects(ports->visualItemRect(ports->item(299))))
        << "the last port is scrolled into sight";
}

}  // namespace
}  // namespace zorb::ui
