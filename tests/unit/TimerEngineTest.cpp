/*
 * Checks the timer clock of the engine in two ways. Fixture tests set up two small windows,
 * advance game time with runTimers and compare the path and moment of each firing with times
 * worked out by hand. A randomised test then drives the engine and a deliberately simple model
 * clock through the same changes and requires equal firing lists, equal current times and equal
 * next due times. Times are absolute, so an argument to runTimers is the moment to reach, not a
 * span. Handlers fire inside runTimers, and what they change counts at once for the rest of that
 * run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/Layout.h"
#include "engine/Screen.h"

namespace zorb {
namespace {

using namespace layout;

// Two windows made in the order "Form9", "Form2": creation order, not the name, decides ties.
// Timers are declared out of number order on purpose.
constexpr ElementSpec kFirstElements[] = {timer("Timer2", 500), timer("Timer10", 500), timer("Timer1", 500),
                                          timer("Slow3", 1000)};
constexpr WindowSpec kFirst{.name = "Form9", .caption = "", .rect = {}};
// The same timer name as in the first window, so only the full path tells the two apart in the
// firing list.
constexpr ElementSpec kSecondElements[] = {timer("Timer1", 500)};
constexpr WindowSpec kSecondWindow{.name = "Form2", .caption = "", .rect = {}};

class TimerEngineTest : public ::testing::Test {
protected:
    // Gives the five timers a handler that records path and current time. The tests rely on the
    // timers starting switched off and enable just the ones they need. The handlers keep
    // references to the elements and to the fixture, so both must outlive any run of the clock.
    TimerEngineTest() {
        screens.addWindow(kFirst, kFirstElements);
        screens.addWindow(kSecondWindow, kSecondElements);
        for (const char* path : {"Form9.Timer1", "Form9.Timer2", "Form9.Timer10", "Form9.Slow3", "Form2.Timer1"}) {
            Element& t = screens.element(path);
            t.onTimer = [this, &t] { fired.emplace_back(t.path(), screens.now()); };
        }
    }

    // Picks one timer's firings out of the shared list and keeps their order; a timer that never
    // fired gives an empty list.
    std::vector<std::int64_t> firingTimes(const std::string& path) const {
        std::vector<std::int64_t> times;
        for (const auto& [who, when] : fired) {
            if (who == path) {
                times.push_back(when);
            }
        }
        return times;
    }

    Screens screens;
    // Path and moment of each firing, in the order the handlers ran. Comparing the whole list
    // therefore checks the order of ties as well as the times.
    std::vector<std::pair<std::string, std::int64_t>> fired;
};

TEST_F(TimerEngineTest, ATimerSwitchedOnFiresOneFullIntervalLaterThenRegularly) {
    // Moving the clock to 300 first shows that the interval counts from the moment of switching
    // on: 300 + 1000 = 1300, not 1000. With no timer running, nextDue answers -1.
    screens.runTimers(300);
    EXPECT_EQ(screens.now(), 300);
    EXPECT_EQ(screens.nextDue(), -1);
    screens.element("Form9.Slow3").enable();
    EXPECT_EQ(screens.nextDue(), 1300);

    // One unit short of the due time must fire nothing, while the final run includes its own end,
    // so the firing at 3300 belongs to it.
    screens.runTimers(1299);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(screens.now(), 1299);
    screens.runTimers(3300);
    EXPECT_EQ(firingTimes("Form9.Slow3"), (std::vector<std::int64_t>{1300, 2300, 3300}));
    EXPECT_EQ(screens.nextDue(), 4300);
}

TEST_F(TimerEngineTest, SwitchingOnARunningTimerKeepsItsRhythm) {
    Element& slow = screens.element("Form9.Slow3");
    slow.enable();
    screens.runTimers(1800);
    // At 1800 the timer is 800 into its second interval. Were either call to restart it, the next
    // firing would come at 2800 instead of 2000.
    slow.enable();
    slow.setEnabled(true);
    screens.runTimers(3000);
    EXPECT_EQ(firingTimes("Form9.Slow3"), (std::vector<std::int64_t>{1000, 2000, 3000}));
}

TEST_F(TimerEngineTest, SwitchingOffForgetsTheTimeAlreadyRun) {
    Element& slow = screens.element("Form9.Slow3");
    slow.enable();
    screens.runTimers(1800);
    slow.disable();
    EXPECT_EQ(screens.nextDue(), -1);
    // The timer had 200 left when it stopped. Switched on again at 2500 it waits a whole interval
    // and fires at 3500, not at 2700.
    screens.runTimers(2500);
    slow.enable();
    screens.runTimers(4000);
    EXPECT_EQ(firingTimes("Form9.Slow3"), (std::vector<std::int64_t>{1000, 3500}));
}

TEST_F(TimerEngineTest, TiesFireInWindowCreationOrderThenByTimerNumber) {
    // Switched on in the reverse of the expected order, all due together.
    for (const char* path : {"Form2.Timer1", "Form9.Timer10", "Form9.Timer2", "Form9.Timer1"}) {
        screens.element(path).enable();
    }
    // Two rounds, at 500 and at 1000, show that the order holds for repeated firings too. Timer10
    // follows Timer2 because the number is compared, not the text.
    screens.runTimers(1000);
    const std::vector<std::pair<std::string, std::int64_t>> expected{
        {"Form9.Timer1", 500},  {"Form9.Timer2", 500},  {"Form9.Timer10", 500}, {"Form2.Timer1", 500},
        {"Form9.Timer1", 1000}, {"Form9.Timer2", 1000}, {"Form9.Timer10", 1000}, {"Form2.Timer1", 1000},
    };
    EXPECT_EQ(fired, expected);
}

TEST_F(TimerEngineTest, EarlierDueTimeWinsOverCreationOrder) {
    screens.element("Form2.Timer1").enable();
    // Form2.Timer1 is due at 0 + 500 and Form9.Timer1 at 100 + 500, so the window made later goes
    // first. Its second firing, at 1000, lies beyond the end at 700.
    screens.runTimers(100);
    screens.element("Form9.Timer1").enable();
    screens.runTimers(700);
    const std::vector<std::pair<std::string, std::int64_t>> expected{{"Form2.Timer1", 500}, {"Form9.Timer1", 600}};
    EXPECT_EQ(fired, expected);
}

TEST_F(TimerEngineTest, AHandlerMayStartAndStopOtherTimers) {
    Element& fast = screens.element("Form9.Timer1");
    Element& other = screens.element("Form2.Timer1");
    fast.enable();
    other.enable();
    // At 500 the first timer stops the other one, due at the same moment, before it fires.
    fast.onTimer = [&] {
        // The replaced handler no longer records by itself, so each new one has to add its own
        // firing to the list.
        fired.emplace_back(fast.path(), screens.now());
        other.disable();
    };
    screens.runTimers(500);
    EXPECT_EQ(fired, (std::vector<std::pair<std::string, std::int64_t>>{{"Form9.Timer1", 500}}));
    // Switched on from inside a handler at 1000, it counts from that moment.
    fast.onTimer = [&] {
        fired.emplace_back(fast.path(), screens.now());
        other.enable();
    };
    screens.runTimers(2000);
    // Enabled at 1000, the other timer is first due at 1500. The first timer's handler enables it
    // again at 1500, just before it fires, and that must not push it back.
    EXPECT_EQ(firingTimes("Form2.Timer1"), (std::vector<std::int64_t>{1500, 2000}));
}

TEST_F(TimerEngineTest, AStoppedClockFiresNothing) {
    // The timer is left enabled, so it is the stopped clock alone that keeps it from firing and
    // makes nextDue answer -1.
    screens.element("Form9.Timer1").enable();
    screens.stopClock();
    screens.runTimers(10000);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(screens.nextDue(), -1);
}


// The clock as the game first had it: every timer of every window looked at for every tick. The engine keeps
// only the running ones in view; over any mix of switching on and off and new intervals, also from inside
// the handlers, both must fire the same timers at the same moments in the same order.
class PlainClock {
public:
    // The state of one modelled timer. The due time has meaning only while the timer is enabled
    // with an interval above 0.
    struct Timer {
        std::string path;
        bool enabled = false;
        int interval = 0;
        std::int64_t due = 0;
    };

    std::vector<Timer> timers;  // in firing order for equal due times
    std::int64_t now = 0;
    // Called with the firing timer's index in the list; it may change any timer, but must not
    // resize the list, as run holds a pointer into it.
    std::function<void(std::size_t)> onTimer;

    // Only the change from off to on sets a new due time, so enabling a running timer keeps its
    // rhythm.
    void setEnabled(std::size_t i, bool enabled) {
        Timer& t = timers[i];
        if (enabled && !t.enabled) {
            t.due = now + t.interval;
        }
        t.enabled = enabled;
    }

    // A new interval restarts a running timer from now; an equal one changes nothing. With 40 left
    // of 200, setting 200 again keeps the 40, while setting 300 makes it 300.
    void setInterval(std::size_t i, int interval) {
        Timer& t = timers[i];
        if (interval != t.interval) {
            t.interval = interval;
            if (t.enabled) {
                t.due = now + interval;
            }
        }
    }

    // Gives the earliest due time among enabled timers with an interval above 0, or -1 if there is
    // none.
    std::int64_t nextDue() const {
        std::int64_t next = -1;
        for (const Timer& t : timers) {
            if (t.enabled && t.interval > 0 && (next < 0 || t.due < next)) {
                next = t.due;
            }
        }
        return next;
    }

    void run(std::int64_t until) {
        while (true) {
            Timer* first = nullptr;
            for (Timer& t : timers) {
                // The strict comparison keeps the earlier list entry on a tie. Skipping interval 0
                // also keeps the loop finite, since such a due time would never move on.
                if (t.enabled && t.interval > 0 && t.due <= until && (first == nullptr || t.due < first->due)) {
                    first = &t;
                }
            }
            if (first == nullptr) {
                break;
            }
            now = std::max(now, first->due);
            // The next due time is set before the handler runs, so a handler that stops, restarts
            // or changes its own timer has the last word.
            first->due += first->interval;
            onTimer(static_cast<std::size_t>(first - timers.data()));
        }
        // The clock reaches the end even if nothing fired, and never goes back.
        now = std::max(now, until);
    }
};

constexpr ElementSpec kMixedA[] = {timer("Timer3", 300), timer("Timer1", 200), timer("Timer12", 0),
                                   timer("Timer2", 200)};
constexpr WindowSpec kWindowA{.name = "Form5", .caption = "", .rect = {}};
constexpr ElementSpec kMixedB[] = {timer("Timer2", 100), timer("Timer1", 300)};
constexpr WindowSpec kWindowB{.name = "Form3", .caption = "", .rect = {}};

TEST(TimerOrder, RunningTimersFireAsAPlainScanOfAllTimersWould) {
    // Sorted by hand into the expected tie order: Form5 first because it is created first, then by
    // number. Index i means the same timer in this list, in the engine's pointers and in the
    // model.
    const std::vector<std::string> order{"Form5.Timer1", "Form5.Timer2", "Form5.Timer3", "Form5.Timer12",
                                         "Form3.Timer1", "Form3.Timer2"};
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        Screens screens;
        screens.addWindow(kWindowA, kMixedA);
        screens.addWindow(kWindowB, kMixedB);
        PlainClock plain;
        std::vector<Element*> timers;
        for (const std::string& path : order) {
            timers.push_back(&screens.element(path));
            plain.timers.push_back({path, false, timers.back()->interval(), 0});
        }

        // One change: a timer switched on or off or given an interval, some of them equal to the old one and
        // some 0, and both sides changed alike.
        std::mt19937 random(seed);
        // Half the draws switch on, a quarter switch off and a quarter set an interval of 0, 100,
        // 200 or 300.
        auto change = [&](std::mt19937& r) {
            const std::size_t i = r() % timers.size();
            switch (r() % 4) {
            case 0:
            case 1:
                timers[i]->enable();
                plain.setEnabled(i, true);
                break;
            case 2:
                timers[i]->disable();
                plain.setEnabled(i, false);
                break;
            default: {
                const int interval = static_cast<int>(r() % 4) * 100;
                timers[i]->setInterval(interval);
                plain.setInterval(i, interval);
                break;
            }
            }
        };
        // The handlers change timers too, drawing from a stream of their own that both clocks share in turn.
        std::mt19937 engineHandlers(seed * 7919u);
        // Equal seeds give both sides the same draws only as long as their handlers run equally
        // often and in the same order, so one wrong firing soon spreads.
        std::mt19937 plainHandlers(seed * 7919u);
        std::vector<std::pair<std::string, std::int64_t>> engineFired;
        std::vector<std::pair<std::string, std::int64_t>> plainFired;
        for (std::size_t i = 0; i < timers.size(); ++i) {
            timers[i]->onTimer = [&, i] {
                engineFired.emplace_back(order[i], screens.now());
                if (engineHandlers() % 3 == 0) {
                    const std::size_t j = engineHandlers() % timers.size();
                    // An even draw switches off and an odd one on; the model's handler must read
                    // the same draws in the same order.
                    engineHandlers() % 2 == 0 ? timers[j]->disable() : timers[j]->enable();
                }
            };
        }
        plain.onTimer = [&](std::size_t i) {
            plainFired.emplace_back(order[i], plain.now);
            if (plainHandlers() % 3 == 0) {
                const std::size_t j = plainHandlers() % timers.size();
                plain.setEnabled(j, plainHandlers() % 2 != 0);
            }
        };

        for (int step = 0; step < 60; ++step) {
            change(random);
            change(random);
            const std::int64_t until = screens.now() + static_cast<std::int64_t>(random() % 700);
            screens.runTimers(until);
            plain.run(until);
            // Stops at the first difference, because later steps would only show its consequences.
            ASSERT_EQ(engineFired, plainFired) << "step " << step;
            ASSERT_EQ(screens.now(), plain.now);
            ASSERT_EQ(screens.nextDue(), plain.nextDue());
        }
        EXPECT_GT(engineFired.size(), 100u);  // the mix really ran timers
    }
}

}  // namespace
}  // namespace zorb
