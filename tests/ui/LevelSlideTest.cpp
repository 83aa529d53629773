#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "WindowedGame.h"

namespace zorb::ui {
namespace {

// The level screen moves a group of elements on the game's fast timers: the widgets follow the model to
// their places inside the window, the window is usable once they are there, and a choice locks it again.
TEST_F(WindowedGame, TheLevelScreensStatusesSlideIntoTheWindow) {
    startPlaying(QStringLiteral("Уровень"));
    game().state.levelReached[1] = 1;
    QTest::mouseClick(widget("Form1.Label57"), Qt::LeftButton);  // "Уровень персонажа"
    ASSERT_TRUE(game().window("Form29").visible());
    QWidget* client = widget("Form29.Label2")->parentWidget();
    ASSERT_NE(client, nullptr);
    EXPECT_FALSE(client->rect().intersects(widget("Form29.Image2")->geometry())) << "the statuses start outside";

    const Element& statusHeading = game().element("Form29.Label3");
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return statusHeading.rect().left == 376 && game().window("Form29").enabled(); }, 10000));
    EXPECT_EQ(widget("Form29.Label3")->pos(), QPoint(376, 8));
    EXPECT_EQ(widget("Form29.Image2")->pos(), QPoint(456, 56));
    EXPECT_EQ(widget("Form29.Label9")->pos(), QPoint(464, 262));
    EXPECT_TRUE(client->rect().contains(widget("Form29.Image6")->geometry()));
    EXPECT_TRUE(window("Form29")->isEnabled());
    EXPECT_TRUE(widget("Form29.Image4")->isEnabled());
    EXPECT_EQ(widget<QLabel>("Form29.Label7")->text(), QStringLiteral("Новичок"));

    // The choice locks the window at once, for the statuses' way out.
    QTest::mouseClick(widget("Form29.Label7"), Qt::LeftButton);
    EXPECT_EQ(game().state.status, "Новичок");
    EXPECT_FALSE(window("Form29")->isEnabled());
    EXPECT_FALSE(widget("Form29.Image4")->isEnabled());
}

}  // namespace
}  // namespace zorb::ui
