#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "core/StatusLine.h"

namespace zorb {
namespace {

using testing::GameTest;
using testing::kDay;

using testing::kMax;
using testing::kMin;

TEST(StatusLine, ShowsMoneyMoodExperienceAndTheDate) {
    struct Case {
        std::int64_t money, mood, experience, day, month, year;
        const char* line;
    };
    const Case cases[] = {
        {500, 100, 0, 0, 0, 2000, "Деньги: 500$   Настроение: 100%   Опыт: 0   День 0, январь 2000"},
        {-300, 7, 125, 17, 4, 2003, "Деньги: -300$   Настроение: 7%   Опыт: 125   День 17, май 2003"},
        {kMax, 0, kMax, 31, 11, 2001,
         "Деньги: 2147483647$   Настроение: 0%   Опыт: 2147483647   День 31, декабрь 2001"},
        // A saved game's month out of the calendar: the nearest month there is.
        {kMin, 50, 1, 3, 40, 1999, "Деньги: -2147483648$   Настроение: 50%   Опыт: 1   День 3, декабрь 1999"},
        {1, 50, 1, 3, -7, 1999, "Деньги: 1$   Настроение: 50%   Опыт: 1   День 3, январь 1999"},
    };
    for (const Case& c : cases) {
        GameState s;
        s.d = c.money;
        s.l = c.mood;
        s.o = c.experience;
        s.day = c.day;
        s.mesiac = c.month;
        s.god = c.year;
        EXPECT_EQ(status::activityLine(s), c.line);
    }
}

TEST(StatusLine, CountsTheSecondsLeftOnlyWhileTheMoodIsZero) {
    struct Case {
        std::int64_t mood, secondsAtZero;
        const char* warning;
    };
    const Case cases[] = {
        {0, 0, "До проигрыша: 30 с"},  {0, 13, "До проигрыша: 17 с"}, {0, 29, "До проигрыша: 1 с"},
        {0, 30, "До проигрыша: 1 с"},  {0, kMax, "До проигрыша: 1 с"}, {0, kMin, "До проигрыша: 30 с"},
        {1, 13, ""},                   {100, 0, ""},                   {-1, 5, ""},
    };
    for (const Case& c : cases) {
        GameState s;
        s.l = c.mood;
        s.l1 = c.secondsAtZero;
        EXPECT_EQ(status::loseCountdown(s), c.warning) << c.mood << " " << c.secondsAtZero;
    }
}

// The countdown as the game runs it: the seconds go down with the lose countdown's ticks, the game is lost as
// the last second runs out.
TEST_F(GameTest, TheStatusCountdownFollowsTheLoseCountdown) {
    startNewGame();
    s.l = 1;
    advance(4000);  // the mood tick takes the last point and starts the countdown
    ASSERT_EQ(s.l, 0);
    EXPECT_EQ(status::loseCountdown(s), "До проигрыша: 30 с");
    std::vector<std::string> seen;
    for (int second = 0; second < 3; ++second) {
        advance(1000);
        seen.push_back(status::loseCountdown(s));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"До проигрыша: 29 с", "До проигрыша: 28 с", "До проигрыша: 27 с"}));
    advance(27 * 1000);
    EXPECT_TRUE(game.ended());
    EXPECT_EQ(lastMessage(), "Вы проиграли");
}

// The desktop's autosave runs once a month has ended, after its charges and with the whole day done.
TEST_F(GameTest, TheMonthEndHookRunsAfterTheChargesOfTheDayThatEndsAMonth) {
    startNewGame();
    struct Seen {
        std::int64_t money, day, month, year;
        std::string yearLabel, monthLabel;
    };
    std::vector<Seen> seen;
    game.onMonthEnd = [&] {
        seen.push_back({s.d, s.day, s.mesiac, s.god, text("Form1.Label28"), text("Form1.Label26")});
    };
    s.minusmesiac = 40;
    s.mesiac = 11;
    s.day = 29;
    days(1);
    EXPECT_TRUE(seen.empty());
    const std::int64_t before = s.d;
    days(1);
    ASSERT_EQ(seen.size(), 1U);
    EXPECT_EQ(seen[0].money, before + 1 - 40);  // the day's wage, then the month's charges
    EXPECT_EQ(seen[0].day, 0);
    EXPECT_EQ(seen[0].month, 0);
    EXPECT_EQ(seen[0].year, 2001);
    EXPECT_EQ(seen[0].yearLabel, "Год: 2001");
    EXPECT_EQ(seen[0].monthLabel, "Месяц: декабрь");
    days(30);
    EXPECT_EQ(seen.size(), 1U);
    days(1);
    EXPECT_EQ(seen.size(), 2U);
}

}  // namespace
}  // namespace zorb
