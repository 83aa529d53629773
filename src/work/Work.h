#pragma once

#include "core/Subsystem.h"

namespace zorb {
class Game;
}

// Jobs, entertainment and the character level.
namespace zorb::work {

extern const ScreenDecl kEntertainmentScreen;  // Form4
extern const ScreenDecl kJobsScreen;           // Form7
extern const ScreenDecl kLevelScreen;          // Form29

// The main screen's "Уровень персонажа" button: the level screen's slide starts once it is shown.
void afterLevelsOpen(Game& game);

}  // namespace zorb::work
