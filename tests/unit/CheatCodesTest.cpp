/*
 * Types codes into the hidden entry box on the main screen and checks what they do to the game
 * state. One parameterised test runs each code and each near miss through the same steps: reveal
 * the box, type, press the button, compare. The second group covers repeated use, use during a
 * pause and the upper limit of the sums. The box hides itself after each entry, so it has to be
 * revealed again before the next one.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "GameFixture.h"

namespace zorb {
namespace {

using testing::GameTest;

struct CheatCase {
    const char* name;
    const char* typed;
    const char* message;  // empty: no message
    // Amounts added by the code, not final values; all zero for an entry that must do nothing.
    int money, profit, experience, clients;
    // An absolute value, unlike the amounts before it: one code sets the mood to 100 whatever it
    // was.
    int moodAfter;  // mood is 30 before
};
// Test names show the case, not its bytes.
void PrintTo(const CheatCase& c, std::ostream* os) {
    *os << c.name;
}

class CheatCodeTest : public GameTest, public ::testing::WithParamInterface<CheatCase> {
protected:
    void SetUp() override { startNewGame(); }
};

TEST_P(CheatCodeTest, TheWholeEntryIsCompared) {
    const CheatCase& c = GetParam();
    // Known values, different from a new game's, so that additions show exactly: the money code
    // must end at 1000 + 100000 = 101000.
    s.l = 30;
    s.d = 1000;
    s.o = 5;
    const std::string moneyLine = text("Form1.Label4");
    const std::string experienceLine = text("Form1.Label3");
    const std::string moodLine = text("Form1.Label6");

    // A click on a hidden element reports false and does nothing.
    EXPECT_FALSE(game.click(el("Form1.Button1")));  // hidden until the corner is clicked
    ASSERT_TRUE(game.click(el("Form1.Label58")));
    EXPECT_TRUE(el("Form1.Edit1").visible());
    EXPECT_TRUE(el("Form1.Button1").visible());
    ASSERT_TRUE(game.type(el("Form1.Edit1"), c.typed));
    ASSERT_TRUE(game.click(el("Form1.Button1")));

    if (*c.message) {
        EXPECT_EQ(dialogs.messages, std::vector<std::string>{c.message});
    } else {
        EXPECT_TRUE(dialogs.messages.empty());
    }
    EXPECT_EQ(s.d, 1000 + c.money);
    EXPECT_EQ(s.dopolprib, c.profit);
    EXPECT_EQ(s.o, 5 + c.experience);
    EXPECT_EQ(s.dopolklients, c.clients);
    EXPECT_EQ(s.l, c.moodAfter);
    // The box is emptied and hidden after a wrong code too, without any message.
    EXPECT_EQ(text("Form1.Edit1"), "");
    EXPECT_FALSE(el("Form1.Edit1").visible());
    EXPECT_FALSE(el("Form1.Button1").visible());
    // The status lines wait for the timers.
    EXPECT_EQ(text("Form1.Label4"), moneyLine);
    EXPECT_EQ(text("Form1.Label3"), experienceLine);
    EXPECT_EQ(text("Form1.Label6"), moodLine);
}

// The last seven rows are near misses: case, spaces at either end, a missing last character and a
// doubled code must all fail. The case name becomes part of the test name, so it must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Codes, CheatCodeTest,
    ::testing::Values(
        CheatCase{"Money", "Gold runs deep..", "Доступ получен. На ваш счет переведено 100000$", 100000, 0, 0, 0, 30},
        CheatCase{"Profit", "We own the moon", "Доступ получен. Прибыль вашей компании возросла на 10000$", 0, 10000,
                  0, 0, 30},
        CheatCase{"Experience", "Stone 7:Keeper in Vast Plain", "Доступ получен. Ваш опыт повысился на 50000", 0, 0,
                  50000, 0, 30},
        CheatCase{"Everything", "---One Harvest by JUNE---",
                  "Доступ получен. Ваше настроение поднялось до 100%, на ваш счет переведено 50000$, ваш опыт "
                  "повысился на 10000, клиентов у вашей компании стало на 1000 больше, а прибыль возросла на 5000",
                  50000, 5000, 10000, 1000, 100},
        CheatCase{"OtherCase", "gold runs deep..", "", 0, 0, 0, 0, 30},
        CheatCase{"TrailingSpace", "We own the moon ", "", 0, 0, 0, 0, 30},
        CheatCase{"LeadingSpace", " Stone 7:Keeper in Vast Plain", "", 0, 0, 0, 0, 30},
        CheatCase{"Partial", "---One Harvest by JUNE--", "", 0, 0, 0, 0, 30},
        CheatCase{"TwoCodes", "Gold runs deep..Gold runs deep..", "", 0, 0, 0, 0, 30},
        CheatCase{"Empty", "", "", 0, 0, 0, 0, 30},
        CheatCase{"PresetText", "Здесь можете ввести коды", "", 0, 0, 0, 0, 30}),
    [](const auto& info) { return std::string(info.param.name); });

class CheatCodeUseTest : public GameTest {
protected:
    void SetUp() override { startNewGame(); }

    void enter(const std::string& code) {
        ASSERT_TRUE(game.click(el("Form1.Label58")));
        ASSERT_TRUE(game.type(el("Form1.Edit1"), code));
        ASSERT_TRUE(game.click(el("Form1.Button1")));
    }
};

TEST_F(CheatCodeUseTest, CodesWorkWhilePausedAndAgainAndAgain) {
    ASSERT_TRUE(game.chooseMenu(el("Form1.N17")));
    enter("Gold runs deep..");
    enter("Gold runs deep..");
    // A new game starts with 500 dollars, and two uses add 100000 each.
    EXPECT_EQ(s.d, 200500);
    EXPECT_EQ(dialogs.messages.size(), 2u);
}

TEST_F(CheatCodeUseTest, MoneyStopsAtTheLargestSum) {
    // Ten below the largest 32-bit value, so adding 100000 would overflow; the sum must stop at
    // the limit. Experience obeys the same limit below.
    s.d = 2147483647 - 10;
    enter("Gold runs deep..");
    EXPECT_EQ(s.d, 2147483647);
    s.o = 2147483600;
    enter("Stone 7:Keeper in Vast Plain");
    EXPECT_EQ(s.o, 2147483647);
}

}  // namespace
}  // namespace zorb
