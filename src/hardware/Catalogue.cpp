/*
 * Gives access to the table of hardware categories, finds one by its heading and names the three
 * levels.
 */
#include "hardware/Catalogue.h"

#include <array>

#include "hardware/CatalogueData.h"

namespace zorb::hardware {

namespace {

constexpr std::array<std::string_view, 3> kLevelNames{"Первого уровня", "Второго уровня", "Третьего уровня"};

}  // namespace

std::span<const Category> catalogue() {
    return data::kCategories;
}

// Scans in table order, so the first of two equal headings wins; null means no exact match.
const Category* categoryByHeading(std::string_view heading) {
    for (const Category& category : data::kCategories) {
        if (category.heading == heading) {
            return &category;
        }
    }
    return nullptr;
}

// Level 1 reads index 0; anything outside 1 to 3 gives an empty view.
std::string_view levelName(int level) {
    return level >= 1 && level <= 3 ? kLevelNames[static_cast<std::size_t>(level - 1)] : std::string_view{};
}

}  // namespace zorb::hardware
