#pragma once

#include <array>

namespace zorb::companies {

// What an improvement does to the business, each time it is bought.
struct ImprovementEffect {
    int vacancies = 0;   // dopolvakan
    int efficiency = 0;  // effektrab
    int popularity = 0;  // dopolpopul
    int clients = 0;     // dopolklients
    int profit = 0;      // pribyl, today's profit only: the next statistics tick computes it anew
};

// The improvements screen's buttons, left column then right column. Two of them are not bought like the
// others: the credit and tax evasion.
struct Improvement {
    enum class Kind { Ordinary, Credit, TaxEvasion };
    const char* image;
    const char* label;
    const char* caption;
    Kind kind;
    int cost;
    int monthly;  // added to the monthly costs
    ImprovementEffect effect;
    // The lines the panel shows for it, one a line.
    const char* description;
};

inline constexpr std::array<Improvement, 12> kImprovements{{
    {"Image2", "Label3", "Купить помещения", Improvement::Kind::Ordinary, 100, 50, {.vacancies = 10},
     "Свободных вакансий: +10"},
    {"Image3", "Label4", "Закупить оборудование", Improvement::Kind::Ordinary, 200, 10,
     {.efficiency = 10, .popularity = 10}, "Популярность компании: +10%\nЭффективность работников: +10%"},
    {"Image4", "Label5", "Арендовать офис", Improvement::Kind::Ordinary, 300, 100, {.vacancies = 20, .efficiency = 15},
     "Свободных вакансий: +20\nЭффективность работников: +15%"},
    {"Image5", "Label6", "Провести сеть", Improvement::Kind::Ordinary, 300, 0, {.efficiency = 5, .profit = 1},
     "Прибыль: +1$ в день\nЭффективность работников: +5%"},
    {"Image6", "Label7", "Обучить сотрудников", Improvement::Kind::Ordinary, 150, 50, {.efficiency = 20},
     "Эффективность работников: +20%"},
    {"Image7", "Label8", "Построить филиал", Improvement::Kind::Ordinary, 200, 10, {.efficiency = 10, .popularity = 10},
     "Популярность компании: +10%\nЭффективность работников: +10%"},
    {"Image8", "Label9", "Рекламная кампания", Improvement::Kind::Ordinary, 150, 300,
     {.popularity = 10, .clients = 1000, .profit = 2},
     "Популярность компании: +10%\nКлиенты: +1000\nПрибыль: +2 в день"},
    {"Image9", "Label10", "Объявить тендер", Improvement::Kind::Ordinary, 500, 0,
     {.popularity = -5, .clients = 200, .profit = 3}, "Популярность компании: -5%\nКлиенты: +200\nПрибыль: +3 в день"},
    {"Image10", "Label11", "Взять кредит", Improvement::Kind::Credit, 0, 0, {}, "Деньги: +введенное количество"},
    {"Image11", "Label12", "Маркетинг. исследования", Improvement::Kind::Ordinary, 500, 100,
     {.popularity = 5, .clients = 300, .profit = 2}, "Популярность компании: +5%\nКлиенты: +300\nПрибыль: +2 в день"},
    {"Image12", "Label13", "Не платить налоги(месяц)", Improvement::Kind::TaxEvasion, 0, 0, {},
     "Позволяет не платить налоги в этом месяце. Может плохо кончиться;)"},
    {"Image13", "Label14", "Построить небоскреб", Improvement::Kind::Ordinary, 25000, 500,
     {.popularity = 50, .clients = 3500, .profit = 20},
     "Популярность компании: +50%\nКлиенты: +3500\nПрибыль: +20 в день"},
}};

// The least sum the bank lends.
inline constexpr int kLeastCredit = 100;

// Tax evasion: the two draws whose product reaches this bring the tax police.
inline constexpr int kCaughtAt = 30;

}  // namespace zorb::companies
