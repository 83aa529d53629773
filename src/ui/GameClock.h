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
// At a speed above 1 game time follows real time that many times faster: every timer fires at the same moment
// of game time and in the same order, only sooner.
class GameClock {
public:
    explicit GameClock(Screens& screens);
    GameClock(const GameClock&) = delete;
    GameClock& operator=(const GameClock&) = delete;

    // Milliseconds of real time since the program started.
    std::int64_t elapsed() const { return source_ ? source_() : since_.elapsed(); }
    // The game time that real time has reached.
    std::int64_t gameTime() const { return fromGame_ + (elapsed() - fromReal_) * speed_ - dropped_; }

    // How many times faster than real time game time runs: 1, 2, 4 or 8 (any other is taken as 1). Game
    // time goes on from where it is, neither jumping nor going back.
    void setSpeed(int speed);
    int speed() const { return speed_; }
    static bool knownSpeed(int speed) { return speed == 1 || speed == 2 || speed == 4 || speed == 8; }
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

    // Runs after every catch-up, once the timers that fell due have fired.
    std::function<void()> afterTicks;

    // How late, in game time, a timer may fire before the rest of the delay is dropped: a machine that was
    // stopped or a handler that took long does not replay every missed day at once.
    static constexpr std::int64_t kMaxLagMs = 500;

private:
    Screens& screens_;
    QElapsedTimer since_;
    std::function<std::int64_t()> source_;
    std::int64_t dropped_ = 0;  // game time
    // Game time runs from `fromGame_` at the real moment `fromReal_`, at `speed_`.
    std::int64_t fromReal_ = 0;
    std::int64_t fromGame_ = 0;
    int speed_ = 1;
    QTimer timer_;
    std::int64_t armedFor_ = -1;
};

}  // namespace zorb::ui
