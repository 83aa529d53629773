#pragma once

#include "core/Subsystem.h"

// The internet connection with its favourite sites, and the player's own web site.
namespace zorb::internet {

extern const ScreenDecl kInternetScreen;  // Form10
extern const ScreenDecl kSiteScreen;      // Form27

}  // namespace zorb::internet
