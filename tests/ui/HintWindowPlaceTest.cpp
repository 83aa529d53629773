/*
 * Checks where the hint window is put beside the screen shown and on the desktop, first as plain
 * geometry and then with real windows. The parameterised test hands fixed frames to companionPlace
 * and compares the corner and size that come back. The fixture starts a game, switches the
 * training mode on, shows screens one at a time and compares the frames the widgets really have.
 * Both parts rest on the same home position, (3, 601), which the model keeps while the widget
 * moves away and returns.
 */
#include <gtest/gtest.h>

#include <QScreen>

#include <ostream>

#include "WindowedGame.h"
#include "ui/CompanionPlace.h"

namespace zorb::ui {
namespace {

// The hint window's frame at the game's place, and the frames of two game screens with a title bar of 24
// and a border of 4: a screen that ends above the hint window, and the training screen, which reaches below
// its top.
const QRect kHints(3, 601, 801, 121);
// Ends at y 594, seven pixels above the hint window's top at 601, so the two never meet.
const QRect kShortScreen(4, 124, 1020, 470);
// Ends at y 649, 48 pixels past that top and in the same columns, so the hint window has to give
// way.
const QRect kTraining(4, 120, 704, 529);

struct PlaceCase {
    const char* name;
    QRect shown;
    QRect desktop;
    QPoint expected;
};

void PrintTo(const PlaceCase& c, std::ostream* out) {
    *out << c.name;
}

class HintWindowPlace : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(HintWindowPlace, StandsClearOfTheScreenShownAndOnTheDesktop) {
    const PlaceCase& c = GetParam();
    const QRect placed = companionPlace(kHints, c.shown, c.desktop);
    EXPECT_EQ(placed.topLeft(), c.expected);
    EXPECT_EQ(placed.size(), kHints.size());
}

// Apart from the first two cases, at most one place next to the screen fits, 4 pixels clear of it.
// Below is 649 + 4 = 653, which with a height of 121 needs a desktop reaching 774; at 773 only the
// right is left, 708 + 4 = 712. Where nothing fits, the window takes the desktop's bottom, 768 -
// 121 = 647, even over the screen. With no screen shown it stays at 601, though that desktop ends
// at 600.
INSTANTIATE_TEST_SUITE_P(
    Desktops, HintWindowPlace,
    ::testing::Values(
        PlaceCase{"itsOwnPlaceBelowAShortScreen", kShortScreen, QRect(0, 0, 1280, 800), {3, 601}},
        PlaceCase{"itsOwnPlaceWithNoScreenShown", QRect(), QRect(0, 0, 800, 600), {3, 601}},
        PlaceCase{"belowATallScreen", kTraining, QRect(0, 0, 1280, 800), {3, 653}},
        PlaceCase{"belowATallScreenJustFitting", kTraining, QRect(0, 0, 1280, 774), {3, 653}},
        PlaceCase{"rightWhereTheDesktopIsNotTallEnough", kTraining, QRect(0, 0, 1600, 773), {712, 120}},
        PlaceCase{"leftWhereTheDesktopReachesFurtherLeft", kTraining, QRect(-900, 0, 1700, 773), {-801, 120}},
        PlaceCase{"aboveOnADesktopWithAPanelOnTop", kTraining.translated(0, 130), QRect(0, 0, 1024, 768), {3, 125}},
        PlaceCase{"atTheBottomOfADesktopTooSmall", kTraining, QRect(0, 0, 1024, 768), {3, 647}},
        PlaceCase{"atTheBottomOfADesktopWithAPanelOnTop", kTraining, QRect(0, 28, 1024, 740), {3, 647}},
        PlaceCase{"atTheLeftOfADesktopNarrowerThanIt", kTraining, QRect(0, 0, 760, 800), {0, 679}}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) { return std::string(info.param.name); });

// In the game: the hint window keeps the game's place in the model and follows the screen shown on the
// desktop, clear of it.
class HintWindowInTheGame : public WindowedGame {
protected:
    void SetUp() override {
        WindowedGame::SetUp();
        startPlaying(QStringLiteral("Ученик"));
        ASSERT_TRUE(game().chooseMenu(game().element("Form1.N9")));  // "Включить режим обучения"
        ASSERT_TRUE(game().window("Form22").visible());
    }

    // Form22 is left out of the hiding, so it stays visible and has to react to the other screen
    // being shown.
    void showAlone(const std::string& name) {
        for (Window* other : game().screens.windows()) {
            if (other->name() != name && other->name() != "Form22") {
                other->hide();
            }
        }
        game().window(name).show();
    }

    void expectClear(const std::string& name) {
        SCOPED_TRACE(name);
        const QWidget* hints = window("Form22");
        const QWidget* screen = ui_.windows().windowWidget(game().window(name));
        ASSERT_TRUE(hints != nullptr && screen != nullptr);
        EXPECT_TRUE(hints->isVisible());
        EXPECT_FALSE(hints->frameGeometry().intersects(screen->frameGeometry()))
            << "the hint window over the screen shown";
        EXPECT_TRUE(hints->screen()->availableGeometry().contains(hints->frameGeometry()));
        // The model holds the size without the frame: 801 - 2 * 4 = 793 wide and 121 - 24 - 4 = 93
        // high.
        const Rect& model = game().window("Form22").rect();
        EXPECT_EQ(QRect(model.left, model.top, model.width, model.height), QRect(3, 601, 793, 93));
        EXPECT_EQ(hints->windowTitle(), QStringLiteral("Обучение"));
    }
};

TEST_F(HintWindowInTheGame, StandsClearOfEveryScreenAndFollowsTheScreenShown) {
    const QPoint own = window("Form22")->pos();
    EXPECT_EQ(own, QPoint(3, 601)) << "below the main screen, at its own place";
    for (Window* screen : game().screens.windows()) {
        if (screen->spec().companion || screen->spec().border == Border::None || screen == &game().mainWindow()) {
            continue;
        }
        showAlone(screen->name());
        expectClear(screen->name());
    }
    showAlone("Form8");  // the training screen reaches below the hint window's place
    EXPECT_NE(window("Form22")->pos(), own);
    showAlone("Form1");
    EXPECT_EQ(window("Form22")->pos(), own) << "back at its own place with the main screen";
}

TEST_F(HintWindowInTheGame, IsPlacedWhenSwitchedOnOverATallScreen) {
    ASSERT_TRUE(game().chooseMenu(game().element("Form1.N10")));  // "Выключить режим обучения"
    showAlone("Form21");
    // Here the tall screen is already up when the hint window appears, so its own showing must
    // place it, not a change of screen.
    game().window("Form22").show();
    expectClear("Form21");
}

}  // namespace
}  // namespace zorb::ui
