#pragma once

#include <cstdint>

#include <QElapsedTimer>
#include <QTimer>

namespace zorb {
class Screens;
}

namespace zorb::ui {

// Runs the game's timers on real time: game time is the time since the program started. One single-shot
// timer waits for the next due game timer, so a game that waits costs no processor time at all.
class GameClock {
public:
    explicit GameClock(Screens& screens);
    GameClock(const GameClock&) = delete;
    GameClock& operator=(const GameClock&) = delete;

    // Milliseconds since the program started.
    std::int64_t elapsed() const { return since_.elapsed(); }
    // Fires what has fallen due and brings game time up to now, so that a timer the player's action
    // starts counts its interval from this moment.
    void catchUp();
    // Waits for the next due timer, or for nothing when none runs.
    void arm();
    // The moment of game time the clock waits for, -1 when idle.
    std::int64_t armedFor() const { return timer_.isActive() ? armedFor_ : -1; }

private:
    Screens& screens_;
    QElapsedTimer since_;
    QTimer timer_;
    std::int64_t armedFor_ = -1;
};

}  // namespace zorb::ui
