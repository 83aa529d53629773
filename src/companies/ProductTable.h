#pragma once

#include <array>

namespace zorb::companies {

// What the companies can develop: six kinds of program, then ten computer parts.
struct ProductKind {
    const char* image;
    const char* label;
    const char* caption;
    int cost;           // paid when the development starts
    int payout;         // earned when it succeeds
    int failureTenths;  // the chance of failure in tens of percent: it fails when the final draw 0..9 is below
};

inline constexpr std::array<ProductKind, 16> kProductKinds{{
    {"Image2", "Label4", "Операционная система", 1500, 5000, 7},
    {"Image3", "Label5", "Компьютерная игра", 1000, 1500, 2},
    {"Image4", "Label6", "Язык программирования", 3000, 10000, 8},
    {"Image5", "Label7", "Офисная программа", 750, 1250, 3},
    {"Image6", "Label8", "Интернет-программа", 600, 750, 1},
    {"Image7", "Label9", "Системная программа", 250, 600, 2},
    {"Image8", "Label10", "Монитор", 3000, 5000, 6},
    {"Image9", "Label11", "Материнская плата", 2000, 4000, 5},
    {"Image10", "Label12", "Модем", 500, 750, 2},
    {"Image11", "Label13", "CD-привод", 800, 1250, 4},
    {"Image12", "Label14", "Клавиатура", 300, 400, 1},
    {"Image13", "Label15", "Мышь", 400, 600, 2},
    {"Image14", "Label16", "Процессор", 1250, 2000, 4},
    {"Image15", "Label17", "Винчестер", 1000, 1500, 3},
    {"Image16", "Label18", "Видеокарта", 1750, 3000, 4},
    {"Image17", "Label19", "Звуковая карта", 1000, 1250, 2},
}};

// A development advances 5% a tick and ends at 100%.
inline constexpr int kProgressStep = 5;
inline constexpr int kProgressDone = 100;
// A success also teaches the player this much.
inline constexpr int kSuccessExperience = 100;

}  // namespace zorb::companies
