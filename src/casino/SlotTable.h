#pragma once

#include <array>
#include <string>

// The slot machine's symbols and what they pay.
namespace zorb::casino {

// The reels show nine symbols; a reel's draw of 0 to 9 shows 0 as 1, so symbol 1 comes up twice as often.
inline constexpr int kSymbols = 9;
inline constexpr int kReelDraw = 10;

inline std::string symbolPicture(int symbol) {
    return "Pictures/New/vybor" + std::to_string(symbol) + ".jpg";
}

// What a rule asks of one reel: a symbol, or any symbol but that one.
struct ReelRule {
    int symbol;
    bool besides = false;
    constexpr bool matches(int shown) const { return besides ? shown != symbol : shown == symbol; }
};
constexpr ReelRule is(int symbol) {
    return {symbol, false};
}
constexpr ReelRule notIs(int symbol) {
    return {symbol, true};
}

struct SlotWin {
    ReelRule left;
    ReelRule middle;
    ReelRule right;
    int chips;
    constexpr bool matches(int l, int m, int r) const {
        return left.matches(l) && middle.matches(m) && right.matches(r);
    }
};

// Tested in this order after every pull; every rule that matches pays, so 8-8-2 and 9-9-2 pay twice.
// clang-format off
inline constexpr std::array<SlotWin, 21> kSlotWins{{
    {is(1), is(1), is(1), 200},
    {is(2), is(2), is(2), 175},
    {is(3), is(3), is(3), 150},
    {is(1), is(1), is(2), 100},
    {is(2), is(2), notIs(2), 25},
    {is(3), is(3), is(2), 50},
    {is(5), is(5), is(5), 75},
    {is(6), is(6), is(6), 75},
    {is(7), is(7), is(7), 75},
    {is(5), is(5), is(2), 40},
    {is(6), is(6), is(2), 40},
    {is(7), is(7), is(2), 40},
    {is(8), is(8), is(8), 20},
    {is(9), is(9), is(9), 30},
    {is(8), is(8), is(2), 10},
    {is(9), is(9), is(2), 10},
    {is(8), is(8), notIs(8), 2},
    {is(9), is(9), notIs(9), 2},
    {is(4), notIs(4), notIs(4), 2},
    {is(4), is(4), notIs(4), 4},
    {is(4), is(4), is(4), 8},
}};
// clang-format on

// Every rule names one of the nine symbols: there is no tenth.
constexpr bool onTheReels() {
    for (const SlotWin& win : kSlotWins) {
        for (const ReelRule& rule : {win.left, win.middle, win.right}) {
            if (rule.symbol < 1 || rule.symbol > kSymbols) {
                return false;
            }
        }
    }
    return true;
}
static_assert(onTheReels());

}  // namespace zorb::casino
