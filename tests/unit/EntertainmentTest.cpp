/*
 * Buys leisure activities on `Form4` and checks the trade of money for mood, the hover panel and
 * the clocks. Setup opens the screen from the main one, which stops both the day and the mood
 * timer. Tests then set the money `s.d` and the mood `s.l`, buy by picture or caption, and read
 * the state back. Leaving the screen rewrites the main screen's lines and starts both clocks
 * afresh.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "GameFixture.h"

namespace zorb {
namespace {

using testing::GameTest;
using testing::kDay;

using testing::kHover;
using testing::kNormal;
using testing::kNoMoney;

// One number serves as both price and gain, so an activity for 40$ lifts the mood by 40 points, up
// to the cap of 100.
struct Leisure {
    const char* image;
    const char* label;
    int price;  // also the mood gain in percent
};

constexpr std::array<Leisure, 10> kLeisure{{
    {"Image3", "Label3", 1},
    {"Image4", "Label4", 2},
    {"Image5", "Label5", 5},
    {"Image6", "Label6", 7},
    {"Image7", "Label7", 10},
    {"Image8", "Label8", 15},
    {"Image9", "Label9", 25},
    {"Image10", "Label10", 40},
    {"Image11", "Label11", 50},
    {"Image12", "Label12", 75},
}};

class EntertainmentTest : public GameTest {
protected:
    void SetUp() override {
        startNewGame();
        ASSERT_TRUE(game.click(el("Form1.Image5")));
    }

    Element& f4(const std::string& name) { return el("Form4." + name); }

    bool f1Visible() { return win("Form1").visible(); }

    // Buys an activity by its picture or its caption.
    void buy(const Leisure& leisure, bool viaCaption = false) {
        // Checks only that the click was accepted. A refusal for lack of money also passes here,
        // so callers look at the message and the state.
        ASSERT_TRUE(game.click(f4(viaCaption ? leisure.label : leisure.image)));
    }
};

TEST_F(EntertainmentTest, OpeningStopsTheDaysAndTheMood) {
    EXPECT_TRUE(win("Form4").visible());
    EXPECT_FALSE(f1Visible());
    EXPECT_FALSE(el("Form1.Timer1").enabled());
    EXPECT_FALSE(el("Form1.Timer2").enabled());
    // Ten days' worth of time with both timers stopped: the day stays 0 and the mood stays at its
    // starting 100.
    advance(10 * kDay);
    EXPECT_EQ(s.day, 0);
    EXPECT_EQ(s.l, 100);
}

TEST_F(EntertainmentTest, EachActivityBuysMoodForItsPrice) {
    bool viaCaption = false;
    for (const Leisure& leisure : kLeisure) {
        SCOPED_TRACE(leisure.image);
        s.d = 1000;
        // Low enough that even the dearest activity ends at 10 + 75 = 85, below the cap, so the
        // full gain can be seen.
        s.l = 10;
        buy(leisure, viaCaption);
        viaCaption = !viaCaption;
        EXPECT_EQ(s.d, 1000 - leisure.price);
        EXPECT_EQ(s.l, 10 + leisure.price);
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(EntertainmentTest, NotEnoughMoneyChangesNothing) {
    for (const Leisure& leisure : kLeisure) {
        SCOPED_TRACE(leisure.image);
        // One dollar short, just below zero, and deep in debt. For the cheapest activity the first
        // of these is 0.
        for (std::int64_t money : {std::int64_t{leisure.price - 1}, std::int64_t{-1}, std::int64_t{-100000}}) {
            dialogs.messages.clear();
            s.d = money;
            s.l = 20;
            buy(leisure);
            EXPECT_EQ(dialogs.messages, std::vector<std::string>{kNoMoney});
            EXPECT_EQ(s.d, money);
            EXPECT_EQ(s.l, 20);
        }
    }
}

// The first purchase spends the last dollar, and with 0$ even the activity for 1$ is refused.
TEST_F(EntertainmentTest, TheExactPriceIsEnough) {
    s.d = 75;
    s.l = 0;
    buy(kLeisure[9]);
    EXPECT_EQ(s.d, 0);
    EXPECT_EQ(s.l, 75);
    buy(kLeisure[0]);
    EXPECT_EQ(lastMessage(), kNoMoney);
    EXPECT_EQ(s.d, 0);
}

TEST_F(EntertainmentTest, MoodIsCappedButStillPaidFor) {
    struct Case {
        int leisure;
        int moodBefore;
        int moodAfter;
    };
    // The indices point into the table above. From mood 24 the 75 points give 99, from 25 exactly
    // 100, and from 30 the sum of 105 is cut to 100. A mood already at 150 is brought down to 100
    // by a purchase. The full price is taken each time.
    for (const Case& c : {Case{0, 99, 100}, Case{0, 100, 100}, Case{9, 30, 100}, Case{9, 25, 100},
                          Case{9, 24, 99}, Case{6, 150, 100}}) {
        SCOPED_TRACE(::testing::Message() << kLeisure[c.leisure].image << " at mood " << c.moodBefore);
        s.d = 500;
        s.l = c.moodBefore;
        buy(kLeisure[c.leisure]);
        EXPECT_EQ(s.l, c.moodAfter);
        EXPECT_EQ(s.d, 500 - kLeisure[c.leisure].price);
    }
}

TEST_F(EntertainmentTest, HoveringShowsPriceAndMood) {
    EXPECT_FALSE(f4("Panel1").visible());
    bool viaCaption = false;
    for (const Leisure& leisure : kLeisure) {
        SCOPED_TRACE(leisure.image);
        // Starts each pass from the bare window, which hides the panel and puts the pictures back,
        // so what shows afterwards comes from this activity.
        ASSERT_TRUE(game.hover(win("Form4")));
        EXPECT_FALSE(f4("Panel1").visible());
        EXPECT_EQ(f4(leisure.image).picture(), kNormal);
        ASSERT_TRUE(game.hover(f4(viaCaption ? leisure.label : leisure.image)));
        viaCaption = !viaCaption;
        EXPECT_EQ(f4(leisure.image).picture(), kHover);
        EXPECT_TRUE(f4("Panel1").visible());
        EXPECT_EQ(f4("Label13").text(), "Стоимость: " + std::to_string(leisure.price) + "$");
        EXPECT_EQ(f4("Label14").text(), "Настроение: +" + std::to_string(leisure.price) + "%");
    }
    // The panel is still open from the last activity, so this shows that moving on to `Image1`
    // closes it.
    ASSERT_TRUE(game.hover(f4("Image1")));
    EXPECT_FALSE(f4("Panel1").visible());
}

TEST_F(EntertainmentTest, BackRefreshesTheStatusAndRestartsTime) {
    s.d = 300;
    s.l = 40;
    buy(kLeisure[7]);  // a day of rest: 40$
    // Set behind the screen's back, so the experience line can read 123 only if returning writes
    // it anew.
    s.o = 123;
    advance(2000);
    ASSERT_TRUE(game.click(f4("Label2")));
    EXPECT_TRUE(testing::backOnMainScreen(game, "Form4", 260, 123));
    EXPECT_EQ(text("Form1.Label6"), "Настроение: 80%");
    // The 2000 ms spent on the leisure screen do not count towards the day, which needs its full
    // 5000 ms after the return. In that time the 4000 ms mood clock fires once, taking 80 to 79.
    advance(kDay - 1);
    EXPECT_EQ(s.day, 0);
    advance(1);
    EXPECT_EQ(s.day, 1);
    EXPECT_EQ(s.l, 79);
}

TEST_F(EntertainmentTest, OpensFromTheCaptionToo) {
    // Returns by the picture `Image2`, where the test above used the caption `Label2`.
    ASSERT_TRUE(game.click(f4("Image2")));
    ASSERT_TRUE(f1Visible());
    ASSERT_TRUE(game.click(el("Form1.Label35")));
    EXPECT_TRUE(win("Form4").visible());
    EXPECT_FALSE(el("Form1.Timer1").enabled());
}

}  // namespace
}  // namespace zorb
