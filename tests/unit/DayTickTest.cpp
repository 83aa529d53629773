/*
 * Runs the game's day timer without windows and compares the game state and the main screen's
 * labels with results worked out by hand. A test sets fields of `s` after a new game, lets days()
 * or advance() fire the timer, then reads `s`, the label texts and the recorded messages. The
 * expected numbers depend on the order inside one tick: victory is judged on the values from
 * before the tick, and the wage is added before the money line is written and the company's profit
 * and costs after it. A tick that completes a month also takes the monthly charges and shows the
 * money left after them. Tests that loop over cases keep one game running, so each pass sets again
 * what the previous one changed.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "GameFixture.h"

namespace zorb {
namespace {

using testing::GameTest;
using testing::kDay;

using testing::kMax;
using testing::kMin;

// Indexed by `s.mesiac`, which counts months from 0.
constexpr std::array<const char*, 12> kMonthNames{"январь", "февраль", "март",     "апрель",  "май",    "июнь",
                                                  "июль",   "август",  "сентябрь", "октябрь", "ноябрь", "декабрь"};
// February has 28 days even in 2000. The table adds up to 365, so tick 365 closes the first year
// and tick 366 is the first day of the next.
constexpr std::array<int, 12> kMonthDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// Index 0 stands for the day before the first tick. That tick moves on to index 1, so a new game's
// first shown weekday is Tuesday.
constexpr std::array<const char*, 7> kWeekdays{"Понедельник", "Вторник", "Среда",      "Четверг",
                                               "Пятница",     "Суббота", "Воскресенье"};
constexpr const char* kVictory = "Поздравляю, вы победили!!! Игра продолжится, пока вы сами не захотите выйти";
// Monthly fees of the courses that count days down, by course number.
constexpr std::array<int, 11> kCourseFees{100, 300, 200, 225, 115, 150, 25, 50, 75, 75, 90};

// A fresh game holds 500$, a wage of 1$ a day, month 0 of the year 2000 and no victory variant.
// Tests that need round sums set the wage to 0 first, otherwise each tick adds its dollar.
class DayTickTest : public GameTest {
protected:
    void SetUp() override { startNewGame(); }

    // Puts the calendar on the last day before the end of month `m`.
    void lastDayOf(int m) {
        // A month closes on the tick that brings `s.day` up to the month's length. For May, m = 4
        // gives 31 - 1 = 30, so one more tick makes 31, puts the day back to 0 and the month to 5.
        // `m` must lie in 0 .. 11 because it indexes the table.
        s.mesiac = m;
        s.day = kMonthDays[m] - 1;
    }
};

// The 501$ are the starting 500$ plus one day's wage of 1$, and the money line already includes
// it. No message may appear on an ordinary day.
TEST_F(DayTickTest, FirstDayOfANewGame) {
    days(1);
    EXPECT_EQ(text("Form1.Label5"), "День: 1");
    EXPECT_EQ(text("Form1.Label24"), "День недели: Вторник");
    EXPECT_EQ(text("Form1.Label26"), "Месяц: январь");
    EXPECT_EQ(text("Form1.Label28"), "Год: 2000");
    EXPECT_EQ(text("Form1.Label4"), "Деньги: 501$");
    EXPECT_EQ(text("Form1.Label3"), "Опыт: 0");
    EXPECT_EQ(s.d, 501);
    EXPECT_EQ(s.day, 1);
    EXPECT_EQ(s.p, "1");
    EXPECT_EQ(s.god1, "2000");
    EXPECT_EQ(s.s, 1);
    EXPECT_EQ(s.poslerefresh, 1);
    EXPECT_TRUE(dialogs.messages.empty());
}

// Walks a year and a day tick by tick against a calendar kept by the test.
TEST_F(DayTickTest, CalendarLabelsOverAYearAndADay) {
    // advance() leaves the mood timer alone, unlike days(), so it is stopped here; 366 days of
    // falling mood could lose the game.
    el("Form1.Timer2").disable();
    int month = 0, dayOfMonth = 0, year = 2000, weekday = 0;
    for (int tick = 1; tick <= 366; ++tick) {
        advance(kDay);
        weekday = (weekday + 1) % 7;
        ++dayOfMonth;
        std::string monthShown = kMonthNames[month];
        int dayShown = dayOfMonth;
        // The tick that completes a month shows day 0, not the month's length. Tick 31 therefore
        // reads day 0 of February, and tick 32 reads day 1. December differs: tick 365 shows day 0
        // and the year 2001 but still names December.
        if (dayOfMonth == kMonthDays[month]) {
            dayShown = 0;
            dayOfMonth = 0;
            if (month == 11) {
                month = 0;  // January is named only from the next tick
                ++year;
            } else {
                ++month;
                monthShown = kMonthNames[month];
            }
        }
        SCOPED_TRACE("tick " + std::to_string(tick));
        EXPECT_EQ(text("Form1.Label5"), "День: " + std::to_string(dayShown));
        EXPECT_EQ(text("Form1.Label26"), std::string("Месяц: ") + monthShown);
        EXPECT_EQ(text("Form1.Label28"), "Год: " + std::to_string(year));
        EXPECT_EQ(text("Form1.Label24"), std::string("День недели: ") + kWeekdays[weekday]);
        EXPECT_EQ(s.mesiac, month);
        // Sunday is stored as -1 instead of 6, so that adding one on the next tick gives 0,
        // Monday.
        EXPECT_EQ(s.day5, weekday == 6 ? -1 : weekday);
        // The test's calendar and the game's would stay apart after one mismatch, so the first bad
        // tick ends the loop instead of repeating the failure up to 366 times.
        if (HasFailure()) {
            break;
        }
    }
    EXPECT_EQ(s.god, 2001);
    EXPECT_EQ(s.s, 366);
}

// January brings 31 wages of 1$ and then one charge of 100$: 500 + 31 - 100 = 431. The label has
// to show the sum after the charge, so the money line written earlier in the same tick is not
// enough at a month end.
TEST_F(DayTickTest, EndOfJanuaryShowsFebruaryAndRefreshedMoney) {
    s.minusmesiac = 100;
    days(31);
    EXPECT_EQ(text("Form1.Label5"), "День: 0");
    EXPECT_EQ(text("Form1.Label26"), "Месяц: февраль");
    EXPECT_EQ(s.d, 500 + 31 - 100);
    EXPECT_EQ(text("Form1.Label4"), "Деньги: 431$");
}

TEST_F(DayTickTest, WageProfitAndCostsOfOneDay) {
    s.d = 1000;
    s.zarplata = 20;
    s.pribyl = 300;
    s.rasxody = 50;
    s.o = 77;
    days(1);
    // The money line is written after the wage, before the company's profit and costs.
    EXPECT_EQ(text("Form1.Label4"), "Деньги: 1020$");
    EXPECT_EQ(text("Form1.Label3"), "Опыт: 77");
    // 1020 + 300 - 50. The state is 250$ ahead of the label until the money line is written again.
    EXPECT_EQ(s.d, 1270);
}

// Whether `Form1.Image7` is enabled decides if the day's profit joins the running total that
// month-end tax is reckoned from. Both passes start at 10, so the second gives 10 + 250 = 260
// whatever the first left.
TEST_F(DayTickTest, CompanyProfitAddsUpOnlyWhileStatisticsAreOpen) {
    for (bool statistics : {false, true}) {
        SCOPED_TRACE(statistics ? "statistics enabled" : "statistics disabled");
        s.allprib = 10;
        s.pribyl = 250;
        el("Form1.Image7").setEnabled(statistics);
        days(1);
        EXPECT_EQ(s.allprib, statistics ? 260 : 10);
    }
}

// The loss is a flat dollar a day, not a share of the wage: a wage of 50 yields 49, and a wage of
// 0 takes the money from 100 down to 99. Kinds 2 and 3 leave the wage whole.
TEST_F(DayTickTest, AVirusOfTheFirstKindEatsADollarOfTheWage) {
    struct Case {
        int virusKind;
        int wage;
        std::int64_t gain;
    };
    for (const Case& c : {Case{0, 1, 1}, Case{1, 1, 0}, Case{1, 50, 49}, Case{2, 1, 1}, Case{3, 1, 1},
                          Case{1, 0, -1}}) {
        SCOPED_TRACE("virus " + std::to_string(c.virusKind) + ", wage " + std::to_string(c.wage));
        s.virusKind = c.virusKind;
        s.zarplata = c.wage;
        s.d = 100;
        days(1);
        EXPECT_EQ(s.d, 100 + c.gain);
    }
}

// The five inputs stand in the order of the positional initialisers below, so a reordered field
// would silently change every case. A negative `charged` means the month end pays money out.
struct MonthEndCase {
    const char* name;
    std::int64_t allprib, nalogi, minusmesiac, stoimesiac, kredit;
    std::int64_t charged;  // taken from the money at the month end
};
// Test names show the case, not its bytes.
void PrintTo(const MonthEndCase& c, std::ostream* os) {
    *os << c.name;
}

class MonthEndTest : public DayTickTest, public ::testing::WithParamInterface<MonthEndCase> {};

TEST_P(MonthEndTest, ChargesAtTheEndOfTheMonth) {
    const MonthEndCase& c = GetParam();
    // One tick from here closes May. With the wage at 0, whatever the money loses comes from the
    // month-end charges alone.
    lastDayOf(4);
    s.zarplata = 0;
    s.d = 100000;
    s.allprib = c.allprib;
    s.nalogi = c.nalogi;
    s.minusmesiac = c.minusmesiac;
    s.stoimesiac = c.stoimesiac;
    s.kredit = c.kredit;
    days(1);
    EXPECT_EQ(s.d, 100000 - c.charged);
    EXPECT_EQ(text("Form1.Label4"), "Деньги: " + std::to_string(100000 - c.charged) + "$");
    // The taxed profit starts again from 0 each month, even when tax is avoided, while the course
    // and company charges below are standing sums and must survive for the next month end.
    EXPECT_EQ(s.allprib, 0);
    EXPECT_EQ(s.minusmesiac, c.minusmesiac);
    EXPECT_EQ(s.stoimesiac, c.stoimesiac);
    EXPECT_EQ(s.mesiac, 5);
    EXPECT_EQ(s.day, 0);
    // An instalment is counted whenever there is a credit, even one of 99 that pays nothing.
    EXPECT_EQ(s.pogashkredit, c.kredit > 0 ? 1 : 0);
}

// Tax is 13$ for each whole hundred of profit, rounded towards zero: 999 gives 9 * 13 = 117, and
// -250 gives -2 * 13 = -26, which is paid back. A `nalogi` of 1 switches the tax off. An
// instalment is 20$ for each whole hundred of credit, so 10090 pays 100 * 20 = 2000 and 99 pays 0.
// "Everything" adds 12 * 13, 100, 50 and 5 * 20.
INSTANTIATE_TEST_SUITE_P(
    Charges, MonthEndTest,
    ::testing::Values(MonthEndCase{"Nothing", 0, 0, 0, 0, 0, 0},
                      MonthEndCase{"TaxOnWholeHundreds", 999, 0, 0, 0, 0, 117},
                      MonthEndCase{"NoTaxUnderAHundred", 99, 0, 0, 0, 0, 0},
                      MonthEndCase{"TaxOfExactHundreds", 1000, 0, 0, 0, 0, 130},
                      MonthEndCase{"LossGivesTaxBack", -250, 0, 0, 0, 0, -26},
                      MonthEndCase{"SmallLossGivesNothing", -99, 0, 0, 0, 0, 0},
                      MonthEndCase{"TaxesAvoided", 5000, 1, 0, 0, 0, 0},
                      MonthEndCase{"CoursesAndCompanies", 0, 0, 325, 1200, 0, 1525},
                      MonthEndCase{"CreditInstalment", 0, 0, 0, 0, 10090, 2000},
                      MonthEndCase{"SmallCreditPaysNothing", 0, 0, 0, 0, 99, 0},
                      MonthEndCase{"Everything", 1234, 0, 100, 50, 500, 156 + 100 + 50 + 100}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DayTickTest, ACreditTakenInAprilIsRepaidByTheEndOfAugust) {
    s.mesiac = 3;
    s.day = 0;
    s.zarplata = 0;
    s.d = 100000;
    s.kredit = 10090;
    // Day counts from the start of April to the end of each month up to August: 30, 61, 91, 122
    // and 153.
    const int monthEnds[] = {30, 30 + 31, 30 + 31 + 30, 30 + 31 + 30 + 31, 30 + 31 + 30 + 31 + 31};
    int done = 0;
    for (int instalment = 1; instalment <= 5; ++instalment) {
        SCOPED_TRACE("instalment " + std::to_string(instalment));
        // Stops one day short of the month end to show that nothing is taken early. For the second
        // instalment this runs 61 - 30 - 1 = 30 days, and the single day after it brings the
        // charge.
        days(monthEnds[instalment - 1] - done - 1);
        EXPECT_EQ(s.d, 100000 - (instalment - 1) * 2000);
        days(1);
        done = monthEnds[instalment - 1];
        EXPECT_EQ(s.d, 100000 - instalment * 2000);
        // The credit field keeps the full sum while it is being repaid, since each instalment is
        // worked out from it. The fifth payment sets both the credit and the instalment counter to
        // 0, although 5 * 2000 is 10000 and not 10090.
        EXPECT_EQ(s.kredit, instalment < 5 ? 10090 : 0);
        EXPECT_EQ(s.pogashkredit, instalment < 5 ? instalment : 0);
    }
    EXPECT_EQ(s.mesiac, 8);
    days(30);  // September ends without a charge
    EXPECT_EQ(s.mesiac, 9);
    EXPECT_EQ(s.d, 90000);
}

// The year and `s.mesiac` move on the closing tick, but the month label lags by one tick, so
// December is still named beside the new year 2004.
TEST_F(DayTickTest, DecemberEndStartsANewYear) {
    lastDayOf(11);
    s.god = 2003;
    days(1);
    EXPECT_EQ(s.god, 2004);
    EXPECT_EQ(s.mesiac, 0);
    EXPECT_EQ(text("Form1.Label28"), "Год: 2004");
    EXPECT_EQ(text("Form1.Label26"), "Месяц: декабрь");
    days(1);
    EXPECT_EQ(text("Form1.Label26"), "Месяц: январь");
    EXPECT_EQ(text("Form1.Label5"), "День: 1");
}

// Course i counts i days down, so exactly one course completes on each of the first eleven days.
TEST_F(DayTickTest, ACompletedCourseStopsItsMonthlyFee) {
    s.minusmesiac = 5000;
    for (int i = 1; i <= 11; ++i) {
        // A disabled picture is what marks a course as taken; without this the counters would
        // stand still.
        el("Form34.Image" + std::to_string(i)).disable();
        s.koldnei[i] = i;
    }
    std::int64_t expected = 5000;
    // Two days more than there are courses, to show that finished counters stay at 0 and no fee is
    // taken off twice. The fees sum to 1405, so the total settles at 3595.
    for (int day = 1; day <= 13; ++day) {
        days(1);
        if (day <= 11) {
            expected -= kCourseFees[day - 1];
        }
        SCOPED_TRACE("day " + std::to_string(day));
        EXPECT_EQ(s.minusmesiac, expected);
        for (int i = 1; i <= 11; ++i) {
            EXPECT_EQ(s.koldnei[i], std::max(0, i - day)) << "course " << i;
        }
    }
}

// Counters 2 and 7 hold days, but their pictures are still enabled, so three ticks must change
// neither them nor the fees.
TEST_F(DayTickTest, CoursesNotEnrolledDoNotCountDown) {
    s.minusmesiac = 1000;
    s.koldnei[2] = 1;
    s.koldnei[7] = 3;
    el("Form34.Image12").disable();  // the gym never ends
    days(3);
    EXPECT_EQ(s.koldnei[2], 1);
    EXPECT_EQ(s.koldnei[7], 3);
    EXPECT_EQ(s.minusmesiac, 1000);
}

TEST_F(DayTickTest, ProjectDevelopmentAdvancesAndFinishes) {
    Window& dev = win("Form15");
    // The day tick advances development while this line is visible, and hides it on finishing.
    // Visibility thus serves as the running flag, and a test must show the line before each
    // project.
    dev["Label10"].show();
    for (const char* name : {"ListBox1", "ListBox2", "ListBox3", "ListBox4", "Image2", "Label6"}) {
        dev[name].disable();
    }
    const int top7 = dev["Label7"].rect().top, top8 = dev["Label8"].rect().top, top9 = dev["Label9"].rect().top;
    const int left7 = dev["Label7"].rect().left;
    s.opisraz = 7;
    s.denraz = 3;
    // Fourteen days at 7% reach 98%, still unfinished. The fifteenth makes 105%, which counts as
    // done.
    for (int day = 1; day <= 14; ++day) {
        days(1);
        SCOPED_TRACE("day " + std::to_string(day));
        EXPECT_EQ(s.procentraz, 7 * day);
        EXPECT_EQ(dev["Label10"].text(), "Процент готовности разработки: " + std::to_string(7 * day) + " %");
        EXPECT_TRUE(dev["Label10"].visible());
    }
    EXPECT_TRUE(dialogs.messages.empty());
    days(1);
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Вы разработали проект. Теперь вы можете продать его в интернете"});
    EXPECT_EQ(s.procentraz, 0);
    EXPECT_EQ(s.opisraz, 0);
    EXPECT_EQ(s.denraz, 0);
    EXPECT_EQ(s.onpeut, 1);
    EXPECT_FALSE(dev["Label10"].visible());
    // The hidden line keeps the last percentage, uncapped, while `s.procentraz` is already back at
    // 0.
    EXPECT_EQ(dev["Label10"].text(), "Процент готовности разработки: 105 %");
    for (const char* name : {"ListBox1", "ListBox2", "ListBox3", "ListBox4", "Image2", "Label6"}) {
        EXPECT_TRUE(dev[name].enabled()) << name;
    }
    EXPECT_EQ(dev["Label7"].rect().top, top7 + 8);
    EXPECT_EQ(dev["Label8"].rect().top, top8 + 8);
    EXPECT_EQ(dev["Label9"].rect().top, top9 + 8);
    EXPECT_EQ(dev["Label7"].rect().left, left7);
    // Nothing more once the progress line is hidden.
    s.opisraz = 50;
    days(3);
    EXPECT_EQ(s.procentraz, 0);
    EXPECT_EQ(dialogs.messages.size(), 1u);
}

TEST_F(DayTickTest, DevelopmentFinishesOnTheDayItReachesAHundredPercent) {
    struct Case {
        int perDay;
        int finishingDay;
    };
    // The finishing day is 100 divided by the daily share, rounded up: 34 gives 102 on day 3, but
    // 33 gives 99 on day 3 and needs a fourth. A share above 100 finishes on the first day.
    for (const Case& c : {Case{25, 4}, Case{100, 1}, Case{34, 3}, Case{33, 4}, Case{150, 1}}) {
        SCOPED_TRACE("per day " + std::to_string(c.perDay));
        dialogs.messages.clear();
        win("Form15")["Label10"].show();
        s.opisraz = c.perDay;
        days(c.finishingDay - 1);
        EXPECT_TRUE(dialogs.messages.empty());
        EXPECT_EQ(s.procentraz, c.perDay * (c.finishingDay - 1));
        days(1);
        EXPECT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(s.procentraz, 0);
        EXPECT_FALSE(win("Form15")["Label10"].visible());
    }
}

// `variant` picks the one goal that counts: 1 is profit, 2 experience against the target in
// `ytuyg`, 3 money, 4 visitors. 0 means no goal.
struct VictoryCase {
    const char* name;
    int variant;
    std::int64_t pribyl, o, ytuyg, d, hosts;
    bool wins;
};
// Test names show the case, not its bytes.
void PrintTo(const VictoryCase& c, std::ostream* os) {
    *os << c.name;
}

class VictoryTest : public DayTickTest, public ::testing::WithParamInterface<VictoryCase> {};

TEST_P(VictoryTest, VictoryIsCheckedBeforeTheDayChangesAnything) {
    const VictoryCase& c = GetParam();
    s.variantofvictory = c.variant;
    s.pribyl = c.pribyl;
    s.o = c.o;
    s.ytuyg = c.ytuyg;
    s.d = c.d;
    s.hosts = c.hosts;
    days(1);
    EXPECT_EQ(s.pobeda, c.wins ? 1 : 0);
    EXPECT_EQ(dialogs.messages, c.wins ? std::vector<std::string>{kVictory} : std::vector<std::string>{});
    // Announced once per game.
    days(3);
    // Three further ticks with the goal still met must add no second message, and the short cases
    // must stay silent too.
    EXPECT_EQ(dialogs.messages.size(), c.wins ? 1u : 0u);
}

// Cases one unit below a goal fix the comparison as "at least". The last two put values far beyond
// the goals of other variants to show that they are ignored.
INSTANTIATE_TEST_SUITE_P(
    Variants, VictoryTest,
    ::testing::Values(VictoryCase{"ProfitReached", 1, 10000, 0, 0, 0, 0, true},
                      VictoryCase{"ProfitShort", 1, 9999, 0, 0, 0, 0, false},
                      VictoryCase{"ExperienceReached", 2, 0, 60000, 60000, 0, 0, true},
                      VictoryCase{"ExperienceShort", 2, 0, 59999, 60000, 0, 0, false},
                      VictoryCase{"ZeroTargetWinsAtOnce", 2, 0, 0, 0, 500, 0, true},
                      VictoryCase{"MoneyReached", 3, 0, 0, 0, 1000000, 0, true},
                      VictoryCase{"VisitorsReached", 4, 0, 0, 0, 0, 1000000, true},
                      VictoryCase{"VisitorsShort", 4, 0, 0, 0, 0, 999999, false},
                      VictoryCase{"OtherVariantsGoalsDoNotCount", 4, 20000, 90000, 0, 2000000, 0, false},
                      VictoryCase{"NoVariantChosen", 0, 20000, 90000, 0, 2000000, 2000000, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The first tick still sees 999999, then adds the 1$ wage. The million is therefore noticed one
// tick later.
TEST_F(DayTickTest, MoneyReachedDuringADayWinsOnTheNextOne) {
    s.variantofvictory = 3;
    s.d = 999999;
    days(1);
    EXPECT_EQ(s.d, 1000000);
    EXPECT_EQ(s.pobeda, 0);
    EXPECT_TRUE(dialogs.messages.empty());
    days(1);
    EXPECT_EQ(s.pobeda, 1);
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{kVictory});
}

TEST_F(DayTickTest, VictoryIsNotAnnouncedAgainAfterFallingBackAndReturning) {
    s.variantofvictory = 3;
    s.d = 2000000;
    days(1);
    s.d = 10;
    days(1);
    s.d = 2000000;
    days(2);
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{kVictory});
}

struct OverflowCase {
    std::int64_t d, zarplata, pribyl, rasxody;
    std::int64_t expected;
};

// The sum is clamped at either end, not wrapped. From 0, a profit of kMax with costs of kMin would
// give 2^32 - 1, so it stops at kMax. The last case must return exactly 5: two extreme values
// cancel, and clamping between them in the wrong order would lose the 5.
TEST_F(DayTickTest, MoneyStopsAtTheEndsOfTheRange) {
    for (const OverflowCase& c : {OverflowCase{kMax, 1, 0, 0, kMax}, OverflowCase{kMax - 1, 5, 0, 0, kMax},
                                  OverflowCase{kMax, 1, kMax, kMin, kMax}, OverflowCase{0, 0, kMax, kMin, kMax},
                                  OverflowCase{kMin, 0, 0, 1, kMin}, OverflowCase{0, 0, kMin, kMax, kMin},
                                  OverflowCase{5, 0, kMin, kMin, 5}}) {
        SCOPED_TRACE(::testing::Message() << "d " << c.d << " wage " << c.zarplata << " profit " << c.pribyl
                                          << " costs " << c.rasxody);
        s.d = c.d;
        s.zarplata = c.zarplata;
        s.pribyl = c.pribyl;
        s.rasxody = c.rasxody;
        days(1);
        EXPECT_EQ(s.d, c.expected);
    }
}

TEST_F(DayTickTest, CountersAndChargesStopAtTheEndsOfTheRange) {
    s.s = kMax;
    s.poslerefresh = kMax;
    // Only 10$ above the lowest value, so a monthly charge of kMax has to stop at kMin instead of
    // wrapping round to a positive sum.
    s.d = kMin + 10;
    s.zarplata = 0;
    s.minusmesiac = kMax;
    lastDayOf(0);
    days(1);
    EXPECT_EQ(s.s, kMax);
    EXPECT_EQ(s.poslerefresh, kMax);
    EXPECT_EQ(s.d, kMin);
    EXPECT_EQ(text("Form1.Label4"), "Деньги: " + std::to_string(kMin) + "$");
}

}  // namespace
}  // namespace zorb
