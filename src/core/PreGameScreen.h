#pragma once

namespace zorb {

class Game;

// Form28: the program's main window. It takes the player's name and victory variant before play, and
// later asks whether to exit.
void createPreGameScreen(Game& game);

// The main screen's "Выход": turns the hidden settings window into the exit question.
void askToExit(Game& game);

// Rearranges Form28 into the exit question's layout, as starting a game does.
void arrangeForExit(Game& game);

}  // namespace zorb
