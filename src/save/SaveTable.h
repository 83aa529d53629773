#pragma once

#include <string>
#include <string_view>
#include <vector>

// The saved game's keys, in the order the game writes them, each with its section.
namespace zorb::save {

inline constexpr std::string_view kValues = "Значения";
inline constexpr std::string_view kLabels = "Таблички";
inline constexpr std::string_view kVisibility = "Видимость";
inline constexpr std::string_view kAvailability = "Доступность";

struct SaveKey {
    std::string_view section;
    std::string key;  // as the file spells it
};

// Every key of a saved game, in writing order, each once.
const std::vector<SaveKey>& saveKeys();

}  // namespace zorb::save
