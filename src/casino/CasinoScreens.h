#pragma once

namespace zorb {

class Game;

// Form30: the casino with its roulette and slot machine.
void createCasinoScreen(Game& game);

}  // namespace zorb
