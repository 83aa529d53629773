#pragma once

#include <array>

namespace zorb::work {

// A character level: the experience that reaches it, the five statuses it offers (from level 3 on:
// programmer, web master, hardware specialist, administrator, businessman) and the size of each bonus.
struct Level {
    int threshold;
    std::array<const char*, 5> statuses;
    int mood;      // pribnas: percent points
    int money;     // pribdeng: dollars
    int visitors;  // pribgue: site visitors
    int profit;    // pribprib: the extra company profit it sets
};

inline constexpr int kLevelCount = 10;

// At the top level the programmer, the web master and the administrator become legends by name: a game
// programmer, a web designer and a maker of antivirus software, all three made up for the game.
inline constexpr std::array<Level, kLevelCount> kLevels{{
    {100, {"Ламер", "Профан", "Новичок", "Чайник", "Начинающий"}, 3, 25, 5, 1},
    {500, {"Опытный", "Разбирающийся", "Понимающий", "Пытающийся", "Старающийся"}, 5, 50, 10, 2},
    {1250,
     {"Программист-недоучка", "Web-мастер-недоучка", "Специалист по \"железу\"-недоучка", "Администратор-недоучка",
      "Инициативный"},
     10, 100, 15, 3},
    {2500,
     {"Начинающий программист", "Начинающий web-мастер", "Начинающий специалист по \"железу\"",
      "Начинающий администратор", "Предприимчивый"},
     15, 150, 25, 4},
    {5000,
     {"Программист", "Web-мастер", "Специалист по \"железу\"", "Администратор", "Индивидуальный предприниматель"},
     20, 200, 35, 5},
    {7500,
     {"Опытный программист", "Опытный web-мастер", "Опытный специалист по \"железу\"", "Опытный администратор",
      "Частный предприниматель"},
     30, 250, 40, 6},
    {10000,
     {"Продвинутый программист", "Продвинутый web-мастер", "Продвинутый специалист по \"железу\"",
      "Продвинутый администратор", "Бизнесмен"},
     40, 300, 50, 7},
    {12500,
     {"Программист мирового уровня", "Web-мастер мирового уровня", "Специалист по \"железу\" мирового уровня",
      "Администратор мирового уровня", "Президент корпорации"},
     50, 400, 60, 8},
    {25000,
     {"Программист-легенда", "Web-мастер-легенда", "Специалист по \"железу\"-легенда", "Администратор-легенда",
      "Зам. министра экономики"},
     75, 500, 75, 9},
    {50000, {"Матвей Горностаев", "Ярослава Кленова", "Президент Intel", "Всеволод Бересклетов", "Министр экономики"},
     100, 1000, 100, 10},
}};

// The bonuses a level offers once its status is chosen.
enum class BonusKind { Mood, Visitors, Money, Profit };

struct Bonus {
    const char* image;
    const char* label;
    const char* caption;
    BonusKind kind;
};

// In screen order: top row, then bottom row.
inline constexpr std::array<Bonus, 4> kBonuses{{
    {"Image9", "Label13", "Настроение", BonusKind::Mood},
    {"Image10", "Label14", "Посетители", BonusKind::Visitors},
    {"Image7", "Label11", "Деньги", BonusKind::Money},
    {"Image8", "Label12", "Прибыль", BonusKind::Profit},
}};

// The status buttons, top to bottom, each with its caption label.
struct StatusButton {
    const char* image;
    const char* label;
};

inline constexpr std::array<StatusButton, 5> kStatusButtons{{
    {"Image2", "Label5"}, {"Image3", "Label6"}, {"Image4", "Label7"}, {"Image5", "Label8"}, {"Image6", "Label9"},
}};

}  // namespace zorb::work
