#pragma once

#include <string_view>

#include "engine/Screen.h"

namespace zorb::pictures {

// Button pictures, relative to the program's folder: each with the picture shown under the pointer.
inline constexpr ButtonPictures kMainButton{"Pictures/Buttons/mainbutton9.gif", "Pictures/Buttons/mainbutton10.gif"};
inline constexpr ButtonPictures kSmallButton{"Pictures/Buttons/knopozka.gif", "Pictures/Buttons/knopozka1.gif"};
inline constexpr ButtonPictures kOkButton{"Pictures/Buttons/okbutton.gif", "Pictures/Buttons/okbutton1.gif"};
inline constexpr ButtonPictures kLargeButton{"Pictures/Buttons/buttonfon.gif", "Pictures/Buttons/buttonfon1.gif"};

// Relative to the current folder.
inline constexpr std::string_view kSplash = "my!.jpg";
inline constexpr std::string_view kReadme = "readme.txt";

}  // namespace zorb::pictures
