#pragma once

#include <string_view>

// The game world's own web addresses: they are fictional, under the reserved ".example" domain, and the
// game shows its own pages for them.
namespace zorb::world {

// The game maker's site, also named on the about screen.
inline constexpr std::string_view kMakerSite = "www.zorbatik.example";
// The favourites of the internet screen.
inline constexpr std::string_view kJobSite = "www.rabota-zorb.example";
inline constexpr std::string_view kAntivirusSite = "www.antivirus-zorb.example";
inline constexpr std::string_view kFunSite = "www.smeh-zorb.example";
// The game's own site, one of the player's development projects.
inline constexpr std::string_view kGameSite = "www.zorbatik-igra.example";

}  // namespace zorb::world
