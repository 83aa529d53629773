#pragma once

namespace zorb {

class Game;

// Form4: money spent on leisure buys mood.
void createEntertainmentScreen(Game& game);

}  // namespace zorb
