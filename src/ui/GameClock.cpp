#include "ui/GameClock.h"

#include <algorithm>

#include "engine/Screen.h"

namespace zorb::ui {

GameClock::GameClock(Screens& screens) : screens_(screens) {
    since_.start();
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        catchUp();
        arm();
    });
}

void GameClock::setSpeed(int speed) {
    speed = knownSpeed(speed) ? speed : 1;
    if (speed == speed_) {
        return;
    }
    const std::int64_t real = elapsed();
    fromGame_ += (real - fromReal_) * speed_ - dropped_;
    fromReal_ = real;
    dropped_ = 0;
    speed_ = speed;
    if (timer_.isActive()) {
        arm();
    }
}

void GameClock::catchUp() {
    if (screens_.clockStopped()) {
        return;
    }
    std::int64_t target = gameTime();
    // Late is how long ago the first timer due should have fired: the wait for a timer is no delay, nor a game
    // with none running.
    const std::int64_t due = screens_.nextDue();
    const std::int64_t late = due < 0 ? 0 : target - std::max(screens_.now(), due);
    if (late > kMaxLagMs) {
        dropped_ += late - kMaxLagMs;
        target -= late - kMaxLagMs;
    }
    screens_.runTimers(target);
    if (afterTicks) {
        afterTicks();
    }
}

void GameClock::arm() {
    std::int64_t due = screens_.nextDue();
    if (due < 0) {
        timer_.stop();
        armedFor_ = -1;
        return;
    }
    armedFor_ = due;
    // Real milliseconds, rounded up so that game time has reached the moment when the timer wakes.
    const std::int64_t ahead = std::max<std::int64_t>(0, due - gameTime());
    const std::int64_t wait = (ahead + speed_ - 1) / speed_;
    timer_.start(static_cast<int>(std::min<std::int64_t>(wait, 24 * 3600 * 1000)));
}

}  // namespace zorb::ui
