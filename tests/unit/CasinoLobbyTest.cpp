/*
 * Drives the casino window through clicks, hovers and typed answers, and checks the shared game
 * state and the recorded dialogs after each step. The fixture has already started a game and
 * walked into the lobby, so a test begins with 500 dollars, no chips and an empty message list.
 * Answers must be queued before the click that needs them, because that one click runs the whole
 * exchange. The path covered runs from buying chips in the lobby, through the doors of the two
 * games, to leaving, where chips turn back into dollars.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CasinoFixture.h"

namespace zorb {
namespace {

using testing::CasinoTest;
using testing::kNoChips;
using testing::kHover;
using testing::kNormal;
using testing::kRouletteChips;
using Messages = std::vector<std::string>;

// Serves as both the title and the prompt of the input box, so it appears twice in the recorded
// input.
constexpr const char* kQuestion = "Сколько долларов вы хотите обменять на фишки?";
constexpr const char* kNoAmount = "Вы не ввели количество фишек, которые вы хотите обменять";
constexpr const char* kTooFewDollars = "Вы не можете купить фишек больше, чем у вас есть денег";
constexpr const char* kNotPositive = "Количество долларов для обмена должно быть больше нуля";

// Shown in the lobby and hidden at the roulette table. Image7 and Label6, the way back, are in
// neither list because they stay visible in both places.
const std::vector<std::string> kLobby{"Label1", "Label2", "Label4", "Image1", "Image3", "Image4"};
const std::vector<std::string> kGames{"Label5", "Image5",  "Image6",  "Image8",
                                      "Image9", "Image10", "Image11", "Image12"};

using CasinoLobbyTest = CasinoTest;

// The starting state matters to the other tests: proverkacasino is 0 in the lobby, and both casino
// timers are off until a game needs them.
TEST_F(CasinoLobbyTest, TheCasinoOpensOnItsLobbyWithTheDayStopped) {
    EXPECT_FALSE(game.window("Form1").visible());
    EXPECT_FALSE(el("Form1.Timer1").enabled());
    EXPECT_FALSE(el("Form1.Timer2").enabled());
    EXPECT_EQ(game.window("Form30").caption(), "Казино");
    EXPECT_EQ(text("Label1"), "Добро пожаловать в казино \"Tarn City\"!!!");
    EXPECT_EQ(text("Label2"), "Американская рулетка");
    EXPECT_EQ(text("Label4"), "Однорукий бандит");
    EXPECT_EQ(text("Label6"), "Назад");
    for (const std::string& name : kLobby) {
        EXPECT_TRUE(f30(name).visible()) << name;
    }
    for (const std::string& name : kGames) {
        EXPECT_FALSE(f30(name).visible()) << name;
    }
    EXPECT_EQ(s.proverkacasino, 0);
    EXPECT_EQ(f30("Image4").picture(), "Pictures/New/obmencasino.gif");
    EXPECT_EQ(f30("Image5").picture(), "Pictures/New/polecasinog.gif");
    EXPECT_EQ(f30("Image6").picture(), "Pictures/New/rul.gif");
    EXPECT_EQ(f30("Image8").picture(), "Pictures/New/bandit.jpg");
    EXPECT_EQ(f30("Image12").picture(), "Pictures/New/dengiforbandit.bmp");
    EXPECT_EQ(f30("Timer1").interval(), 5);
    EXPECT_EQ(f30("Timer2").interval(), 1000);
    EXPECT_FALSE(f30("Timer1").enabled());
    EXPECT_FALSE(f30("Timer2").enabled());
    // The main screen's timers are disabled, so a full minute of game time must leave the day
    // count at 0.
    advance(60000);
    EXPECT_EQ(s.day, 0);
}

// No button has a picture until the pointer first moves. Hovering a caption lights the image it
// belongs to, and moving onto the bare window sets all three to the normal picture at once.
TEST_F(CasinoLobbyTest, TheButtonsGetTheirPicturesFromThePointer) {
    for (const char* button : {"Image1", "Image3", "Image7"}) {
        EXPECT_EQ(f30(button).picture(), "") << button;
    }
    ASSERT_TRUE(game.hover(f30("Label4")));
    EXPECT_EQ(f30("Image3").picture(), kHover);
    EXPECT_EQ(f30("Image1").picture(), "");
    ASSERT_TRUE(game.hover(game.window("Form30")));
    for (const char* button : {"Image1", "Image3", "Image7"}) {
        EXPECT_EQ(f30(button).picture(), kNormal) << button;
    }
}

// Starting from 500 dollars, 120 exchanged leaves 380 and gives 120 chips.
TEST_F(CasinoLobbyTest, DollarsBecomeChipsOneToOne) {
    answer({"120"});
    ASSERT_TRUE(game.click(f30("Image4")));
    EXPECT_EQ(dialogs.inputs, std::vector<std::string>{std::string(kQuestion) + " | " + kQuestion + " | "});
    EXPECT_TRUE(takeMessages().empty());
    EXPECT_EQ(s.fishki, 120);
    EXPECT_EQ(s.d, 380);
    EXPECT_EQ(s.dollarsfishki, 120);
    EXPECT_EQ(s.fishkiinput, "120");
    // All the money at once is allowed.
    answer({"380"});
    // 380 equals the money left, so this is the upper bound of what is accepted; one dollar more
    // would be refused.
    ASSERT_TRUE(game.click(f30("Image4")));
    EXPECT_EQ(s.fishki, 500);
    EXPECT_EQ(s.d, 0);
    expectAllAnswered();
}

// A single click keeps asking until an amount fits: 501 exceeds the 500 held, 0 and -20 are not
// positive, and 500 ends the loop. That makes four boxes but only three messages.
TEST_F(CasinoLobbyTest, AnAmountAboveTheMoneyOrNotAboveZeroIsAskedAgain) {
    answer({"501", "0", "-20", "500"});
    ASSERT_TRUE(game.click(f30("Image4")));
    expectAllAnswered();
    EXPECT_EQ(takeMessages(), (Messages{kTooFewDollars, kNotPositive, kNotPositive}));
    EXPECT_EQ(takeInputs().size(), 4u);
    EXPECT_EQ(s.fishki, 500);
    EXPECT_EQ(s.d, 0);
}

// Unlike an amount out of range, these answers are not asked again: one box, one message, and
// chips and money unchanged. 5000000000 is a whole number but does not fit in 32 bits, so it has
// its own message.
TEST_F(CasinoLobbyTest, AnEmptyAnswerACancelOrNoNumberEndTheExchange) {
    struct Case {
        const char* typed;  // null for a cancel
        std::string message;
    };
    for (const Case& c :
         {Case{"", kNoAmount}, Case{nullptr, kNoAmount}, Case{"сто", "«сто» - это не целое число"},
          Case{"5000000000", "Число «5000000000» слишком велико"}}) {
        SCOPED_TRACE(c.typed != nullptr ? c.typed : "cancel");
        // A null pointer cannot be turned into a string, so the cancel needs its own way into the
        // queue.
        if (c.typed != nullptr) {
            answer({c.typed});
        } else {
            cancelNext();
        }
        ASSERT_TRUE(game.click(f30("Image4")));
        EXPECT_EQ(takeMessages(), Messages{c.message});
        EXPECT_EQ(takeInputs().size(), 1u);
        EXPECT_EQ(s.fishki, 0);
        EXPECT_EQ(s.d, 500);
    }
}

TEST_F(CasinoLobbyTest, NeitherGameOpensWithoutChips) {
    for (const char* door : {"Image1", "Label2", "Image3", "Label4"}) {
        SCOPED_TRACE(door);
        ASSERT_TRUE(game.click(f30(door)));
        EXPECT_EQ(takeMessages(), Messages{kNoChips});
        EXPECT_EQ(s.proverkacasino, 0);
        EXPECT_TRUE(f30("Image4").visible());
    }
    // A refused door must not draw a random number either, or it would shift the draws of later
    // play.
    EXPECT_TRUE(random.ranges.empty());
}

TEST_F(CasinoLobbyTest, TheRouletteShowsTheTableWheelAndChips) {
    s.fishki = 40;
    ASSERT_TRUE(game.click(f30("Label2")));
    EXPECT_EQ(s.proverkacasino, 1);
    for (const std::string& name : kLobby) {
        EXPECT_FALSE(f30(name).visible()) << name;
    }
    for (const char* name : {"Image5", "Image6", "Label5", "Image7", "Label6"}) {
        EXPECT_TRUE(f30(name).visible()) << name;
    }
    EXPECT_FALSE(f30("Image8").visible());
    EXPECT_EQ(text("Label5"), std::string(kRouletteChips) + "40$");
    // From a table the back button returns to the lobby, not to the main screen, so the chips are
    // kept and not yet paid out.
    ASSERT_TRUE(game.click(f30("Image7")));
    EXPECT_EQ(s.proverkacasino, 0);
    for (const std::string& name : kLobby) {
        EXPECT_TRUE(f30(name).visible()) << name;
    }
    for (const std::string& name : kGames) {
        EXPECT_FALSE(f30(name).visible()) << name;
    }
    EXPECT_EQ(s.fishki, 40);
}

TEST_F(CasinoLobbyTest, LeavingTurnsTheChipsIntoMoney) {
    s.fishki = 250;
    // Experience is set to a recognisable value so that the main screen's refreshed lines can be
    // checked together with the 500 + 250 dollars.
    s.o = 17;
    ASSERT_TRUE(game.click(f30("Label6")));
    EXPECT_EQ(s.fishki, 0);
    EXPECT_EQ(s.d, 750);
    EXPECT_TRUE(testing::backOnMainScreen(game, "Form30", 750, 17));
    EXPECT_TRUE(takeMessages().empty());

    // Chips owed to the slot machine come out of the money; the largest sum stops where it is.
    ASSERT_TRUE(game.click(el("Form1.Label22")));
    s.fishki = -3;
    ASSERT_TRUE(game.click(f30("Image7")));
    EXPECT_EQ(s.d, 747);
    ASSERT_TRUE(game.click(el("Form1.Image11")));
    s.d = 2147483000;
    s.fishki = 1000;
    // 2147483000 + 1000 would pass the largest 32-bit value by 353, so the sum is held at
    // 2147483647 instead of wrapping to a negative one.
    ASSERT_TRUE(game.click(f30("Image7")));
    EXPECT_EQ(s.d, 2147483647);
}

TEST_F(CasinoLobbyTest, TheNumberTablesAreFilledWhenTheCasinoIsMade) {
    std::vector<int> red;
    std::vector<int> black;
    // The tables are used from index 1. Together the two colours hold each number from 1 to 36
    // once; zero belongs to neither.
    for (int i = 1; i <= 18; ++i) {
        red.push_back(static_cast<int>(s.krasnye[i]));
        black.push_back(static_cast<int>(s.zernye[i]));
    }
    EXPECT_EQ(red, (std::vector<int>{1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36}));
    EXPECT_EQ(black, (std::vector<int>{2, 4, 6, 8, 10, 11, 13, 15, 17, 20, 22, 24, 26, 28, 29, 31, 33, 35}));
    // A column steps by three, so the first one ends at 1 + 11 * 3 = 34 in its twelfth place.
    EXPECT_EQ(s.stolbec10[12], 34);
    EXPECT_EQ(s.stolbec20[1], 2);
    EXPECT_EQ(s.stolbec30[12], 36);
}

}  // namespace
}  // namespace zorb
