#pragma once

#include <cstdint>
#include <string>

namespace zorb {

// A game number as the screens show it: plain decimal.
inline std::string str(std::int64_t value) {
    return std::to_string(value);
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
