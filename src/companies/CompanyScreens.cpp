/*
 * Declares the windows, elements and timers of the five company screens and holds the logic behind
 * the statistics one. The statistics and development screens name their timers in pause tables,
 * which tie each timer to a mark in the game state. Creating the statistics screen sets up its
 * components but does not fill the company list. That is done by beforeStatisticsOpens, which has
 * to run ahead of each opening for the list and the worker total to be current.
 */
#include "companies/Companies.h"
#include "core/Game.h"
#include "engine/Layout.h"

namespace zorb::companies {

using namespace layout;

namespace {

constexpr WindowSpec kFounding{.name = "Form24",
                               .caption = "Основание компаний",
                               .rect = {4, 120, 688, 470},
                               .background = kSkyBlue,
                               .ready = false};

constexpr WindowSpec kHiring{.name = "Form25",
                             .caption = "Наем рабочих",
                             .rect = {4, 120, 712, 464},
                             .background = kSkyBlue,
                             .ready = false};

// Statistics looks up ListBox1 by this name, and the pause table below names Timer1, so a rename
// has to be made in both places.
constexpr ElementSpec kStatisticsElements[] = {
    listBox("ListBox1", {16, 32, 250, 300}),
    timer("Timer1", 5000),
};

// The company economy goes on after a pause if it ran before it.
constexpr PausedTimer kStatisticsPausedTimers[] = {resumedIfMarked("Timer1", &GameState::provform26timer1)};

constexpr WindowSpec kStatistics{.name = "Form26",
                                 .caption = "Статистика компаний",
                                 .rect = {4, 120, 688, 448},
                                 .background = kSkyBlue,
                                 .ready = false};

constexpr ElementSpec kProductsElements[] = {
    timer("Timer1", 5000),
};

// A product under development goes on after a pause if it did before it.
constexpr PausedTimer kProductsPausedTimers[] = {resumedIfMarked("Timer1", &GameState::provform31timer1)};

constexpr WindowSpec kProducts{.name = "Form31",
                               .caption = "Разработки компании",
                               .rect = {4, 120, 704, 498},
                               .background = kSkyBlue,
                               .ready = false};

constexpr WindowSpec kImprovements{.name = "Form35",
                                   .caption = "Улучшения компаний",
                                   .rect = {4, 120, 704, 498},
                                   .background = kSkyBlue,
                                   .ready = false};

// The statistics screen as its rules use it.
class Statistics {
public:
    explicit Statistics(Game& game) : state_(game.state), companies_(game.window("Form26")["ListBox1"]) {}

    // The company list, made anew from the founded companies, and the number of workers.
    void refresh() const {
        GameState& s = state_;
        // Emptied first, because a second opening would otherwise list every company twice.
        companies_.clearItems();
        // Names start at index 1. The second bound keeps a count above the array's last index from
        // reading past it, and a count of zero or less leaves the list empty.
        for (int i = 1; i <= s.kolizfirm && i <= decltype(s.companys)::kLast; ++i) {
            // The index stays in the game state after the loop: 3 after three companies, its
            // former value when there are none.
            s.oziststati = i;
            companies_.addItem(s.companys[i]);
        }
        GameInt workers = 0;
        for (GameInt count : s.rabozie) {
            workers += count;
        }
        // A snapshot: a hire raises rabozie but not this total, which catches up at the next
        // refresh.
        s.kolrab = workers;
    }

private:
    GameState& state_;
    Element& companies_;  // ListBox1
};

void createStatisticsScreen(Game& game) {
    game.component<Statistics>();
    game.component<Ownership>();
    // Set when the screen is created, not in refresh, so reopening the statistics does not reset
    // it.
    game.state.effektrab = 1;
}

}  // namespace

constinit const ScreenDecl kFoundingScreen{&kFounding, {}};
constinit const ScreenDecl kHiringScreen{&kHiring, {}};
constinit const ScreenDecl kStatisticsScreen{&kStatistics, kStatisticsElements, createStatisticsScreen,
                                             kStatisticsPausedTimers};
// The null pointer fills the place of the create function, so that the pause table lands in the
// fourth field.
constinit const ScreenDecl kProductsScreen{&kProducts, kProductsElements, nullptr, kProductsPausedTimers};
constinit const ScreenDecl kImprovementsScreen{&kImprovements, {}};

void beforeStatisticsOpens(Game& game) {
    game.component<Statistics>().refresh();
}

Ownership::Ownership(Game& game) : statistics_(game.window("Form1")["Image7"]) {}

// The answer is the button's state, not kolizfirm: whatever disables Image7 also makes the player
// count as owning no company.
bool Ownership::ownsCompany() const {
    return statistics_.enabled();
}

}  // namespace zorb::companies
