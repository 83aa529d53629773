#pragma once

namespace zorb {

class Game;
class Window;

// Form1: the player's state, the activity buttons, the information panel and the menu.
void createMainScreen(Game& game);
// Form22: the hint window of the tutorial mode.
void createHintWindow(Game& game);

// The day and mood timers of the main screen: activity screens stop them and start them again.
void startMainTimers(Game& game);
void stopMainTimers(Game& game);

// The main screen's status lines, rewritten from the state.
void showMoney(Game& game);
void showExperience(Game& game);
void showMood(Game& game);

// The usual way back from a screen opened from the main screen: the day and mood timers run again, the
// main screen is shown and `from` hidden.
void returnToMainScreen(Game& game, Window& from);

// The cheat code entry hidden in the main screen's corner.
void attachCheatCodes(Game& game);
// The day, mood and lose-countdown timers.
void attachDayTick(Game& game);

}  // namespace zorb
