#pragma once

namespace zorb {

class Game;

// Form19: hacking tools and targets.
void createHackingScreen(Game& game);
// Form21: the hacking process.
void createHackProcessScreen(Game& game);

}  // namespace zorb
