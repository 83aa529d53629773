#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/History.h"

// The history's own section of a saved game, after the game's four: "[История]" with plain keys.
//   days=N            the number of days kept, 0 to kLongestHistory
//   start=S           the game day counter (`s`) of the first day kept
//   day=, month=, year=                                the days' dates, as `day`, `mesiac` and `god` hold them
//   money=, experience=, mood=, profit=, visitors=     the figures: `d`, `o`, `l`, `pribyl` - `rasxody`, `hosts`
// Each of the last eight holds N whole numbers in decimal, separated by commas, the first day first. The
// desktop's profile functions pass over a section they do not know, so the file stays a saved game for them.
namespace zorb::save {

inline constexpr std::string_view kHistorySection = "История";
// A longer section is no history of a game.
inline constexpr std::int64_t kLongestHistory = static_cast<std::int64_t>(History::kLongest);

class IniDocument;

// Writes the section into the document, over its earlier keys.
void writeHistory(IniDocument& doc, const History& history);
// Reads the section into the history. A file without it, or with one that is too long, malformed or
// inconsistent, gives an empty history starting at game day `loadedDay`; false then if a section was there.
bool readHistory(const IniDocument& doc, History& history, std::int64_t loadedDay);

// Writes the history as CSV into the file at `path`; the error in Russian when it could not.
std::optional<std::string> exportHistoryCsv(const History& history, const std::string& path);

}  // namespace zorb::save
