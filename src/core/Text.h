#pragma once

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace zorb {

// A game number as the screens show it: plain decimal.
inline std::string str(std::int64_t value) {
    return std::to_string(value);
}

namespace detail {

inline void appendPart(std::string& into, std::string_view part) {
    into.append(part);
}

inline void appendPart(std::string& into, std::int64_t value) {
    char digits[24];
    auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    (void)error;  // 24 places hold every 64-bit number
    into.append(digits, end);
}

}  // namespace detail

// A line of texts and numbers (numbers as `str` writes them), written into `into` over its old contents: a
// line that a timer rebuilds on every tick keeps using the same room instead of asking for new.
template <class... Parts>
const std::string& compose(std::string& into, const Parts&... parts) {
    into.clear();
    (detail::appendPart(into, parts), ...);
    return into;
}

// A number of at least `width` digits, zeros in front (a negative one as it is).
inline std::string padded(std::int64_t value, std::size_t width) {
    std::string text = str(value);
    if (value >= 0 && text.size() < width) {
        text.insert(0, width - text.size(), '0');
    }
    return text;
}

// A date as the screens show it, "05.03.2001": day and month of two digits, the month counted from 1.
inline std::string gameDate(std::int64_t day, std::int64_t monthFromZero, std::int64_t year) {
    return padded(day, 2) + "." + padded(monthFromZero + 1, 2) + "." + padded(year, 4);
}

}  // namespace zorb
