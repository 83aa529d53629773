#pragma once

#include "core/Subsystem.h"

namespace zorb {
class Game;
}

// The computer parts shop and the computer the player assembles.
namespace zorb::hardware {

extern const ScreenDecl kShopScreen;  // Form2

// The main screen's "Компьютер" button: the shop shows the money before it opens.
void beforeShopOpens(Game& game);

// The computer is complete enough for programs: the nine core parts (processor, motherboard, hard disk, video
// card, memory, monitor, CD drive, mouse and keyboard) are owned, which their model names in the state say.
bool computerComplete(const GameState& s);
// ... and it goes online: a modem as well.
bool computerHasModem(const GameState& s);

}  // namespace zorb::hardware
