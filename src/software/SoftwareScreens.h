#pragma once

namespace zorb {

class Game;

// Form6: installing programs.
void createInstallScreen(Game& game);

}  // namespace zorb
