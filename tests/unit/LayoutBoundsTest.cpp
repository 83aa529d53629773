#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "GameFixture.h"
#include "engine/ElementKinds.h"
#include "hacking/HackingTables.h"
#include "software/Programs.h"
#include "work/LevelTable.h"

namespace zorb {
namespace {

using testing::GameTest;

// The elements that the game keeps outside their window on purpose, and why.
struct OutsideOnPurpose {
    std::string_view path;
    std::string_view why;
};

constexpr std::string_view kStatusesWaiting =
    "a status of the level screen: waits beyond the right edge until a level is reached, then slides in";
constexpr std::string_view kBonusesWaiting =
    "a bonus of the level screen: waits below the bottom edge until a status is chosen, then slides in";

constexpr OutsideOnPurpose kOutsideOnPurpose[] = {
    {"Form29.Label3", kStatusesWaiting},  {"Form29.Label4", kStatusesWaiting},
    {"Form29.Image2", kStatusesWaiting},  {"Form29.Label5", kStatusesWaiting},
    {"Form29.Image3", kStatusesWaiting},  {"Form29.Label6", kStatusesWaiting},
    {"Form29.Image4", kStatusesWaiting},  {"Form29.Label7", kStatusesWaiting},
    {"Form29.Image5", kStatusesWaiting},  {"Form29.Label8", kStatusesWaiting},
    {"Form29.Image6", kStatusesWaiting},  {"Form29.Label9", kStatusesWaiting},
    {"Form29.Label10", kBonusesWaiting},  {"Form29.Image9", kBonusesWaiting},
    {"Form29.Label13", kBonusesWaiting},  {"Form29.Image10", kBonusesWaiting},
    {"Form29.Label14", kBonusesWaiting},  {"Form29.Image7", kBonusesWaiting},
    {"Form29.Label11", kBonusesWaiting},  {"Form29.Image8", kBonusesWaiting},
    {"Form29.Label12", kBonusesWaiting},
    {"Form33.Image1", "the splash picture is 345 x 297, scaled to its proportions, in a window of 342 x 294"},
};

bool outsideOnPurpose(const Element& element) {
    const std::string path = element.path();
    for (const OutsideOnPurpose& row : kOutsideOnPurpose) {
        if (row.path == path) {
            return true;
        }
    }
    return false;
}

std::string shown(const Rect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.width) + "x" +
           std::to_string(r.height);
}

// Every element of the window with a place that is not whole inside what holds it: the panel it belongs
// to, or else the window's client area. `everyOne` checks the elements kept outside on purpose too.
std::vector<std::string> strays(const Window& window, bool everyOne = false) {
    std::vector<std::string> found;
    for (const auto& element : window.elements()) {
        if (!kindTraits(element->kind()).placed || (!everyOne && outsideOnPurpose(*element))) {
            continue;
        }
        const Element* panel = element->parent();
        const Rect& holder = panel != nullptr ? panel->rect() : window.rect();
        const Rect& r = element->rect();
        if (r.left < 0 || r.top < 0 || r.width < 0 || r.height < 0 || r.left + r.width > holder.width ||
            r.top + r.height > holder.height) {
            found.push_back(element->path() + " at " + shown(r) + " outside " +
                            (panel != nullptr ? panel->name() : std::string("the window")) + " of " +
                            std::to_string(holder.width) + "x" + std::to_string(holder.height));
        }
    }
    return found;
}

std::vector<std::string> strays(const Screens& screens) {
    std::vector<std::string> found;
    for (const Window* window : screens.windows()) {
        for (std::string& stray : strays(*window)) {
            found.push_back(std::move(stray));
        }
    }
    return found;
}

class LayoutBoundsTest : public GameTest {
protected:
    // The window alone on screen, as its button on the main screen leaves it.
    void showAlone(const char* name) {
        for (Window* window : game.screens.windows()) {
            window->hide();
        }
        win(name).show();
    }
};

TEST_F(LayoutBoundsTest, EveryElementLiesInItsWindowOrPanelAsTheGameMakesThem) {
    EXPECT_EQ(strays(game.screens), std::vector<std::string>{});
    startNewGame();
    EXPECT_EQ(strays(game.screens), std::vector<std::string>{});
}

TEST_F(LayoutBoundsTest, OnlyTheNamedElementsAreOutsideOnPurposeAndEachOfThemIs) {
    for (const OutsideOnPurpose& row : kOutsideOnPurpose) {
        SCOPED_TRACE(std::string(row.path));
        const Element& element = el(row.path);
        const std::vector<std::string> found = strays(element.window(), true);
        EXPECT_NE(std::find_if(found.begin(), found.end(),
                               [&](const std::string& stray) { return stray.starts_with(element.path() + " "); }),
                  found.end())
            << "inside its window: it needs no place in the table";
    }
}

// The brand menu and its price column open beside the pressed category, left or right of it. The third
// column's buttons, at 360, open the 361-wide menu to their left at -1: one pixel beyond the window's edge,
// the game's own rule.
TEST_F(LayoutBoundsTest, TheShopsMenuStaysInTheWindowBesideEveryCategory) {
    startNewGame();
    ASSERT_TRUE(game.click(el("Form1.Image1")));
    for (int category = 1; category <= 22; ++category) {
        SCOPED_TRACE(category);
        ASSERT_TRUE(game.click(el("Form2.Image" + std::to_string(category))));
        ASSERT_TRUE(game.click(el("Form2.Label24")));  // its first brand: the model list
        const bool thirdColumn = category >= 13 && category <= 18;
        EXPECT_EQ(strays(win("Form2")),
                  thirdColumn ? std::vector<std::string>{"Form2.Panel1 at -1,8 361x425 outside the window of 803x461"}
                              : std::vector<std::string>{});
    }
}

// "Установить" stands beside the chosen row of its list, for every row of every list.
TEST_F(LayoutBoundsTest, TheInstallButtonStaysInTheWindowBesideEveryRow) {
    startNewGame();
    showAlone("Form6");
    for (const software::ProgramList& list : software::programLists()) {
        Element& box = el("Form6." + std::string(list.listBox));
        for (int row = 0; row < static_cast<int>(box.items().size()); ++row) {
            SCOPED_TRACE(box.path() + " row " + std::to_string(row));
            ASSERT_TRUE(game.select(box, row));
            EXPECT_EQ(strays(win("Form6")), std::vector<std::string>{});
        }
    }
}

// The tool's price panel opens beside the tool pointed at.
TEST_F(LayoutBoundsTest, TheHackingToolsPanelStaysInTheWindowBesideEveryTool) {
    startNewGame();
    ASSERT_TRUE(game.click(el("Form1.Image12")));
    for (const hacking::Tool& tool : hacking::kTools) {
        SCOPED_TRACE(tool.image);
        ASSERT_TRUE(game.hover(el(std::string("Form19.") + tool.image)));
        EXPECT_TRUE(el("Form19.Panel1").visible());
        EXPECT_EQ(strays(win("Form19")), std::vector<std::string>{});
    }
}

// Slid in, the level screen's statuses and then its bonuses lie whole inside the window.
TEST_F(LayoutBoundsTest, TheLevelScreensGroupsLieInTheWindowOnceTheyHaveSlidIn) {
    startNewGame();
    s.o = 100;
    advance(1000);
    ASSERT_TRUE(game.click(el("Form1.Image17")));
    advance(2000);
    const std::vector<std::string> statusesIn = strays(win("Form29"), true);
    for (const work::StatusButton& status : work::kStatusButtons) {
        for (const char* name : {status.image, status.label}) {
            const std::string path = std::string("Form29.") + name;
            EXPECT_EQ(std::count_if(statusesIn.begin(), statusesIn.end(),
                                    [&](const std::string& stray) { return stray.starts_with(path + " "); }),
                      0)
                << path;
        }
    }
    ASSERT_TRUE(game.click(el("Form29.Image2")));
    advance(2000);
    const std::vector<std::string> bonusesIn = strays(win("Form29"), true);
    for (const work::Bonus& bonus : work::kBonuses) {
        for (const char* name : {bonus.image, bonus.label}) {
            const std::string path = std::string("Form29.") + name;
            EXPECT_EQ(std::count_if(bonusesIn.begin(), bonusesIn.end(),
                                    [&](const std::string& stray) { return stray.starts_with(path + " "); }),
                      0)
                << path;
        }
    }
}

// The settings window moves its load button down for the experience target of the second variant.
TEST_F(LayoutBoundsTest, TheSettingsWindowKeepsTheMovedLoadButtonInside) {
    ASSERT_TRUE(game.click(el("Form28.Button3")));
    ASSERT_EQ(el("Form28.Image7").rect().top, 112);
    EXPECT_EQ(strays(win("Form28")), std::vector<std::string>{});
}

}  // namespace
}  // namespace zorb
