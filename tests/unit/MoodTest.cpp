/*
 * Checks how the mood falls and how the game is lost once it stays at zero. Timer2 lowers the
 * mood, reaching zero starts Timer4, and Timer4 counts seconds in `s.l1` until it either ends the
 * game or finds the mood raised and stops. Times are exact to the millisecond, so tests step to
 * just before a tick and then one millisecond further.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameFixture.h"

namespace zorb {
namespace {

using testing::GameTest;
using testing::kMood;

class MoodTest : public GameTest {
protected:
    void SetUp() override {
        startNewGame();
        el("Form1.Timer1").disable();  // days do not matter here
    }
};

TEST_F(MoodTest, MoodFallsEveryFourSecondsFasterWithSomeViruses) {
    struct Case {
        int virusKind;
        int start;
        int after;
    };
    // Kinds 1 and 3 cost two points per tick, the others one. The result is then kept within 0 to
    // 100: 150 drops to 149 and is cut to 100, while 1 with kind 1 would be -1 and becomes 0.
    for (const Case& c : {Case{0, 50, 49}, Case{1, 50, 48}, Case{2, 50, 49}, Case{3, 50, 48}, Case{0, 1, 0},
                          Case{1, 1, 0}, Case{3, 2, 0}, Case{0, 150, 100}, Case{1, -7, 0}}) {
        SCOPED_TRACE("virus " + std::to_string(c.virusKind) + ", mood " + std::to_string(c.start));
        s.virusKind = c.virusKind;
        s.l = c.start;
        advance(kMood);
        EXPECT_EQ(s.l, c.after);
        EXPECT_EQ(s.h, std::to_string(c.after));
        EXPECT_EQ(text("Form1.Label6"), "Настроение: " + std::to_string(c.after) + "%");
        EXPECT_EQ(el("Form1.Timer4").enabled(), c.after == 0);
        // Stops a countdown that this case may have started, so the next case sees only its own
        // effect on the timer.
        el("Form1.Timer4").disable();
    }
}

TEST_F(MoodTest, MoodTickLeavesOtherThingsAlone) {
    s.l = 40;
    advance(kMood - 1);
    EXPECT_EQ(s.l, 40);
    advance(1);
    EXPECT_EQ(s.l, 39);
    EXPECT_EQ(s.d, 500);
    EXPECT_EQ(s.day, 0);
}

TEST_F(MoodTest, ThirtySecondsAtZeroMoodLoseTheGame) {
    s.l = 1;
    advance(kMood);  // mood reaches 0 and the countdown starts
    ASSERT_EQ(s.l, 0);
    ASSERT_TRUE(el("Form1.Timer4").enabled());
    // Twenty-nine ticks have passed and the thirtieth is one millisecond away. The mood ticks in
    // between find zero again and do not restart the count.
    advance(29999);
    EXPECT_FALSE(game.ended());
    EXPECT_EQ(s.l1, 29);
    EXPECT_EQ(s.proi, 0);
    EXPECT_TRUE(dialogs.messages.empty());
    advance(1);
    EXPECT_TRUE(game.ended());
    EXPECT_EQ(s.proi, 1);
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Вы проиграли"});
    // Nothing runs after the end.
    const std::int64_t mood = s.l, counted = s.l1;
    advance(60000);
    EXPECT_EQ(s.l, mood);
    EXPECT_EQ(s.l1, counted);
    EXPECT_EQ(dialogs.messages.size(), 1u);
}

TEST_F(MoodTest, RaisingTheMoodInTimeStopsTheCountdown) {
    s.l = 1;
    advance(kMood);
    advance(20000);
    ASSERT_EQ(s.l1, 20);
    s.l = 1;  // the least mood is enough
    advance(1000);
    EXPECT_EQ(s.l1, 0);
    EXPECT_EQ(s.proi, 0);
    EXPECT_FALSE(el("Form1.Timer4").enabled());
    // The next mood tick, at 28 s, brings it back to zero: a full new countdown starts.
    game.screens.runTimers(28000);
    ASSERT_EQ(s.l, 0);
    advance(29999);
    EXPECT_FALSE(game.ended());
    advance(1);
    EXPECT_TRUE(game.ended());
}

TEST_F(MoodTest, TheCountdownRunsWhileTheMoodTimerIsStopped) {
    s.l = 1;
    advance(kMood);
    el("Form1.Timer2").disable();  // e.g. an activity screen is open
    advance(30000);
    EXPECT_TRUE(game.ended());
}

TEST_F(MoodTest, ThePauseHoldsTheCountdown) {
    s.l = 1;
    advance(kMood);
    advance(10000);
    ASSERT_EQ(s.l1, 10);
    ASSERT_TRUE(game.chooseMenu(el("Form1.N17")));
    advance(60000);
    EXPECT_FALSE(game.ended());
    EXPECT_EQ(s.l1, 10);
    ASSERT_TRUE(game.chooseMenu(el("Form1.N18")));
    // Resuming switched the day timer on again, so the stop made in `SetUp` has to be repeated.
    // The ten seconds already counted are kept, which leaves twenty.
    el("Form1.Timer1").disable();
    advance(19999);
    EXPECT_FALSE(game.ended());
    advance(1);
    EXPECT_TRUE(game.ended());
}

}  // namespace
}  // namespace zorb
