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
// A project is under way while the development screen's progress line is set visible (whether or not the
// screen is open); the save file keeps that line's visibility.
bool projectUnderWay(Game& game);
// The main screen's "Разработка программ" button: while a project's price stands, the language lists are locked.
void afterDevelopmentOpens(Game& game);

}  // namespace zorb::projects
