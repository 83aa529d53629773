/*
 * Enrols the player in the courses of the education screen and follows the fees and day counters
 * through later days. Setup opens `Form34` from the main screen; tests hover or click its offers,
 * return with back(), and then let days pass. Enrolling takes the start fee, adds experience,
 * raises the standing monthly charge and disables the offer. The disabled button then tells the
 * day tick which counters to run down, so the tests cover both the screen and the tick.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFixture.h"

namespace zorb {
namespace {

using testing::GameTest;

class EducationTest : public GameTest {
protected:
    // A fatal failure here makes the framework skip the test body, so tests can count on the
    // education screen being open.
    void SetUp() override {
        startNewGame();
        ASSERT_TRUE(game.click(el("Form1.Image13")));  // "Образование"
        ASSERT_TRUE(win("Form34").visible());
    }

    Element& f34(const std::string& name) { return el("Form34." + name); }
    // Tests call this before days(), because the main screen's day clock must be running for ticks
    // to pass. A failed ASSERT leaves just this helper; the calling test goes on.
    void back() { ASSERT_TRUE(game.click(f34("Label15"))); }
};

// Each offer: its button, its caption label, the prices and days the panel shows, and what enrolling does.
struct Offer {
    int number;
    const char* image;
    const char* label;
    int startFee;
    int monthlyFee;
    const char* days;  // as the panel shows the study period
    int counter;       // koldnei after enrolling; -1 for the gym, which has none
    int experience;
};

// The start fees add up to 6250 and the monthly fees to 1505, the totals that the test taking
// every offer relies on.
const Offer kOffers[] = {
    {1, "Image1", "Label1", 500, 100, "180 дней", 180, 150},
    {2, "Image2", "Label2", 1000, 300, "180 дней", 180, 150},
    {3, "Image3", "Label3", 700, 200, "180 дней", 180, 150},
    {4, "Image4", "Label4", 750, 225, "180 дней", 180, 150},
    {5, "Image5", "Label5", 700, 115, "180 дней", 180, 150},
    {6, "Image6", "Label6", 600, 150, "180 дней", 180, 150},
    {7, "Image7", "Label9", 300, 25, "90 дней", 90, 100},
    {8, "Image8", "Label10", 300, 50, "120 дней", 120, 100},
    {9, "Image9", "Label11", 400, 75, "240 дней", 240, 100},
    {10, "Image10", "Label12", 250, 75, "180 дней", 180, 100},
    {11, "Image11", "Label13", 450, 90, "270 дней", 270, 100},
    {12, "Image12", "Label14", 300, 100, "неограничено", -1, 100},
};

class OfferTest : public EducationTest, public ::testing::WithParamInterface<Offer> {};

TEST_P(OfferTest, EnrolmentNeedsTheStartFeeAndLocksOnlyItsOwnButton) {
    const Offer& o = GetParam();
    ASSERT_TRUE(game.hover(f34(o.label)));
    EXPECT_EQ(text("Form34.Label16"), "Начальная стоимость: " + std::to_string(o.startFee) + "$");
    EXPECT_EQ(text("Form34.Label17"), "Стоимость в месяц: " + std::to_string(o.monthlyFee) + "$");
    EXPECT_EQ(text("Form34.Label18"), std::string("Срок обучения: ") + o.days);

    // One dollar short: the refusal must leave the money, the charges and the button as they were,
    // so the next click can still succeed.
    s.d = o.startFee - 1;
    ASSERT_TRUE(game.click(f34(o.image)));
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Не хватает денег"});
    EXPECT_EQ(s.d, o.startFee - 1);
    EXPECT_EQ(s.minusmesiac, 0);
    EXPECT_TRUE(f34(o.image).enabled());

    s.d = o.startFee;  // exactly the fee is enough
    // The refused attempt used the picture and this one uses the caption, so one run shows that
    // both lead to the same enrolment.
    ASSERT_TRUE(game.click(f34(o.label)));
    EXPECT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(s.d, 0);
    EXPECT_EQ(s.o, o.experience);
    EXPECT_EQ(s.minusmesiac, o.monthlyFee);
    // Stops at 11 because the gym has no counter. For offer 12 the comparison with its -1 is thus
    // not reached, and every counter must be 0.
    for (int i = 1; i <= 11; ++i) {
        EXPECT_EQ(s.koldnei[i], i == o.number ? o.counter : 0) << i;
    }
    for (const Offer& other : kOffers) {
        EXPECT_EQ(f34(other.image).enabled(), other.number != o.number) << other.image;
        EXPECT_EQ(f34(other.label).enabled(), other.number != o.number) << other.label;
    }
    EXPECT_FALSE(game.click(f34(o.image))) << "an offer is taken once";
}

INSTANTIATE_TEST_SUITE_P(Offers, OfferTest, ::testing::ValuesIn(kOffers),
                         [](const auto& info) { return std::string(info.param.image); });

TEST_F(EducationTest, AllTwelveAddTheirMonthlyFees) {
    s.d = 100000;
    for (const Offer& o : kOffers) {
        ASSERT_TRUE(game.click(f34(o.image)));
    }
    EXPECT_EQ(s.minusmesiac, 1505);
    EXPECT_EQ(s.d, 100000 - 6250);
}

// A course's fee is charged at every month end while it runs and leaves the standing charges on the day
// it is complete, which comes before that day's month end.
TEST_F(EducationTest, TheDrivingCourseIsChargedWhileItRunsAndThenCounts) {
    s.d = 1000;
    ASSERT_TRUE(game.click(f34("Image7")));  // 300$ start, 25$ a month, 90 days
    back();
    ASSERT_TRUE(game.click(el("Form1.Label60")));  // the education view
    EXPECT_EQ(text("Form1.Label17"), "Курсы вождения:  до получения осталось 90 дней");
    // Without wages the money moves by fees alone, which keeps the sums below exact.
    s.zarplata = 0;
    days(89);
    EXPECT_EQ(s.koldnei[7], 1);
    EXPECT_EQ(s.minusmesiac, 25);
    // Day 89 lies past the month ends on days 31 and 59 but before the one on day 90, so 1000 -
    // 300 - 2 * 25 = 650.
    EXPECT_EQ(s.d, 700 - 2 * 25) << "charged at the ends of January and February";
    days(1);  // the 90th day, the end of March too
    EXPECT_EQ(s.koldnei[7], 0);
    EXPECT_EQ(s.minusmesiac, 0);
    EXPECT_EQ(s.d, 650) << "not charged again at the end of March";
    ASSERT_TRUE(game.click(el("Form1.Label60")));
    EXPECT_EQ(text("Form1.Label17"), "Курсы вождения:  есть");
    EXPECT_EQ(text("Form1.Label10"), "Медицинское образование:  нет");
}

// The starting 500$ cover the 300$ fee. Forty days run past the end of January, where the fee is
// charged, and it still stands afterwards.
TEST_F(EducationTest, TheGymIsHadAtOnceAndNeverEnds) {
    ASSERT_TRUE(game.click(f34("Label14")));
    back();
    ASSERT_TRUE(game.click(el("Form1.Label60")));
    EXPECT_EQ(text("Form1.Label41"), "Спортивный зал:  есть");
    days(40);
    EXPECT_EQ(s.minusmesiac, 100);
}

TEST_F(EducationTest, ACounterOfAnOfferNeverTakenStandsStill) {
    s.koldnei[3] = 5;
    back();
    days(3);
    EXPECT_EQ(s.koldnei[3], 5);
}

// The course costs all of the 700$ and gives 150 experience, so the main screen must show 0$ and
// 150. Stale lines from before the purchase would fail the check.
TEST_F(EducationTest, BackRewritesTheStatusAndStartsTheDay) {
    s.d = 700;
    ASSERT_TRUE(game.click(f34("Image3")));
    back();
    EXPECT_TRUE(testing::backOnMainScreen(game, "Form34", 0, 150));
}

TEST_F(EducationTest, ThePointerLightsAButtonAndTheBareWindowPutsItBack) {
    ASSERT_TRUE(game.hover(f34("Image13")));
    EXPECT_EQ(f34("Image13").picture(), testing::kHover);
    EXPECT_EQ(text("Form34.Label16"), "Начальная стоимость:") << "the back button fills no panel";
    ASSERT_TRUE(game.hover(f34("Image2")));
    // Hovering the window itself stands for the pointer leaving the button. The picture goes back
    // to normal, but the price texts are not cleared.
    ASSERT_TRUE(game.hover(win("Form34")));
    EXPECT_EQ(f34("Image2").picture(), testing::kNormal);
    EXPECT_EQ(text("Form34.Label16"), "Начальная стоимость: 1000$") << "the panel keeps its last texts";
}

}  // namespace
}  // namespace zorb
