#pragma once

#include <optional>
#include <string>
#include <string_view>

// The Cyrillic code page of the game's saved files. The game keeps its texts in UTF-8.
namespace zorb::cp1251 {

// The bytes of a UTF-8 text in the code page; empty when the text is not valid UTF-8 or holds a character
// the code page has no place for.
std::optional<std::string> encode(std::string_view utf8);

// The UTF-8 text of bytes in the code page. Every byte stands for a character (the one byte the code page
// leaves unused is read as the control character of the same number), so any file can be read.
std::string decode(std::string_view bytes);

// Whether every character of a UTF-8 text can be kept in the code page.
inline bool encodable(std::string_view utf8) {
    return encode(utf8).has_value();
}

}  // namespace zorb::cp1251
