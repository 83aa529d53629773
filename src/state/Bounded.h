#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "state/GameInt.h"

namespace zorb {

// A saved game may hold any 32-bit number in any of the game's values, and loading takes it as it is. A rule
// that uses one as a place in a table, a count it goes on counting from, or a position on the screen takes
// the nearest value it can use instead: the values a game of its own can reach stay exactly as they are.
constexpr std::int64_t bounded(std::int64_t value, std::int64_t low, std::int64_t high) {
    return std::clamp(value, low, high);
}

// A position in pixels moved by `by`: it stops at the ends of the range instead of wrapping round.
constexpr int shifted(int position, int by) {
    return static_cast<int>(bounded(std::int64_t{position} + by, std::numeric_limits<int>::min(),
                                    std::numeric_limits<int>::max()));
}

// A count that a running thing (a connection, a scan, a development) goes on from when it starts again: one
// below 0 starts from 0.
constexpr void countFromZero(GameInt& count) {
    if (count < 0) {
        count = 0;
    }
}

}  // namespace zorb
