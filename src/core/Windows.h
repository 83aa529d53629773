#pragma once

#include <functional>

namespace zorb {

class Game;

// Program start: the splash, then every window in the game's creation order, each with its creation
// step, then the pre-game settings window.
void createAllWindows(Game& game, const std::function<void()>& onSplash);

}  // namespace zorb
