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

void GameClock::catchUp() {
    if (screens_.clockStopped()) {
        return;
    }
    std::int64_t target = gameTime();
    if (const std::int64_t behind = target - screens_.now(); behind > kMaxLagMs) {
        dropped_ += behind - kMaxLagMs;
        target = screens_.now() + kMaxLagMs;
    }
    screens_.runTimers(target);
}

void GameClock::arm() {
    std::int64_t due = screens_.nextDue();
    if (due < 0) {
        timer_.stop();
        armedFor_ = -1;
        return;
    }
    armedFor_ = due;
    std::int64_t wait = std::max<std::int64_t>(0, due - gameTime());
    timer_.start(static_cast<int>(std::min<std::int64_t>(wait, 24 * 3600 * 1000)));
}

}  // namespace zorb::ui
