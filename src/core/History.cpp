/*
 * Keeps one entry of figures for each recorded day and turns the entries into CSV text. The vector
 * and the counter of its first entry change together, so with one entry recorded a game day, entry
 * i belongs to game day firstDay_ + i. New days go at the end, and the oldest 365 are dropped
 * first when the vector is full. Every change also raises the revision, by which a view can tell
 * that its copy is old.
 */
#include "core/History.h"

#include <utility>

#include "state/GameState.h"

namespace zorb {

namespace {

std::int32_t narrow(std::int64_t v) {
    return static_cast<std::int32_t>(v);  // a GameInt is within 32 bits already
}

// Two digits at least; a loaded game may hold any number as the day or month.
std::string padded(std::int64_t n) {
    std::string text = std::to_string(n);
    // 7 becomes "07", while 12 and -5 keep their own digits.
    return n >= 0 && n < 10 ? "0" + text : text;
}

}  // namespace

void History::record(const GameState& s) {
    HistoryDay day;
    day.day = narrow(s.day);
    day.month = narrow(s.mesiac);
    day.year = narrow(s.god);
    day.money = narrow(s.d);
    day.experience = narrow(s.o);
    day.mood = narrow(s.l);
    // Both sides are widened before the subtraction, because the difference of two 32-bit values
    // may need 33 bits.
    day.profit = static_cast<std::int64_t>(s.pribyl) - static_cast<std::int64_t>(s.rasxody);
    day.visitors = narrow(s.hosts);
    // The first entry takes its counter from the state, replacing what reset() was given; later
    // entries count on from it.
    if (days_.empty()) {
        firstDay_ = static_cast<std::int64_t>(s.s);
    }
    // At 36500 entries the first 365 go and the counter moves on by as many: a first day of 0
    // becomes 365, and 36136 entries remain after the push.
    if (days_.size() >= kLongest) {
        constexpr std::ptrdiff_t kYear = 365;
        days_.erase(days_.begin(), days_.begin() + kYear);
        firstDay_ += kYear;
    }
    days_.push_back(day);
    ++revision_;
}

void History::reset(std::int64_t firstDay) {
    days_.clear();
    firstDay_ = firstDay;
    ++revision_;
}

void History::assign(std::int64_t firstDay, std::vector<HistoryDay> days) {
    days_ = std::move(days);
    firstDay_ = firstDay;
    ++revision_;
}

std::int64_t History::value(const HistoryDay& day, Series series) {
    switch (series) {
    case Series::Money:
        return day.money;
    case Series::Experience:
        return day.experience;
    case Series::Mood:
        return day.mood;
    case Series::Profit:
        return day.profit;
    case Series::Visitors:
        return day.visitors;
    }
    return 0;
}

std::string History::date(const HistoryDay& day) {
    // Day 30 of month 11 gives "31.12."; widening before the + 1 keeps the largest 32-bit value
    // from overflowing.
    return padded(std::int64_t{day.day} + 1) + "." + padded(std::int64_t{day.month} + 1) + "." +
           std::to_string(day.year);
}

std::string historyCsv(const History& history) {
    std::string out = "Дата";
    for (std::string_view name : History::kSeriesNames) {
        out += ',';
        out += name;
    }
    out += "\r\n";
    for (const HistoryDay& day : history.days()) {
        out += History::date(day);
        // The index is cast straight to Series, so the enum's order has to stay that of
        // kSeriesNames, or the figures land under the wrong header.
        for (int i = 0; i < History::kSeriesCount; ++i) {
            out += ',';
            out += std::to_string(History::value(day, static_cast<History::Series>(i)));
        }
        out += "\r\n";
    }
    return out;
}

}  // namespace zorb
