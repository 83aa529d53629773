#include <gtest/gtest.h>

#include <cstdint>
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
constexpr ElementSpec kSecondElements[] = {timer("Timer1", 500)};
constexpr WindowSpec kSecond{.name = "Form2", .caption = "", .rect = {}};

class TimerEngineTest : public ::testing::Test {
protected:
    TimerEngineTest() {
        screens.addWindow(kFirst, kFirstElements);
        screens.addWindow(kSecond, kSecondElements);
        for (const char* path : {"Form9.Timer1", "Form9.Timer2", "Form9.Timer10", "Form9.Slow3", "Form2.Timer1"}) {
            Element& t = screens.element(path);
            t.onTimer = [this, &t] { fired.emplace_back(t.path(), screens.now()); };
        }
    }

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
    std::vector<std::pair<std::string, std::int64_t>> fired;
};

TEST_F(TimerEngineTest, ATimerSwitchedOnFiresOneFullIntervalLaterThenRegularly) {
    screens.runTimers(300);
    EXPECT_EQ(screens.now(), 300);
    EXPECT_EQ(screens.nextDue(), -1);
    screens.element("Form9.Slow3").enable();
    EXPECT_EQ(screens.nextDue(), 1300);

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
    screens.runTimers(1000);
    const std::vector<std::pair<std::string, std::int64_t>> expected{
        {"Form9.Timer1", 500},  {"Form9.Timer2", 500},  {"Form9.Timer10", 500}, {"Form2.Timer1", 500},
        {"Form9.Timer1", 1000}, {"Form9.Timer2", 1000}, {"Form9.Timer10", 1000}, {"Form2.Timer1", 1000},
    };
    EXPECT_EQ(fired, expected);
}

TEST_F(TimerEngineTest, EarlierDueTimeWinsOverCreationOrder) {
    screens.element("Form2.Timer1").enable();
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
    EXPECT_EQ(firingTimes("Form2.Timer1"), (std::vector<std::int64_t>{1500, 2000}));
}

TEST_F(TimerEngineTest, AStoppedClockFiresNothing) {
    screens.element("Form9.Timer1").enable();
    screens.stopClock();
    screens.runTimers(10000);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(screens.nextDue(), -1);
}

}  // namespace
}  // namespace zorb
