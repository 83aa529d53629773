#include "companies/CompanyScreens.h"

#include "core/Game.h"
#include "engine/Layout.h"

namespace zorb {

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

constexpr ElementSpec kStatisticsElements[] = {
    listBox("ListBox1", {16, 32, 250, 300}),
    timer("Timer1", 5000),
};

constexpr WindowSpec kStatistics{.name = "Form26",
                                 .caption = "Статистика компаний",
                                 .rect = {4, 120, 688, 448},
                                 .background = kSkyBlue,
                                 .ready = false};

constexpr ElementSpec kDevelopmentElements[] = {
    timer("Timer1", 5000),
};

constexpr WindowSpec kDevelopment{.name = "Form31",
                                  .caption = "Разработки компании",
                                  .rect = {4, 120, 704, 498},
                                  .background = kSkyBlue,
                                  .ready = false};

constexpr WindowSpec kImprovements{.name = "Form35",
                                   .caption = "Улучшения компаний",
                                   .rect = {4, 120, 704, 498},
                                   .background = kSkyBlue,
                                   .ready = false};

}  // namespace

void createFoundingScreen(Game& game) {
    game.screens.addWindow(kFounding);
}

void createHiringScreen(Game& game) {
    game.screens.addWindow(kHiring);
}

void createStatisticsScreen(Game& game) {
    game.screens.addWindow(kStatistics, kStatisticsElements);
    game.state.effektrab = 1;
}

void createCompanyDevelopmentScreen(Game& game) {
    game.screens.addWindow(kDevelopment, kDevelopmentElements);
}

void createImprovementsScreen(Game& game) {
    game.screens.addWindow(kImprovements);
}

}  // namespace zorb
