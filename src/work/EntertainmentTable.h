#pragma once

#include <array>

namespace zorb::work {

// An activity of the entertainment screen: its price in dollars equals its mood gain in percent.
struct Leisure {
    const char* image;
    const char* label;
    const char* caption;
    int price;
    int mood;
};

inline constexpr std::array<Leisure, 10> kLeisure{{
    {"Image3", "Label3", "Посмотреть телевизор", 1, 1},
    {"Image4", "Label4", "Сходить в комп. клуб", 2, 2},
    {"Image5", "Label5", "Сходить в парк", 5, 5},
    {"Image6", "Label6", "Прогуляться с подругой", 7, 7},
    {"Image7", "Label7", "Сходить на дискотеку", 10, 10},
    {"Image8", "Label8", "Съездить за город", 15, 15},
    {"Image9", "Label9", "Сходить в ресторан", 25, 25},
    {"Image10", "Label10", "Посвятить день отдыху", 40, 40},
    {"Image11", "Label11", "Путешествовать по миру", 50, 50},
    {"Image12", "Label12", "Отдохнуть на море", 75, 75},
}};

}  // namespace zorb::work
