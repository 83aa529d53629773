#pragma once

namespace zorb {

class Game;

// Form2: the computer parts shop.
void createShopScreen(Game& game);

}  // namespace zorb
