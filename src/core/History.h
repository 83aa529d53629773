#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zorb {

struct GameState;

// One game day as the history keeps it: its date and the player's figures at its end.
struct HistoryDay {
    std::int32_t day = 0;    // day of the month, 0 to the month's length - 1, as `day`
    std::int32_t month = 0;  // 0 January to 11 December, as `mesiac`
    std::int32_t year = 0;   // as `god`
    std::int32_t money = 0;       // `d`
    std::int32_t experience = 0;  // `o`
    std::int32_t mood = 0;        // `l`
    std::int64_t profit = 0;      // the companies' profit less their expenses, `pribyl` - `rasxody`
    std::int32_t visitors = 0;    // `hosts`
};

// The player's figures day by day since the game began or was loaded: money, experience, mood, the
// companies' result and the site's visitors. It is the desktop's own record, no variable of the game: the rules
// never read it, and it is saved in a section of its own.
class History {
public:
    // The series the history keeps, in the order the window's list, the file and the table give them.
    enum class Series { Money, Experience, Mood, Profit, Visitors };
    static constexpr int kSeriesCount = 5;
    // The series' names as the player reads them.
    static constexpr std::array<std::string_view, kSeriesCount> kSeriesNames{
        "Деньги", "Опыт", "Настроение", "Прибыль компаний", "Посетители"};

    // A hundred game years of days are kept at most: past them the oldest year goes, so that a saved game
    // always loads its history back.
    static constexpr std::size_t kLongest = 100 * 365;

    // Adds the day that has just ended, as the state holds it after the day's steps.
    void record(const GameState& state);
    // Starts over with no day kept, the next one recorded being game day `firstDay`.
    void reset(std::int64_t firstDay);
    // Replaces the whole record (a loaded game's).
    void assign(std::int64_t firstDay, std::vector<HistoryDay> days);

    const std::vector<HistoryDay>& days() const { return days_; }
    bool empty() const { return days_.empty(); }
    std::size_t size() const { return days_.size(); }
    // The game day counter (`s`) of the first day kept.
    std::int64_t firstDay() const { return firstDay_; }
    // Counts every change of the record, for whoever shows it.
    std::uint64_t revision() const { return revision_; }

    static std::int64_t value(const HistoryDay& day, Series series);
    // "05.01.2000": the day as the calendar counts it from 1, the month from 1.
    static std::string date(const HistoryDay& day);

private:
    std::vector<HistoryDay> days_;
    std::int64_t firstDay_ = 0;
    std::uint64_t revision_ = 0;
};

// The history as CSV text in UTF-8: a header, then one line a day, the date and one column per series.
std::string historyCsv(const History& history);

}  // namespace zorb
