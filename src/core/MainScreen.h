#pragma once

#include "core/Subsystem.h"

namespace zorb {

class Element;
class Game;
class Window;

extern const ScreenDecl kMainScreen;  // Form1: the player's state, the activity buttons, the menu
extern const ScreenDecl kHintScreen;  // Form22: the hint window of the tutorial mode

// The main screen as the other screens use it: the status lines they rewrite, and the day and mood timers
// that the screens opened from it stop and start again.
class MainScreen {
public:
    explicit MainScreen(Game& game);

    Window& window() const { return window_; }

    // The status lines, rewritten from the state.
    void showMoney() const;
    void showExperience() const;
    void showMood() const;

    // The day and mood timers: game time passes only while they run.
    void startTimers() const;
    void stopTimers() const;

    // Between the menu's pause and its resume, while "Убрать паузу" is offered; a game saved in a pause is
    // loaded so.
    bool paused() const;

    // The usual way back from a screen opened from the main screen: the day and mood timers run again, the
    // main screen is shown and `from` hidden.
    void returnFrom(Window& from) const;
    // The same, with the money and experience lines rewritten first, as most screens' "Назад" does.
    void backFrom(Window& from) const {
        showMoney();
        showExperience();
        returnFrom(from);
    }

private:
    Game& game_;
    Window& window_;
    Element& money_;       // Label4
    Element& experience_;  // Label3
    Element& mood_;        // Label6
    Element& dayTimer_;    // Timer1
    Element& moodTimer_;   // Timer2
    Element& resumeItem_;  // N18
};

// The day tick's own steps: the victory, the money flows and counters of the day, and the calendar.
void dayMoneyStep(Game& game);
void dayCalendarStep(Game& game);

}  // namespace zorb
