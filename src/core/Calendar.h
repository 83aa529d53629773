/*
 * Gives the month names with their lengths and the weekday names, both indexed from 0, from which
 * the day tick builds its labels and finds where a month ends.
 */
#pragma once

#include <array>
#include <string_view>

namespace zorb::calendar {

struct Month {
    std::string_view name;
    int days;
};

// The game's calendar has no leap years.
inline constexpr std::array<Month, 12> kMonths{{
    {"январь", 31}, {"февраль", 28}, {"март", 31}, {"апрель", 30}, {"май", 31}, {"июнь", 30},
    {"июль", 31}, {"август", 31}, {"сентябрь", 30}, {"октябрь", 31}, {"ноябрь", 30}, {"декабрь", 31},
}};

inline constexpr std::array<std::string_view, 7> kWeekdays{
    "Понедельник", "Вторник", "Среда", "Четверг", "Пятница", "Суббота", "Воскресенье"};

}  // namespace zorb::calendar
