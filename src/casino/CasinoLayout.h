#pragma once

#include <string_view>

namespace zorb {
class Game;
}

namespace zorb::casino {

// The casino's pictures, relative to the program's folder.
inline constexpr std::string_view kExchangePicture = "Pictures/New/obmencasino.gif";
inline constexpr std::string_view kTablePicture = "Pictures/New/polecasinog.gif";
inline constexpr std::string_view kWheelPicture = "Pictures/New/rul.gif";
inline constexpr std::string_view kMachinePicture = "Pictures/New/bandit.jpg";
inline constexpr std::string_view kPayTablePicture = "Pictures/New/dengiforbandit.bmp";

// The back button stands at the bottom centre, and 200 pixels further right beside the slot machine's pay
// table.
inline constexpr int kBackLeft = 256;
inline constexpr int kBackBesideMachine = 200;

// The right-click menus: the table's holds the bets, the wheel's the spin, the machine's the pull (the
// reels stand inside the machine, so a right click on them opens it too).
inline constexpr std::string_view kSpinItem = "N12";
inline constexpr std::string_view kPullItem = "N14";

// The creation step of the casino.
void createCasinoScreen(Game& game);

}  // namespace zorb::casino
