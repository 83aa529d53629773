#pragma once

#include <cstdint>
#include <limits>

namespace zorb {

// A game integer: signed 32 bits as the save file and the rules know it, but arithmetic on it never
// overflows. Every expression on game integers is computed in 64 bits, and storing the result back stops
// at the ends of the 32-bit range instead of wrapping: a billionaire who earns one more dollar stays at
// the largest sum the game can hold.
class GameInt {
public:
    static constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    static constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();

    constexpr GameInt() = default;
    constexpr GameInt(std::int64_t v) : v_(clamp(v)) {}  // NOLINT: game values mix freely with numbers

    constexpr operator std::int64_t() const { return v_; }  // NOLINT
    constexpr std::int32_t value() const { return v_; }

    constexpr GameInt& operator+=(std::int64_t x) { return *this = std::int64_t{v_} + x; }
    constexpr GameInt& operator-=(std::int64_t x) { return *this = std::int64_t{v_} - x; }
    constexpr GameInt& operator++() { return *this += 1; }
    constexpr GameInt& operator--() { return *this -= 1; }

    static constexpr std::int32_t clamp(std::int64_t v) {
        return static_cast<std::int32_t>(v < kMin ? kMin : (v > kMax ? kMax : v));
    }

private:
    std::int32_t v_ = 0;
};

}  // namespace zorb
