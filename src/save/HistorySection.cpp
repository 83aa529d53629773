/*
 * Turns the game's history into INI keys and back, and writes it out as CSV. In memory the history
 * is a row of days, in the section it is one comma-separated list for each figure, so both
 * directions go through the days once for each entry of a shared key table. Reading fills a
 * separate vector and hands it to the history only when every list has parsed; after a failure the
 * history is reset, not left half filled.
 */
#include "save/HistorySection.h"

#include <array>
#include <charconv>
#include <limits>
#include <vector>

#include "core/History.h"
#include "save/Ini.h"
#include "save/SavedGames.h"

namespace zorb::save {

namespace {

// The series' keys with their place in a day and the range a value may take.
struct SeriesKey {
    std::string_view key;
    std::int32_t HistoryDay::*narrow;  // null for the profit, the one wider value
    std::int64_t lowest;
    std::int64_t highest;
};

constexpr std::int64_t kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kIntMax = std::numeric_limits<std::int32_t>::max();

// Writing and reading both walk this table, so a new entry changes the two together and makes
// older sections without that key fail to read. Profit is a difference of two 32-bit figures and
// needs more room: its limits come to -4294967295 and 4294967295.
constexpr std::array<SeriesKey, 8> kKeys{{
    {"day", &HistoryDay::day, kIntMin, kIntMax},
    {"month", &HistoryDay::month, kIntMin, kIntMax},
    {"year", &HistoryDay::year, kIntMin, kIntMax},
    {"money", &HistoryDay::money, kIntMin, kIntMax},
    {"experience", &HistoryDay::experience, kIntMin, kIntMax},
    {"mood", &HistoryDay::mood, kIntMin, kIntMax},
    {"profit", nullptr, kIntMin - kIntMax, kIntMax - kIntMin},
    {"visitors", &HistoryDay::visitors, kIntMin, kIntMax},
}};

std::optional<std::int64_t> wholeNumber(std::string_view text, std::int64_t lowest, std::int64_t highest) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The number must take up the whole trimmed text: " 12 " gives 12, while "1.5", "+5", an empty
    // text and a number too large for 64 bits give nothing.
    if (text.empty() || error != std::errc() || stop != end || value < lowest || value > highest) {
        return std::nullopt;
    }
    return value;
}

// Fills one series of `days` from its text; false when the text is not `days.size()` numbers in range.
bool readSeries(std::string_view text, const SeriesKey& key, std::vector<HistoryDay>& days) {
    // The loop below would not run for zero days and so would accept any text; here only a blank
    // one passes.
    if (days.empty()) {
        return text.find_first_not_of(" \t") == std::string_view::npos;
    }
    std::size_t at = 0;
    for (std::size_t i = 0; i < days.size(); ++i) {
        const std::size_t comma = text.find(',', at);
        const bool last = i + 1 == days.size();
        // The last day must have no comma after it and each earlier day must have one. For three
        // days, "1,2" fails at the second value and "1,2,3,4" at the third.
        if (last != (comma == std::string_view::npos)) {
            return false;  // too few values, or too many
        }
        const std::optional<std::int64_t> value =
            wholeNumber(text.substr(at, last ? std::string_view::npos : comma - at), key.lowest, key.highest);
        if (!value) {
            return false;
        }
        // The narrowing cast loses nothing, because the table holds these keys to the 32-bit
        // range.
        if (key.narrow != nullptr) {
            days[i].*key.narrow = static_cast<std::int32_t>(*value);
        } else {
            days[i].profit = *value;
        }
        // On the last day comma is npos and this wraps round to 0, but the loop ends before the
        // value is used.
        at = comma + 1;
    }
    return true;
}

}  // namespace

void writeHistory(IniDocument& doc, const History& history) {
    doc.write(kHistorySection, "days", std::to_string(history.size()));
    doc.write(kHistorySection, "start", std::to_string(history.firstDay()));
    std::string values;
    // Eleven characters for a value such as -2147483648 and one for the comma; the buffer is then
    // reused for each series.
    values.reserve(history.size() * 12);
    for (const SeriesKey& key : kKeys) {
        values.clear();
        // The longest 64-bit number takes 20 characters with its sign, so to_chars always has room
        // and its error code needs no check.
        char number[24];
        for (const HistoryDay& day : history.days()) {
            if (!values.empty()) {
                values += ',';
            }
            const std::int64_t v = key.narrow != nullptr ? std::int64_t{day.*key.narrow} : day.profit;
            values.append(number, std::to_chars(number, number + sizeof number, v).ptr);
        }
        doc.write(kHistorySection, key.key, values);
    }
}

bool readHistory(const IniDocument& doc, History& history, std::int64_t loadedDay) {
    const std::optional<std::string> count = doc.read(kHistorySection, "days");
    const std::optional<std::string> start = doc.read(kHistorySection, "start");
    // Only when both keys are missing does the file count as having no history; one without the
    // other falls through and is reported as a failure.
    if (!count && !start) {
        history.reset(loadedDay);
        return true;
    }
    // The count is limited before it sizes the vector below, so a huge number in the file cannot
    // ask for a huge allocation.
    const std::optional<std::int64_t> days = count ? wholeNumber(*count, 0, kLongestHistory) : std::nullopt;
    const std::optional<std::int64_t> first = start ? wholeNumber(*start, kIntMin, kIntMax) : std::nullopt;
    if (!days || !first) {
        history.reset(loadedDay);
        return false;
    }
    std::vector<HistoryDay> kept(static_cast<std::size_t>(*days));
    for (const SeriesKey& key : kKeys) {
        const std::optional<std::string> text = doc.read(kHistorySection, key.key);
        if (!text || !readSeries(*text, key, kept)) {
            history.reset(loadedDay);
            return false;
        }
    }
    history.assign(*first, std::move(kept));
    return true;
}

std::optional<std::string> exportHistoryCsv(const History& history, const std::string& path) {
    if (std::optional<std::string> error = replaceFile(path, historyCsv(history))) {
        // The saving's words do not fit a table: say what was written.
        const std::string saving = "Не удалось сохранить игру в файл";
        // Searching backwards from position 0 tests for a prefix only. The rest of the message is
        // kept as it is, and an error with another beginning passes unchanged.
        if (error->rfind(saving, 0) == 0) {
            return "Не удалось записать историю в файл" + error->substr(saving.size());
        }
        return error;
    }
    return std::nullopt;
}

}  // namespace zorb::save
