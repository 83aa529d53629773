#pragma once

namespace zorb {

class Game;

// The creation steps of the game core's windows; their tables and declarations stand in the layout files.
void createPreGameScreen(Game& game);    // Form28
void createMainScreen(Game& game);       // Form1
void createHintWindow(Game& game);       // Form22
void createWhatsNewScreen(Game& game);   // Form23
void createThanksScreen(Game& game);     // Form3
void createAboutScreen(Game& game);      // Form5

// Parts of the main screen's creation step: the day, mood and lose-countdown timers, and the cheat code entry
// hidden in its corner.
void attachDayTick(Game& game);
void attachCheatCodes(Game& game);

}  // namespace zorb
