#pragma once

#include "core/Subsystem.h"

namespace zorb {
class Game;
}

// The internet connection with its favourite sites, and the player's own web site.
namespace zorb::internet {

extern const ScreenDecl kInternetScreen;  // Form10
extern const ScreenDecl kSiteScreen;      // Form27

// After a game is loaded: the site screen's address, which the saved game keeps only in the main screen's
// line "Ваш сайт: ...".
void restoreSiteAddress(Game& game);

}  // namespace zorb::internet
