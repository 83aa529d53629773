#include "core/StatusLine.h"

#include "core/Calendar.h"
#include "core/Text.h"
#include "state/Bounded.h"

namespace zorb::status {

namespace {

constexpr const char* kGap = "   ";

}  // namespace

std::string activityLine(const GameState& s) {
    // A saved game may hold any month number: the line names the nearest month there is.
    const auto month = static_cast<std::size_t>(bounded(s.mesiac, 0, calendar::kMonths.size() - 1));
    return "Деньги: " + str(s.d) + "$" + kGap + "Настроение: " + str(s.l) + "%" + kGap + "Опыт: " + str(s.o) +
           kGap + "День " + str(s.day) + ", " + std::string(calendar::kMonths[month].name) + " " + str(s.god);
}

std::string loseCountdown(const GameState& s) {
    if (s.l != 0) {
        return {};
    }
    // The countdown's seconds so far run from 0 to 29 in a game of its own; a saved game may hold any.
    const std::int64_t left = kSecondsToLose - bounded(s.l1, 0, kSecondsToLose - 1);
    return "До проигрыша: " + str(left) + " с";
}

}  // namespace zorb::status
