#pragma once

namespace zorb {
class Game;
}

namespace zorb::hardware {

// The shop's measures that its rules share with its table.
inline constexpr int kColumnStep = 176;  // from one column of category buttons to the next
inline constexpr int kMenuWidth = 361;   // the brand menu, placed beside the clicked button

// The creation step of the shop.
void createShop(Game& game);

}  // namespace zorb::hardware
