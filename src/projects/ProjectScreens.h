#pragma once

namespace zorb {

class Game;

// Form15: the player's own development projects.
void createDevelopmentScreen(Game& game);

}  // namespace zorb
