#pragma once

#include <cstdint>
#include <functional>

#include <QElapsedTimer>
#include <QTimer>

namespace zorb {
class Screens;
}

namespace zorb::ui {

// Runs the game's timers on real time. Every tick fires at its own moment of game time, exactly as the
// script runner fires it, so a session played here replays to the same game; game time follows the real
// time since the program started, less what the clock had to drop when the program was held up. One
// single-shot timer waits for the next due game timer, so a game that waits costs no processor time.
class GameClock {
public:
    explicit GameClock(Screens& screens);
    GameClock(const GameClock&) = delete;
    GameClock& operator=(const GameClock&) = delete;

    // Milliseconds of real time since the program started.
    std::int64_t elapsed() const { return source_ ? source_() : since_.elapsed(); }
    // The game time that real time has reached.
    std::int64_t gameTime() const { return elapsed() - dropped_; }
    // Fires what has fallen due and brings game time up to now, so that a timer the player's action
    // starts counts its interval from this moment.
    void catchUp();
    // Waits for the next due timer, or for nothing when none runs.
    void arm();
    // The moment of game time the clock waits for, -1 when idle.
    std::int64_t armedFor() const { return timer_.isActive() ? armedFor_ : -1; }

    // Real time from elsewhere (a test's own clock); the clock then waits on it only as long as real time
    // would take.
    void setTimeSource(std::function<std::int64_t()> source) { source_ = std::move(source); }

    // How far game time may fall behind real time before the rest is dropped: a machine that was stopped
    // or a handler that took long does not replay every missed day at once.
    static constexpr std::int64_t kMaxLagMs = 500;

private:
    Screens& screens_;
    QElapsedTimer since_;
    std::function<std::int64_t()> source_;
    std::int64_t dropped_ = 0;
    QTimer timer_;
    std::int64_t armedFor_ = -1;
};

}  // namespace zorb::ui
