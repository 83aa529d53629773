#pragma once

#include <span>
#include <string>
#include <string_view>

#include "state/GameState.h"

// The shop's catalogue: 22 categories of parts, each with its brands, each brand with its models.
namespace zorb::hardware {

struct Model {
    std::string_view name;  // as the model list shows it and the owned part keeps it
    int price;              // whole dollars
};

struct Brand {
    std::string_view menu;   // its entry in the category's brand menu
    std::string_view title;  // shown above its model list
    std::span<const Model> models;
};

struct Category {
    std::string_view caption;   // the shop's button
    std::string_view heading;   // the brand menu's heading; a purchase knows its category by it
    std::string_view purchase;  // the purchase message, followed by the model name
    std::string GameState::*part;  // the model owned in this category; empty for none
    GameInt GameState::*level;     // its level, 0 for none
    std::span<const Brand> brands;
};

// The 22 categories in the order of the shop's buttons.
std::span<const Category> catalogue();
// The category whose brand menu has this heading, or null.
const Category* categoryByHeading(std::string_view heading);

// A model's level (1 to 3) follows from its place in its brand's list and the list's length, never from its
// price: the first third (rounded up) are level 1, half the rest (rounded up) level 2, the others level 3.
constexpr int levelOf(int position, int listLength) {
    const int first = (listLength + 2) / 3;
    const int second = (listLength - first + 1) / 2;
    return position < first ? 1 : (position < first + second ? 2 : 3);
}

// "Первого уровня", "Второго уровня" or "Третьего уровня".
std::string_view levelName(int level);

}  // namespace zorb::hardware
