#pragma once

#include "core/Subsystem.h"

namespace zorb {
class Element;
class Game;
}

// The player's own development projects.
namespace zorb::projects {

extern const ScreenDecl kDevelopmentScreen;  // Form15

// The day tick's step: a project under way moves on, and is announced once it is finished.
void advanceDevelopment(Game& game);
// The main screen's "Разработка программ" button: while a project's price stands, the language lists are locked.
void afterDevelopmentOpens(Game& game);

}  // namespace zorb::projects
