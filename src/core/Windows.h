#pragma once

#include <functional>
#include <span>

#include "core/Subsystem.h"

namespace zorb {

class Game;
class Window;

// Program start: the splash, then every window in the game's creation order, each with its creation step,
// then the pre-game settings window.
void createAllWindows(Game& game, const std::function<void(Window&)>& onSplash);

// Every window of the game but the splash, in the game's creation order.
std::span<const ScreenDecl* const> creationOrder();

}  // namespace zorb
