/*
 * Plays the level screen Form29 in simulated time and checks which levels it offers, what each
 * choice changes and how the button groups move. The usual path is reach(), which sets s.o and
 * lets a second pass so that levelReached is marked, then open(), then a status and a bonus, each
 * followed by a wait for its slide. proverkayrovnia holds the next level to offer and moves on as
 * soon as one is offered. A level can be tested alone by setting that number first, since lower
 * pending levels would otherwise come before it.
 */
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "GameFixture.h"

namespace zorb {
namespace {

using testing::GameTest;
using testing::kDay;

struct LevelCase {
    int level;
    int threshold;
    std::array<const char*, 5> statuses;
    int mood;
    int money;
    int visitors;
    int profit;
};

void PrintTo(const LevelCase& c, std::ostream* os) {
    *os << "level " << c.level << " from " << c.threshold;
}

// Ordered by level, since a test reads level n at index n - 1. Thresholds are inclusive: 2500
// already reaches level 4, 2499 does not.
constexpr std::array<LevelCase, 10> kLevelCases{{
    {1, 100, {"Ламер", "Профан", "Новичок", "Чайник", "Начинающий"}, 3, 25, 5, 1},
    {2, 500, {"Опытный", "Разбирающийся", "Понимающий", "Пытающийся", "Старающийся"}, 5, 50, 10, 2},
    {3, 1250,
     {"Программист-недоучка", "Web-мастер-недоучка", "Специалист по \"железу\"-недоучка", "Администратор-недоучка",
      "Инициативный"},
     10, 100, 15, 3},
    {4, 2500,
     {"Начинающий программист", "Начинающий web-мастер", "Начинающий специалист по \"железу\"",
      "Начинающий администратор", "Предприимчивый"},
     15, 150, 25, 4},
    {5, 5000,
     {"Программист", "Web-мастер", "Специалист по \"железу\"", "Администратор", "Индивидуальный предприниматель"},
     20, 200, 35, 5},
    {6, 7500,
     {"Опытный программист", "Опытный web-мастер", "Опытный специалист по \"железу\"", "Опытный администратор",
      "Частный предприниматель"},
     30, 250, 40, 6},
    {7, 10000,
     {"Продвинутый программист", "Продвинутый web-мастер", "Продвинутый специалист по \"железу\"",
      "Продвинутый администратор", "Бизнесмен"},
     40, 300, 50, 7},
    {8, 12500,
     {"Программист мирового уровня", "Web-мастер мирового уровня", "Специалист по \"железу\" мирового уровня",
      "Администратор мирового уровня", "Президент корпорации"},
     50, 400, 60, 8},
    {9, 25000,
     {"Программист-легенда", "Web-мастер-легенда", "Специалист по \"железу\"-легенда", "Администратор-легенда",
      "Зам. министра экономики"},
     75, 500, 75, 9},
    {10, 50000,
     {"Матвей Горностаев", "Ярослава Кленова", "Президент Intel", "Всеволод Бересклетов", "Министр экономики"}, 100,
     1000, 100, 10},
}};

// The status buttons top to bottom, and the bonus buttons.
constexpr std::array<const char*, 5> kStatusImages{"Image2", "Image3", "Image4", "Image5", "Image6"};
constexpr std::array<const char*, 5> kStatusLabels{"Label5", "Label6", "Label7", "Label8", "Label9"};
// Captions act as their pictures do: Label14 goes with Image10, Label11 with Image7 and Label12
// with Image8.
constexpr const char* kMoodBonus = "Image9";
constexpr const char* kVisitors = "Image10";
constexpr const char* kMoney = "Image7";
constexpr const char* kProfit = "Image8";

// Long enough for any slide: the statuses out and the bonuses in take 250 ticks of 1 ms together.
constexpr std::int64_t kSettle = 400;

struct Place {
    const char* element;
    int left;
    int top;
};

// Where the groups start, outside the client area of 704 x 439.
constexpr std::array<Place, 12> kStatusGroupHidden{{
    {"Label3", 704, 8},    {"Label4", 776, 32},   {"Image2", 784, 56},  {"Label5", 792, 70},
    {"Image3", 784, 104},  {"Label6", 792, 118},  {"Image4", 784, 152}, {"Label7", 792, 166},
    {"Image5", 784, 200},  {"Label8", 792, 214},  {"Image6", 784, 248}, {"Label9", 792, 262},
}};
// Rising by 168 brings this group into view: Label10 goes from 440 to 272 and Label12 from 562 to
// 394.
constexpr std::array<Place, 9> kBonusGroupHidden{{
    {"Label10", 128, 440}, {"Image9", 16, 464}, {"Label13", 64, 490},  {"Image10", 192, 464}, {"Label14", 240, 490},
    {"Image7", 16, 536},   {"Label11", 72, 562}, {"Image8", 192, 536}, {"Label12", 248, 562},
}};

class LevelsTest : public GameTest {
protected:
    void SetUp() override { startNewGame(); }

