#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zorb {

// A whole number typed by the player.
struct TypedNumber {
    enum class Error { None, NotANumber, TooLarge };
    std::int32_t value = 0;
    Error error = Error::None;
    bool ok() const { return error == Error::None; }
};

// Reads an optionally signed decimal number; blanks around it are allowed.
TypedNumber readNumber(std::string_view text);

// The message that tells the player why the text is no number the game can take.
std::string numberErrorMessage(std::string_view text, TypedNumber::Error error);

}  // namespace zorb
