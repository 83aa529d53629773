/*
 * Turns typed text into a 32-bit value or a reason for refusing it, and words that reason for the
 * player.
 */
#include "engine/Numbers.h"

#include <limits>

namespace zorb {

TypedNumber readNumber(std::string_view text) {
    auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return {0, TypedNumber::Error::NotANumber};
    }
    std::int64_t value = 0;
    bool tooLarge = false;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return {0, TypedNumber::Error::NotANumber};
        }
        // Once the value is out of range it stops growing, so a long run of digits can't overflow
        // 64 bits. The loop still goes on, because a later letter must give NotANumber rather than
        // TooLarge.
        if (!tooLarge) {
            value = value * 10 + (c - '0');
            // The limit is one above the largest positive value, as the sign is applied only
            // later: 2147483648 passes here, then is refused as it stands but accepted as
            // -2147483648.
            tooLarge = value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
        }
    }
    if (negative) {
        value = -value;
    }
    if (tooLarge || value > std::numeric_limits<std::int32_t>::max() ||
        value < std::numeric_limits<std::int32_t>::min()) {
        return {0, TypedNumber::Error::TooLarge};
    }
    return {static_cast<std::int32_t>(value), TypedNumber::Error::None};
}

std::string numberErrorMessage(std::string_view text, TypedNumber::Error error) {
    std::string quoted = "«" + std::string(text) + "»";
    if (error == TypedNumber::Error::TooLarge) {
        return "Число " + quoted + " слишком велико";
    }
    return quoted + " - это не целое число";
}

}  // namespace zorb
