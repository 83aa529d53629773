/*
 * Plays the casino's slot machine through clicks, a menu choice and simulated time, and checks the
 * reels, chips, messages and timers. A test queues its random draws first, then pulls and moves
 * the clock on; the turning reels take numbers from the front of the queue, so its order decides
 * where they stop. A whole pull uses 1200 draws, and an empty queue afterwards shows that timing
 * and draw count agree. The game state, queue, recorded ranges and pending messages live through a
 * whole test, so leftovers have to be cleared before a comparison.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "CasinoFixture.h"

namespace zorb {
namespace {

using testing::CasinoTest;
using testing::kSlotChips;
using Messages = std::vector<std::string>;

// Timer1 turns the reels every 5 ms: 200 times in each second of a pull.
constexpr int kTicksASecond = 200;
// In milliseconds: 1000 standing still, 3 * 200 turning ticks of 5 ms, then one more tick of 5 ms
// that draws nothing and settles the pull.
constexpr std::int64_t kWholePull = 4005;  // the last tick pays

std::string picture(int symbol) {
    return "Pictures/New/vybor" + std::to_string(symbol) + ".jpg";
}

// Puts the player at the machine with 100 chips and the reels on 4-5-6, with no draws or messages
// left over from getting there.
class SlotMachineTest : public CasinoTest {
protected:
    void SetUp() override {
        CasinoTest::SetUp();
        s.fishki = 100;
        // Entering the machine draws the three reels at once, so these must be queued before the
        // click.
        random.queued = {4, 5, 6};
        ASSERT_TRUE(game.click(f30("Image3")));
        ASSERT_EQ(s.proverkacasino, 2);
        // The entering draws are recorded too; left in, they would add 3 to the draw counts the
        // tests compare, such as 1200.
        random.ranges.clear();
        takeMessages();
    }

    // The draws of one whole pull, each reel coming to rest on its symbol: every tick of the second second
    // turns all three reels, of the third the middle and the right, of the fourth the right one; the last
    // turn of each reel is the one it stops on.
    void queueTurns(int left, int middle, int right, int meanwhile = 5) {
        for (int tick = 1; tick <= kTicksASecond; ++tick) {
            const bool last = tick == kTicksASecond;
            // Within a tick the reels draw in the order left, middle, right. The left reel's final
            // symbol therefore goes first in the 200th group, while the other two get a filler
            // that later ticks replace.
            random.queued.insert(random.queued.end(), {last ? left : meanwhile, meanwhile, meanwhile});
        }
        for (int tick = 1; tick <= kTicksASecond; ++tick) {
            random.queued.insert(random.queued.end(),
                                 {tick == kTicksASecond ? middle : meanwhile, meanwhile});
        }
        for (int tick = 1; tick <= kTicksASecond; ++tick) {
            random.queued.push_back(tick == kTicksASecond ? right : meanwhile);
        }
    }
    // A failed ASSERT here leaves this helper but not the calling test, which carries on with its
    // own checks.
    void pull() { ASSERT_TRUE(game.chooseMenu(f30("N14"))); }
    void pullTo(int left, int middle, int right) {
        queueTurns(left, middle, right);
        pull();
        advance(kWholePull);
        // Draws left over would mean that fewer than 600 + 400 + 200 turns took place in the time
        // given.
        EXPECT_TRUE(random.queued.empty()) << random.queued.size() << " draws left";
    }

    // Checks the stored symbols and the displayed pictures separately, since either could change
    // without the other.
    void expectReels(int left, int middle, int right) {
        EXPECT_EQ(s.kartinka1, left);
        EXPECT_EQ(s.kartinka2, middle);
        EXPECT_EQ(s.kartinka3, right);
        EXPECT_EQ(f30("Image9").picture(), picture(left));
        EXPECT_EQ(f30("Image10").picture(), picture(middle));
        EXPECT_EQ(f30("Image11").picture(), picture(right));
    }
};

TEST_F(SlotMachineTest, EnteringDrawsTheReelsAndShowsTheMachine) {
    // SetUp has already entered the machine, so the test steps back to the lobby and enters again,
    // this time by the label.
    ASSERT_TRUE(game.click(f30("Image7")));
    s.fishki = 5;
    // A draw of 0 becomes symbol 1, as the reels have no symbol 0; 9 and 4 stay as drawn.
    random.queued = {0, 9, 4};
    ASSERT_TRUE(game.click(f30("Label4")));
    EXPECT_EQ(random.ranges, (std::vector<int>{10, 10, 10}));
    expectReels(1, 9, 4);
    EXPECT_EQ(s.proverkacasino, 2);
    for (const char* name :
         {"Label5", "Image8", "Image9", "Image10", "Image11", "Image12", "Image7", "Label6"}) {
        EXPECT_TRUE(f30(name).visible()) << name;
    }
    for (const char* name :
         {"Label1", "Label2", "Label4", "Image1", "Image3", "Image4", "Image5", "Image6"}) {
        EXPECT_FALSE(f30(name).visible()) << name;
    }
    EXPECT_EQ(text("Label5"), std::string(kSlotChips) + "5$");
    EXPECT_EQ(s.fishki, 5);
    EXPECT_TRUE(takeMessages().empty());

    // The back button stands 200 pixels to the right beside the pay table, and goes home with the lobby.
    const int caption = f30("Label6").rect().left - f30("Image7").rect().left;
    // The gap between button and caption is measured before leaving, so that the check after the
    // move (456 - 200 = 256) proves that both shifted together.
    EXPECT_EQ(f30("Image7").rect().left, 456);
    ASSERT_TRUE(game.click(f30("Label6")));
    EXPECT_EQ(f30("Image7").rect().left, 256);
    EXPECT_EQ(f30("Label6").rect().left, 256 + caption);
    EXPECT_EQ(s.proverkacasino, 0);
    for (const char* name : {"Label5", "Image8", "Image9", "Image10", "Image11", "Image12"}) {
        EXPECT_FALSE(f30(name).visible()) << name;
    }
    for (const char* name : {"Label1", "Label2", "Label4", "Image1", "Image3", "Image4"}) {
        EXPECT_TRUE(f30(name).visible()) << name;
    }
    EXPECT_TRUE(game.window("Form30").visible());
}

TEST_F(SlotMachineTest, ThePayTableAsSymbolTriples) {
    struct Case {
        int left, middle, right;
        // The prizes in the order of their messages; a pull can win two at once, and an empty list
        // means no win.
        std::vector<int> pays;
    };
    // Position matters. A pair counts on the left and middle reels, so 2-2-5 pays 25 but 2-1-2
    // nothing. Leading fours pay 2, 4 or 8 for one, two or three of them, yet 4-1-4 pays nothing.
    // With 8-8-2 two prizes add up: 10 and 2.
    const std::vector<Case> cases{
        {1, 1, 1, {200}}, {2, 2, 2, {175}},   {3, 3, 3, {150}},   {1, 1, 2, {100}}, {2, 2, 5, {25}},
        {2, 2, 1, {25}},  {3, 3, 2, {50}},    {3, 3, 5, {}},      {5, 5, 5, {75}},  {6, 6, 6, {75}},
        {7, 7, 7, {75}},  {5, 5, 2, {40}},    {6, 6, 2, {40}},    {7, 7, 2, {40}},  {8, 8, 8, {20}},
        {9, 9, 9, {30}},  {8, 8, 2, {10, 2}}, {9, 9, 2, {10, 2}}, {8, 8, 1, {2}},   {9, 9, 4, {2}},
        {4, 7, 7, {2}},   {4, 1, 2, {2}},     {4, 4, 9, {4}},     {4, 4, 2, {4}},   {4, 4, 4, {8}},
        {4, 1, 4, {}},    {1, 4, 4, {}},      {1, 1, 3, {}},      {5, 5, 1, {}},    {1, 2, 3, {}},
        {9, 8, 9, {}},    {7, 7, 6, {}},      {2, 1, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.left << "-" << c.middle << "-" << c.right);
        // All cases run in one game, so chips and the win counter are set back to keep one case's
        // winnings out of the next.
        s.fishki = 10;
        s.o = 0;
        pullTo(c.left, c.middle, c.right);
        expectReels(c.left, c.middle, c.right);
        Messages expected;
        for (int win : c.pays) {
            expected.push_back("Поздравляю, вы выиграли " + std::to_string(win) + "$");
        }
        EXPECT_EQ(takeMessages(), expected);
        const int won = std::accumulate(c.pays.begin(), c.pays.end(), 0);
        // One of the 10 chips pays for the pull; 8-8-2 then gives 9 + 10 + 2 = 21.
        EXPECT_EQ(s.fishki, 9 + won);
        // The counter rises by one for each prize, whatever its size: 2 for 8-8-2, 1 for 1-1-1.
        EXPECT_EQ(s.o, static_cast<int>(c.pays.size()));
        EXPECT_EQ(text("Label5"), kSlotChips + std::to_string(9 + won) + "$");
    }
}

TEST_F(SlotMachineTest, TheReelsStandASecondThenStopLeftMiddleRight) {
    // The numbers mark the second in which they are drawn: 600 ones while three reels turn, 400
    // twos for two reels, 200 threes for the last. A reel that stopped late or early would show
    // the wrong number.
    for (int i = 0; i < 3 * kTicksASecond; ++i) {
        random.queued.push_back(1);
    }
    for (int i = 0; i < 2 * kTicksASecond; ++i) {
        random.queued.push_back(2);
    }
    for (int i = 0; i < kTicksASecond; ++i) {
        random.queued.push_back(3);
    }
    pull();
    // The chip is taken at the pull itself, before any reel moves.
    EXPECT_EQ(s.fishki, 99);
    EXPECT_EQ(text("Label5"), std::string(kSlotChips) + "99$");
    EXPECT_TRUE(f30("Timer2").enabled());
    EXPECT_FALSE(f30("Timer1").enabled());

    advance(1000);
    // Timer2 alone runs in the first second; it then switches Timer1 on, so the reels still show
    // the symbols from entering.
    EXPECT_TRUE(random.ranges.empty());
    EXPECT_EQ(s.timerinteger, 1);
    EXPECT_TRUE(f30("Timer1").enabled());
    expectReels(4, 5, 6);

    struct Second {
        // Counted from the start of the pull, not per second: 600, then 600 + 400, then 1000 +
        // 200.
        std::size_t draws;
        int left, middle, right;
        int seconds;
    };
    for (const Second& second :
         {Second{600, 1, 1, 1, 2}, Second{1000, 1, 2, 2, 3}, Second{1200, 1, 2, 3, 4}}) {
        SCOPED_TRACE(second.seconds);
        advance(1000);
        EXPECT_EQ(random.ranges.size(), second.draws);
        expectReels(second.left, second.middle, second.right);
        EXPECT_EQ(s.timerinteger, second.seconds);
    }
    EXPECT_EQ(random.ranges, std::vector<int>(1200, 10));
    EXPECT_TRUE(takeMessages().empty());

    // This one extra tick ends the pull: it resets the seconds and stops both timers without
    // another draw.
    advance(5);
    EXPECT_EQ(s.timerinteger, 0);
    EXPECT_FALSE(f30("Timer1").enabled());
    EXPECT_FALSE(f30("Timer2").enabled());
    EXPECT_EQ(random.ranges.size(), 1200u);
    EXPECT_TRUE(takeMessages().empty());  // 1-2-3 pays nothing
    advance(10000);
    EXPECT_EQ(random.ranges.size(), 1200u);
}

TEST_F(SlotMachineTest, ASecondPullDuringATurnTakesAChipAndStartsNothing) {
    queueTurns(1, 1, 1);
    pull();
    advance(1500);
    // The running pull keeps its own schedule, so it still ends 4005 ms after the first pull, with
    // the symbols already queued for it.
    pull();
    EXPECT_EQ(s.fishki, 98);
    advance(kWholePull - 1500);
    EXPECT_TRUE(random.queued.empty());
    EXPECT_EQ(takeMessages(), Messages{"Поздравляю, вы выиграли 200$"});
    // 100 - 2 pulls + 200 won.
    EXPECT_EQ(s.fishki, 298);
    EXPECT_FALSE(f30("Timer2").enabled());
    // Long enough for another whole pull, had the second one been kept waiting.
    advance(5000);
    EXPECT_EQ(random.ranges.size(), 1200u);
    // Idle again, the next pull turns the reels anew.
    pullTo(2, 2, 2);
    EXPECT_EQ(takeMessages(), Messages{"Поздравляю, вы выиграли 175$"});
}

TEST_F(SlotMachineTest, APullAtNoChipsRunsTheChipsIntoDebt) {
    s.fishki = 0;
    pullTo(1, 2, 3);
    EXPECT_TRUE(takeMessages().empty());
    EXPECT_EQ(s.fishki, -1);
    EXPECT_EQ(text("Label5"), std::string(kSlotChips) + "-1$");
    // The first click goes back to the lobby, the second leaves the casino and changes chips into
    // money. The debt is settled as well: 500 - 1 = 499.
    ASSERT_TRUE(game.click(f30("Image7")));
    ASSERT_TRUE(game.click(f30("Image7")));
    EXPECT_EQ(s.d, 499);
    EXPECT_EQ(s.fishki, 0);
}

TEST_F(SlotMachineTest, APullFinishesAndPaysAfterThePlayerLeft) {
    queueTurns(9, 9, 2);
    pull();
    ASSERT_TRUE(game.click(f30("Image7")));  // to the lobby
    ASSERT_TRUE(game.click(f30("Image7")));  // out of the casino
    // The 99 chips left after paying for the pull are cashed in at once: 500 + 99.
    EXPECT_EQ(s.d, 599);
    EXPECT_EQ(s.fishki, 0);
    EXPECT_FALSE(game.chooseMenu(f30("N14")));
    // No simulated time passed while leaving, so the whole duration of the pull is still ahead.
    advance(kWholePull);
    EXPECT_TRUE(random.queued.empty());
    EXPECT_EQ(takeMessages(), (Messages{"Поздравляю, вы выиграли 10$", "Поздравляю, вы выиграли 2$"}));
    // The chips were cashed in before the reels stopped, so the prizes of 10 and 2 stay as chips
    // and the money remains 599.
    EXPECT_EQ(s.fishki, 12);
    EXPECT_EQ(s.d, 599);
    EXPECT_FALSE(game.window("Form30").visible());
}

}  // namespace
}  // namespace zorb
