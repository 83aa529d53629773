#pragma once

#include <string_view>

namespace zorb::pictures {

// Button pictures, relative to the program's folder: each with the picture shown under the pointer.
inline constexpr std::string_view kMainButton = "Pictures/Buttons/mainbutton9.gif";
inline constexpr std::string_view kMainButtonHover = "Pictures/Buttons/mainbutton10.gif";
inline constexpr std::string_view kSmallButton = "Pictures/Buttons/knopozka.gif";
inline constexpr std::string_view kSmallButtonHover = "Pictures/Buttons/knopozka1.gif";
inline constexpr std::string_view kOkButton = "Pictures/Buttons/okbutton.gif";
inline constexpr std::string_view kOkButtonHover = "Pictures/Buttons/okbutton1.gif";
inline constexpr std::string_view kLargeButton = "Pictures/Buttons/buttonfon.gif";
inline constexpr std::string_view kLargeButtonHover = "Pictures/Buttons/buttonfon1.gif";

// Relative to the current folder.
inline constexpr std::string_view kSplash = "my!.jpg";
inline constexpr std::string_view kReadme = "readme.txt";

}  // namespace zorb::pictures