    Element& f29(const std::string& name) { return el("Form29." + name); }

    // The experience, and the second that lets the level check see it.
    void reach(int experience) {
        // The check runs once a second, so a shorter wait could leave levelReached unchanged; 999
        // ms is shown below to be too short.
        s.o = experience;
        advance(1000);
    }
    void open() {
        ASSERT_TRUE(game.click(el("Form1.Image17")));
        ASSERT_TRUE(win("Form29").visible());
        // Without this wait the window may still be locked by the slide, and clicks on it would be
        // refused.
        advance(kSettle);
    }
    void choose(const std::string& element) {
        ASSERT_TRUE(game.click(f29(element)));
        advance(kSettle);
    }
    // One whole level: a status, then a bonus.
    void grant(const char* status, const char* bonus) {
        // The order is fixed: the bonus buttons are enabled only after a status has been chosen
        // and its group has left.
        choose(status);
        choose(bonus);
    }
    void expectAt(const Place& place, int dx, int dy) {
        EXPECT_EQ(f29(place.element).rect().left, place.left + dx) << place.element;
        EXPECT_EQ(f29(place.element).rect().top, place.top + dy) << place.element;
    }
    // Statuses move sideways only: 0 is hidden, -328 is fully in, which puts Image2 at 456.
    void expectStatuses(int dx) {
        for (const Place& place : kStatusGroupHidden) {
            expectAt(place, dx, 0);
        }
    }
    void expectBonuses(int dy) {
        for (const Place& place : kBonusGroupHidden) {
            expectAt(place, 0, dy);
        }
    }
    // One picture and one caption from opposite ends stand for the whole group.
    bool statusesUsable() { return f29("Image2").enabled() && f29("Label9").enabled(); }
    bool bonusesUsable() { return f29(kMoodBonus).enabled() && f29("Label12").enabled(); }
};

class EveryLevelTest : public LevelsTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(EveryLevelTest, OfferedFromItsThresholdWithItsStatusesAndBonuses) {
    const LevelCase& c = GetParam();
    // Starts the search at this level. At 50000 the nine lower levels are reached as well and
    // would be offered first.
    s.proverkayrovnia = c.level;
    reach(c.threshold - 1);
    EXPECT_EQ(s.levelReached[c.level], 0);
    open();
    EXPECT_FALSE(statusesUsable());
    // A search that finds nothing leaves the number alone, so the level can still be offered
    // later.
    EXPECT_EQ(s.proverkayrovnia, c.level);
    EXPECT_EQ(f29("Label5").text(), "");
    ASSERT_TRUE(game.click(f29("Image1")));

