#pragma once

namespace zorb {

class Game;

// Form10: the dial-up connection and the browser.
void createInternetScreen(Game& game);
// Form27: the player's own web site.
void createSiteScreen(Game& game);

}  // namespace zorb
