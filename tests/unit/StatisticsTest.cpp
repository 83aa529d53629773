/*
 * Checks the business figures that the statistics screen recomputes as time passes, and how they
 * reach its labels and the player's money. A test sets companies, workers and bonuses, opens the
 * screen so that the workers are counted, then lets one tick run with two queued draws. The tick
 * works from the stored worker count, not from the current staff, so counting has to come before
 * it. The result stays in the game state, where the day tick picks it up.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "CompanyFixture.h"

namespace zorb {
namespace {

using testing::CompanyTest;

using testing::kMax;
using testing::kMin;

// Starts with one kiosk and one seller hired but not yet counted, so the statistics timer makes no
// draws until a test counts the workers.
class StatisticsTest : public CompanyTest {
protected:
    void SetUp() override {
        startNewGame();
        foundKiosks(1, "Первая");
        hireSellers(1);
    }

    // A business of `companies` companies and `workers` workers, counted by the statistics screen.
    void business(std::int64_t companies, std::int64_t workers) {
        s.kolizfirm = companies;
        // Overwrites the place of the seller hired in SetUp, so the total is exactly `workers` and
        // not one more.
        s.rabozie[2] = workers;
        countWorkers();
    }

    // Runs one statistics tick. It needs counted workers; otherwise nothing is drawn and the queue
    // check fails. Both draws must be asked for with a range of 100.
    void tick(int ran1, int ran2) {
        random.queued = {ran1, ran2};
        random.ranges.clear();
        advance(kTick);
        EXPECT_TRUE(random.queued.empty());
        EXPECT_EQ(random.ranges, (std::vector<int>{100, 100}));
    }
};

// One row holds the state before a tick, its two draws and the figures expected after it.
struct Case {
    const char* name;
    std::int64_t companies;
    std::int64_t workers;
    std::int64_t effektrab;
    std::int64_t dopolprib;
    std::int64_t dopolprib2;
    std::int64_t dopolklients;
    std::int64_t dopolpopul;
    std::int64_t dopolvakan;
    int ran1;
    int ran2;
    // expected
    std::int64_t obchprib;
    std::int64_t pribyl;
    std::int64_t rasxody;
    std::int64_t klients;
    std::int64_t populiarnost;
    std::int64_t vakansii;
};

// GoogleTest finds this by argument type and prints the row's name in place of its raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// WorkedExample traced: 2 * 600 = 1200 turnover; profit 1200 / 100 - 40 + 70 = 42, expenses half
// of that, 21; clients 1200 * 5 + 40 = 6040; popularity 6040 / 600 = 10, cut off at 100; vacancies
// 2 * 5 = 10. Divisions drop the fraction. Below a turnover of 1000 the first draw is not
// subtracted: 999 / 100 + 30 = 39. Bonuses are added on top of each figure.
const Case kCases[] = {
    {"WorkedExample", 2, 600, 1, 0, 0, 0, 0, 0, 40, 70, 1200, 42, 21, 6040, 10, 10},
    // The first formula up to 999: no first draw taken off.
    {"JustBelowALargeBusiness", 9, 111, 1, 0, 0, 0, 0, 0, 50, 30, 999, 39, 19, 5045, 45, 45},
    {"ALargeBusiness", 10, 100, 1, 0, 0, 0, 0, 0, 50, 30, 1000, -10, -5, 5050, 50, 50},
    // A loss halves toward zero.
    {"LargestLoss", 1, 1000, 1, 0, 0, 0, 0, 0, 99, 0, 1000, -89, -44, 5099, 5, 5},
    {"SmallBusinessEarnsTheDrawAndBonuses", 1, 50, 1, 5, 3, 0, 0, 0, 12, 77, 50, 85, 42, 262, 5, 5},
    {"PopularityStopsAtAHundred", 1, 10, 1, 0, 0, 4950, 0, 0, 0, 9, 10, 9, 4, 5000, 100, 5},
    {"PopularityMayFallBelowZero", 1, 10, 1, 0, 0, 0, -20, 0, 0, 9, 10, 9, 4, 50, -15, 5},
    {"Bonuses", 2, 600, 31, 100, 50, 1000, 5, 30, 40, 70, 1200, 552, 276, 7040, 16, 40},
    // However large the business, nothing wraps round: each result stops at the end of the range.
    {"HugeBusiness", 50, kMax, kMax, 0, 0, kMax, 0, kMax, 0, 0, kMax, kMax, kMax / 2, kMax, 1, kMax},
    {"HugeLosses", 1, 1, 1, kMin, kMin, kMin, kMin, kMin, 0, 0, 1, kMin, kMin / 2, kMin + 5, kMin, kMin + 5},
};

class TickTest : public StatisticsTest, public ::testing::WithParamInterface<Case> {};

TEST_P(TickTest, ResultsOfOneTick) {
    const Case& c = GetParam();
    s.effektrab = c.effektrab;
    s.dopolprib = c.dopolprib;
    s.dopolprib2 = c.dopolprib2;
    s.dopolklients = c.dopolklients;
    s.dopolpopul = c.dopolpopul;
    s.dopolvakan = c.dopolvakan;
    business(c.companies, c.workers);
    // Guards the setup: a wrong worker count would make the figures below fail for a misleading
    // reason.
    ASSERT_EQ(s.kolrab, c.workers);
    tick(c.ran1, c.ran2);
    EXPECT_EQ(s.ran1, c.ran1);
    EXPECT_EQ(s.ran2, c.ran2);
    EXPECT_EQ(s.obchprib, c.obchprib);
    EXPECT_EQ(s.pribyl, c.pribyl);
    EXPECT_EQ(s.rasxody, c.rasxody);
    EXPECT_EQ(s.klients, c.klients);
    EXPECT_EQ(s.populiarnost, c.populiarnost);
    EXPECT_EQ(s.vakansii, c.vakansii);
}

// The row names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, TickTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StatisticsTest, LabelsOfTheWorkedExample) {
    // The wage label shows this stored value as it stands; the tick does not work it out from the
    // workers.
    s.stoimesiac = 345;
    business(2, 600);
    EXPECT_EQ(text("Form26.Label5"), "Прибыль:");  // nothing shown before the first tick
    tick(40, 70);
    EXPECT_EQ(text("Form26.Label4"), "Количество компаний: 2");
    EXPECT_EQ(text("Form26.Label5"), "Прибыль: 42");
    // Workers counted, then vacancies.
    EXPECT_EQ(text("Form26.Label6"), "Работники: 600/10");
    EXPECT_EQ(text("Form26.Label7"), "Клиенты: 6040");
    EXPECT_EQ(text("Form26.Label8"), "Расходы: 21");
    EXPECT_EQ(text("Form26.Label9"), "Расходы на зарплату: 345");
    EXPECT_EQ(text("Form26.Label10"), "Популярность: 10%");
    EXPECT_EQ(text("Form26.Label12"), "Эффективность работников: 1%");
    EXPECT_EQ(text("Form26.Label11"), "Налоги на прибыль составляют 13%");
}

// The profit minus the expenses reaches the money with each game day; the profit also builds up the base of
// the monthly tax.
TEST_F(StatisticsTest, TheDayTickEarnsTheResult) {
    business(2, 600);
    tick(40, 70);
    // Otherwise the same stretch of time would also run a statistics tick, which would replace the
    // result of 42 and 21 with one from new draws.
    el("Form26.Timer1").disable();
    s.d = 0;
    // With no wage, the money changes by the business result alone.
    s.zarplata = 0;
    s.allprib = 0;
    advance(kTick);
    // 42 - 21 = 21 goes to the money, while the tax base takes the full profit of 42.
    EXPECT_EQ(s.d, 21);
    EXPECT_EQ(s.allprib, 42);
}

// Workers hired count only once the statistics screen has been opened again.
TEST_F(StatisticsTest, WorkersCountFromTheNextOpeningOnly) {
    random.ranges.clear();
    advance(kTick);  // the first hire was never counted
    EXPECT_TRUE(random.ranges.empty());
    EXPECT_EQ(s.provform26timer1, 1);
    EXPECT_EQ(s.pribyl, 0);
    EXPECT_EQ(text("Form26.Label5"), "Прибыль:");

    countWorkers();
    EXPECT_EQ(s.kolrab, 1);
    // These two are on the staff at once, but the next tick still uses the stored count of 1.
    hireSellers(2);
    tick(0, 0);
    EXPECT_EQ(text("Form26.Label6"), "Работники: 1/5");
    countWorkers();
    tick(0, 0);
    EXPECT_EQ(text("Form26.Label6"), "Работники: 3/5");
}

TEST_F(StatisticsTest, EveryOpeningListsEachCompanyOnce) {
    foundKiosks(2, "Вторая");
    countWorkers();
    countWorkers();
    // Two openings give three entries, one per kiosk, so the list is rebuilt and not added to.
    EXPECT_EQ(el("Form26.ListBox1").items(), (std::vector<std::string>{"Первая", "Вторая", "Вторая"}));
    EXPECT_EQ(s.oziststati, 3);
    // Fills all 18 worker places with different numbers; leaving any of them out would lower the
    // sum 1 + 2 + ... + 18 = 171.
    for (std::int64_t w = 1; w <= 18; ++w) {
        s.rabozie[w] = w;
    }
    countWorkers();
    EXPECT_EQ(s.kolrab, 171);
}

// The day timer stands still while another screen is open, but the statistics timer goes on and
// produces new figures.
TEST_F(StatisticsTest, TheEconomyRunsWhileOtherScreensAreShown) {
    business(2, 600);
    openFromMain("Image5", "Form4");
    tick(40, 70);
    EXPECT_EQ(s.pribyl, 42);
    EXPECT_FALSE(el("Form1.Timer1").enabled());
}

TEST_F(StatisticsTest, BackShowsTheMoneyAndStartsTheDays) {
    // Set directly, past the money label, so the label checked at the end is right only if going
    // back refreshes it.
    s.d = 777;
    openFromMain("Image7", "Form26");
    EXPECT_FALSE(el("Form1.Timer1").enabled());
    // The label and the image act as one button: hovering over the label changes the image's
    // picture.
    ASSERT_TRUE(game.hover(el("Form26.Label2")));
    EXPECT_EQ(el("Form26.Image1").picture(), testing::kHoverPicture);
    ASSERT_TRUE(game.click(el("Form26.Label2")));
    EXPECT_TRUE(win("Form1").visible());
    EXPECT_FALSE(win("Form26").visible());
    EXPECT_TRUE(el("Form1.Timer1").enabled());
    EXPECT_EQ(text("Form1.Label4"), "Деньги: 777$");
}

}  // namespace
}  // namespace zorb