    reach(c.threshold);
    EXPECT_EQ(s.levelReached[c.level], 1);
    open();
    EXPECT_TRUE(statusesUsable());
    // The number advances when the level is offered, before a status or a bonus is picked.
    EXPECT_EQ(s.proverkayrovnia, c.level + 1);
    for (std::size_t i = 0; i < kStatusLabels.size(); ++i) {
        EXPECT_EQ(f29(kStatusLabels[i]).text(), c.statuses[i]);
    }
    // The four bonus values are loaded together with the statuses; the bonus click later applies
    // one of them.
    EXPECT_EQ(s.pribnas, c.mood);
    EXPECT_EQ(s.pribdeng, c.money);
    EXPECT_EQ(s.pribgue, c.visitors);
    EXPECT_EQ(s.pribprib, c.profit);
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevelTest, ::testing::ValuesIn(kLevelCases),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_F(LevelsTest, TheCheckShowsTheExperienceEverySecondAndNeverForgetsALevel) {
    EXPECT_EQ(text("Form29.Label2"), "Текущее количество опыта:");
    s.o = 2600;
    advance(999);
    EXPECT_EQ(text("Form29.Label2"), "Текущее количество опыта:");
    advance(1);
    EXPECT_EQ(text("Form29.Label2"), "Текущее количество опыта: 2600");
    for (int k = 1; k <= 10; ++k) {
        // 2600 lies between 2500 and 5000, so exactly levels 1 to 4 are marked.
        EXPECT_EQ(s.levelReached[k], k <= 4 ? 1 : 0) << k;
    }
    reach(0);
    EXPECT_EQ(text("Form29.Label2"), "Текущее количество опыта: 0");
    EXPECT_EQ(s.levelReached[4], 1);
}

TEST_F(LevelsTest, FivePendingLevelsAreGrantedOneAfterAnother) {
    reach(6000);
    open();
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE(level);
        const LevelCase& c = kLevelCases[level - 1];
        // No return to the main screen is needed: once a bonus is taken, the next reached level is
        // offered by itself.
        ASSERT_TRUE(statusesUsable());
        EXPECT_EQ(f29("Label5").text(), c.statuses[0]);
        // Level n picks row n, so all five rows are used; even levels click captions and odd ones
        // pictures.
        const std::size_t pick = static_cast<std::size_t>(level - 1);
        const bool viaCaption = level % 2 == 0;
        const GameInt money = s.d;
        grant(viaCaption ? kStatusLabels[pick] : kStatusImages[pick], viaCaption ? "Label11" : kMoney);
        EXPECT_EQ(s.status, c.statuses[pick]);
        EXPECT_EQ(text("Form1.Label30"), std::string("Ваш статус: ") + c.statuses[pick]);
        EXPECT_EQ(s.d, money + c.money);
    }
    // 6000 is short of the 7500 for level 6, so the chain ends with 6 as the next level.
    EXPECT_EQ(s.proverkayrovnia, 6);
    EXPECT_FALSE(statusesUsable());
    EXPECT_FALSE(bonusesUsable());
    EXPECT_TRUE(win("Form29").enabled());
    expectStatuses(0);
    expectBonuses(0);
}

TEST_F(LevelsTest, NothingIsOfferedAfterTheTenthLevel) {
    s.proverkayrovnia = 11;
    s.proverkacikla = 7;
    reach(1000000);
    open();
    EXPECT_FALSE(f29("Timer2").enabled());
    EXPECT_TRUE(win("Form29").enabled());
    EXPECT_EQ(s.proverkayrovnia, 11);
    EXPECT_EQ(s.proverkacikla, 7);
    expectStatuses(0);
}

TEST_F(LevelsTest, EachBonusAddsItsLevelsValue) {
    struct Case {
        const char* button;
        GameInt GameState::*value;
        int before;
        int after;
    };
    // Level 1: mood +3, visitors +5, money +25, profit 1. Mood stops at 100.
    for (const Case& c : {Case{kMoodBonus, &GameState::l, 50, 53}, Case{kMoodBonus, &GameState::l, 98, 100},
                          Case{kMoodBonus, &GameState::l, 100, 100}, Case{kVisitors, &GameState::hosts, 40, 45},
                          Case{kMoney, &GameState::d, -30, -5}, Case{kProfit, &GameState::dopolprib2, 7, 1}}) {
        SCOPED_TRACE(::testing::Message() << c.button << " from " << c.before);
        // Winds the number back so that level 1 is offered in each round; its mark in levelReached
        // is still set from the first.
        s.proverkayrovnia = 1;
        reach(100);
        open();
        choose("Image2");
        // Set after the status and right before the bonus click, so the difference comes from the
        // bonus: 98 + 3 is held at 100, -30 + 25 gives -5, and profit replaces 7 by 1 instead of
        // adding.
        s.*c.value = c.before;
        choose(c.button);
        EXPECT_EQ(s.*c.value, c.after);
        ASSERT_TRUE(game.click(f29("Image1")));
    }
}

// Levels 2 to 5 are pending at 6000. Level 2 sets the profit to 2, the money bonuses of 3 and 4
// leave it, and level 5 makes it 5, not 7.
TEST_F(LevelsTest, ProfitReplacesTheEarlierProfitBonus) {
    s.proverkayrovnia = 2;
    reach(6000);
    open();
    grant("Image2", kProfit);
    EXPECT_EQ(s.dopolprib2, 2);
    grant("Image2", kMoney);
    grant("Image2", kMoney);
    grant("Image2", "Label12");
    EXPECT_EQ(s.dopolprib2, 5);
}

TEST_F(LevelsTest, BackInTheMiddleOfAChoiceKeepsItForTheNextVisit) {
    reach(100);
    open();
    ASSERT_TRUE(game.click(f29("Label1")));  // before the status
    advance(kDay);
    EXPECT_EQ(s.day, 1);
    open();
    ASSERT_TRUE(statusesUsable());
    choose("Label8");
    EXPECT_EQ(text("Form1.Label30"), "Ваш статус: Чайник");

    ASSERT_TRUE(game.click(f29("Image1")));  // before the bonus
    EXPECT_TRUE(win("Form1").visible());
    EXPECT_TRUE(el("Form1.Timer1").enabled());
    advance(kDay);
    open();
    EXPECT_TRUE(bonusesUsable());
    expectBonuses(-168);
    s.hosts = 0;
    choose("Label14");
    EXPECT_EQ(s.hosts, 5);
    EXPECT_EQ(s.proverkayrovnia, 2);
}

// A level left waiting is finished before the next one is offered, even when the next threshold was passed
// in between: no level's status or bonus is lost.
TEST_F(LevelsTest, AWaitingChoiceIsFinishedBeforeTheNextLevel) {
    reach(100);
    open();
    ASSERT_TRUE(game.click(f29("Image1")));  // before the status
    reach(600);                              // the second level is reached meanwhile
    open();
    ASSERT_TRUE(statusesUsable());
    EXPECT_EQ(f29("Label8").text(), "Чайник") << "still the first level's statuses";
    EXPECT_EQ(s.pribdeng, 25);
    // Still 2: reopening with a choice waiting does not search again, or level 2 would have been
    // offered and level 1 lost.
    EXPECT_EQ(s.proverkayrovnia, 2);

    choose("Label8");
    ASSERT_TRUE(game.click(f29("Image1")));  // before the bonus
    open();
    ASSERT_TRUE(bonusesUsable());
    EXPECT_EQ(s.proverkayrovnia, 2);
    const GameInt money = s.d;
    choose("Label11");  // "Деньги" of the first level
    EXPECT_EQ(s.d, money + 25);

    // Then the second level comes at once.
    ASSERT_TRUE(statusesUsable());
    EXPECT_EQ(f29("Label5").text(), "Опытный");
    EXPECT_EQ(s.proverkayrovnia, 3);
}

// A saved game from elsewhere may hold any next level; the search starts no lower than the first.
TEST_F(LevelsTest, ANextLevelBelowTheFirstOffersTheFirst) {
    // The next level ends up as 2 and not -6, because the search is raised to level 1 before it
    // counts on.
    s.proverkayrovnia = -7;
    reach(100);
    open();
    EXPECT_TRUE(statusesUsable());
    EXPECT_EQ(f29("Label8").text(), "Чайник");
    EXPECT_EQ(s.proverkayrovnia, 2);
}

TEST_F(LevelsTest, TheGroupsSlideTwoPixelsATickWithTheWindowLocked) {
    expectStatuses(0);
    expectBonuses(0);
    for (const char* element : {"Image2", "Label5", "Image9", "Label13"}) {
        EXPECT_FALSE(f29(element).enabled()) << element;
    }

    reach(100);
    ASSERT_TRUE(game.click(el("Form1.Image17")));
    EXPECT_TRUE(f29("Timer4").enabled());
    // Timer4 does the search in one tick and stops; the slide starts on the tick after.
    advance(1);  // the search
    EXPECT_FALSE(f29("Timer4").enabled());
    EXPECT_FALSE(win("Form29").enabled());
    advance(1);
    expectStatuses(-2);
    // With the step before, 164 ticks at 2 pixels make the full 328.
    advance(163);
    expectStatuses(-328);
    EXPECT_FALSE(win("Form29").enabled()) << "the window unlocks on the tick after the last step";
    // click() returns false on a locked window, so neither a choice nor going back can cut a slide
    // short.
    EXPECT_FALSE(game.click(f29("Image2")));
    EXPECT_FALSE(game.click(f29("Image1")));
    advance(1);
    EXPECT_TRUE(win("Form29").enabled());
    EXPECT_TRUE(statusesUsable());
    EXPECT_FALSE(f29("Timer2").enabled());
    advance(1000);
    expectStatuses(-328);

    ASSERT_TRUE(game.click(f29("Image3")));
    EXPECT_FALSE(win("Form29").enabled());
    EXPECT_FALSE(statusesUsable());
    // 328 pixels back at 2 a tick take 164 ticks, and 168 pixels for the bonuses take 84. One tick
    // more after each slide notices the end and switches on.
    advance(164);
    expectStatuses(0);
    expectBonuses(0);
    advance(1);  // the statuses are home: the bonuses start
    advance(84);
    expectBonuses(-168);
    EXPECT_FALSE(bonusesUsable());
    advance(1);
    EXPECT_TRUE(bonusesUsable());
    EXPECT_TRUE(win("Form29").enabled());

    ASSERT_TRUE(game.click(f29("Image8")));
    EXPECT_FALSE(win("Form29").enabled());
    advance(84);
    expectBonuses(0);
    advance(1);
    EXPECT_TRUE(win("Form29").enabled());
    EXPECT_FALSE(f29("Timer6").enabled());
}

// The bonuses of one level sink while the next level's statuses come in; the window stays locked until
// the statuses have arrived.
TEST_F(LevelsTest, TheNextLevelKeepsTheWindowLockedUntilItsStatusesArrive) {
    reach(500);
    open();
    choose("Image2");
    ASSERT_TRUE(game.click(f29(kMoney)));
    // A point between two ends: the bonuses need 84 steps and a closing tick, while the statuses
    // need 164. At 100 ticks the first slide is over and the second is not.
    advance(100);
    expectBonuses(0);
    EXPECT_FALSE(f29("Timer6").enabled());
    EXPECT_TRUE(f29("Timer2").enabled());
    EXPECT_FALSE(win("Form29").enabled());
    advance(kSettle);
    EXPECT_TRUE(win("Form29").enabled());
    EXPECT_EQ(f29("Label5").text(), "Опытный");
}

}  // namespace
}  // namespace zorb
