#pragma once

namespace zorb {
class Game;
}

namespace zorb::hardware {

// The shop's measures that its rules share with its table.
inline constexpr int kColumnStep = 176;  // from one column of category buttons to the next
inline constexpr int kPictureWidth = 169;
// The brand menu, placed beside the clicked button, is as wide as two columns of buttons: it covers two
// whole columns and leaves the clicked one and the caption of every other button whole. The price column
// stands over its right end, beside the model list, once a list is open.
inline constexpr int kMenuWidth = 2 * kColumnStep;
inline constexpr int kPriceColumnWidth = 57;

// The creation step of the shop.
void createShop(Game& game);

}  // namespace zorb::hardware
