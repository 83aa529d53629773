/*
 * Plays the roulette table of Form30 through its menus and compares the prompts, messages, chips
 * and bet state that follow. A test places a bet with bet, which also supplies the answers to the
 * input boxes, then fixes the drawn number with spin and reads what was shown through takeInputs
 * and takeMessages. The twelve group bets are described once in kinds, so the loops hold them all
 * to the same rules, while the bet on a single number (N1) has tests of its own. A stake leaves
 * the chips when the bet is made and a spin settles and clears what waits, so a test takes the
 * messages of its bets before it compares those of the spin.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "CasinoFixture.h"

namespace zorb {
namespace {

using testing::CasinoTest;
using testing::kRouletteChips;
using Messages = std::vector<std::string>;

// Expected once after a spin in which no bet wins. One winning bet is enough to keep it away, even
// when other bets lost.
constexpr const char* kBetLost = "К сожалению, вы проиграли";
constexpr const char* kNoStake = "Вы не указали ставку";
constexpr const char* kTooFewChips = "Не хватает фишек";
constexpr const char* kStakeNotPositive = "Ставка должна быть больше нуля";

// Both ends are included when the step lands on them: range(1, 34, 3) gives 1, 4, 7 and so on up
// to 34, twelve numbers. The step must be positive, since with 0 the loop would never pass the
// upper end.
std::set<int> range(int from, int to, int step = 1) {
    std::set<int> numbers;
    for (int n = from; n <= to; n += step) {
        numbers.insert(n);
    }
    return numbers;
}

// The colours follow no arithmetic rule, so they are written out. Red and black have 18 numbers
// each and share none, and 0 is in neither, so both colour bets lose when 0 is drawn.
const std::set<int> kRed{1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};
const std::set<int> kBlack{2, 4, 6, 8, 10, 11, 13, 15, 17, 20, 22, 24, 26, 28, 29, 31, 33, 35};

// A bet on a group of numbers as the player meets it: the menu item, the stake box, the confirmation, the
// numbers it wins on and what it pays.
struct BetKind {
    const char* item;
    const char* caption;
    const char* title;
    const char* what;  // ends the stake prompt
    const char* kindText;
    const char* winMessage;
    // The drawn numbers, from 0 to 36, on which this bet pays. For a number outside the set the
    // test expects the losing message.
    std::set<int> wins;
    // The payout as a multiple of the stake, with the stake itself counted in. A stake of 10 at
    // factor 3 brings 30 chips back, a gain of 20, because the 10 had already been taken.
    int factor;
    // Pointers to members let one loop read the right field of any GameState through s.*k.flag.
    // The flag is 1 while the bet waits and 0 after the spin.
    GameInt GameState::*flag;
    // Holds the last stake placed on this kind. A second bet overwrites it and does not add to it.
    GameInt GameState::*stake;
};

// The entries stand in the order of the table's menu after N1, which the menu test relies on, so a
// new bet belongs at its menu position. Payouts are announced in another order, so that test
// writes its messages out. The list is built on the first call and then shared by all tests, hence
// the const reference.
const std::vector<BetKind>& kinds() {
    // Even is range(0, 36, 2), which includes 0, so this bet wins on 19 numbers while odd wins on
    // 18. It is the one group here that pays when 0 is drawn.
    static const std::vector<BetKind> all{
        {"N2", "Поставить на первую дюжину", "Поставить ставку на 1-ую дюжину", "1-ую дюжину",
         "на 1-ую дюжину", "Поздравляю, вы выиграли(1-ая дюжина) ", range(1, 12), 3, &GameState::duzina1,
         &GameState::stavkaduzina1},
        {"N3", "Поставить на вторую дюжину", "Поставить ставку на 2-ую дюжину", "2-ую дюжину",
         "на 2-ую дюжину", "Поздравляю, вы выиграли(2-ая дюжина) ", range(13, 24), 3, &GameState::duzina2,
         &GameState::stavkaduzina2},
        {"N4", "Поставить на третью дюжину", "Поставить ставку на 3-ую дюжину", "3-ую дюжину",
         "на 3-ую дюжину", "Поздравляю, вы выиграли(3-ая дюжина) ", range(25, 36), 3, &GameState::duzina3,
         &GameState::stavkaduzina3},
        {"N5", "Поставить на красное", "Поставить ставку на красное", "красное", "на красное",
         "Поздравляю, вы выиграли(Красное) ", kRed, 2, &GameState::krasnoe, &GameState::stavkakrasnoe},
        {"N6", "Поставить на черное", "Поставить ставку на черное", "черное", "на черное",
         "Поздравляю, вы выиграли(Черное) ", kBlack, 2, &GameState::zernoe, &GameState::stavkazernoe},
        {"N7", "Поставить на четное", "Поставить ставку на четное", "четное", "на четное",
         "Поздравляю, вы выиграли(Четное) ", range(0, 36, 2), 2, &GameState::zetnoe,
         &GameState::stavkazetnoe},
        {"N8", "Поставить на нечетное", "Поставить ставку на нечетное", "нечетное", "на нечетное",
         "Поздравляю, вы выиграли(Нечетное) ", range(1, 35, 2), 2, &GameState::nezetnoe,
         &GameState::stavkanezetnoe},
        {"N1181", "Поставить от 1 до 18", "Поставить ставку на числа от 1 до 18", "числа от 1 до 18",
         "на числа от 1 до 18", "Поздравляю, вы выиграли(1-18) ", range(1, 18), 2, &GameState::odinvosem,
         &GameState::stavkaodinvosem},
        {"N19361", "Поставить от 19 до 36", "Поставить ставку на числа от 19 до 36", "числа от 19 до 36",
         "на числа от 19 до 36", "Поздравляю, вы выиграли(19-36) ", range(19, 36), 2, &GameState::trishest,
         &GameState::stavkatrishest},
        {"N9", "Поставить на первый стоблец", "Поставить ставку на 1-ый столбец", "1-ый столбец",
         "на 1-ый столбец", "Поздравляю, вы выиграли(1-ы столбец) ", range(1, 34, 3), 3, &GameState::stolbec1,
         &GameState::stavkastolbec1},
        {"N10", "Поставить на второй стоблец", "Поставить ставку на 2-ый столбец", "2-ый столбец",
         "на 2-ый столбец", "Поздравляю, вы выиграли(2-ы столбец) ", range(2, 35, 3), 3, &GameState::stolbec2,
         &GameState::stavkastolbec2},
        {"N11", "Поставить на третий столбец", "Поставить ставку на 3-ый столбец", "3-ый столбец",
         "на 3-ый столбец", "Поздравляю, вы выиграли(3-ы столбец) ", range(3, 36, 3), 3, &GameState::stolbec3,
         &GameState::stavkastolbec3},
    };
    return all;
}

// Gives the stake box as one string, in the form takeInputs returns it: title, prompt and initial
// text, parted by bars. The last part is empty here, so the text ends in a bar and a space, which
// the comparison needs.
std::string stakeBox(const std::string& title, const std::string& what) {
    return title + " | Укажите ставку в долларах, которую вы хотите ставить на " + what + " | ";
}
// A bet on a number asks two questions, this one first and then the stake box, whose prompt names
// the number just given.
constexpr const char* kNumberBox = "Поставить ставку на число | Укажите число, на которое ставить ставку | ";

class RouletteTest : public CasinoTest {
protected:
    void SetUp() override {
        // The base fixture has to be set up first, because enterRoulette works on the game it
        // prepares. Each test then starts at the table with 1000 chips.
        CasinoTest::SetUp();
        enterRoulette(1000);
    }

    // Every bet flag, stake and number is back at 0.
    void expectNoBets() {
        EXPECT_EQ(s.proverkastavka, 0);
        for (const BetKind& k : kinds()) {
            EXPECT_EQ(s.*k.flag, 0) << k.item;
            EXPECT_EQ(s.*k.stake, 0) << k.item;
        }
        // The slot of a number is the number plus 1, so 0 uses slot 1 and 36 uses slot 37. Slot 0
        // belongs to no number and is left out.
        for (int i = 1; i <= 37; ++i) {
            EXPECT_EQ(s.zislacasino[i], 0) << i;
            EXPECT_EQ(s.dengicasino[i], 0) << i;
        }
    }
};

TEST_F(RouletteTest, TheTablesMenuOffersTheThirteenBetsInOrder) {
    std::vector<std::string> items;
    for (const auto& element : game.window("Form30").elements()) {
        // The parent tells the bets from other popup items of the window: those of the table hang
        // under Image5. Comparing addresses works because f30 returns a reference to the element
        // itself.
        if (element->kind() == ElementKind::PopupMenuItem && element->parent() == &f30("Image5")) {
            items.push_back(element->name() + " " + element->text());
        }
    }
    std::vector<std::string> expected{"N1 Поставить на число"};
    for (const BetKind& k : kinds()) {
        expected.push_back(std::string(k.item) + " " + k.caption);
    }
    EXPECT_EQ(items, expected);
    // The spin item sits in the menu of another picture, so it must not turn up among the thirteen
    // bets.
    EXPECT_EQ(f30("N12").parent(), &f30("Image6"));
    EXPECT_EQ(text("N12"), "Запуск шара");
}

TEST_F(RouletteTest, EachKindTakesItsStakeAndConfirms) {
    // The bets are never spun here, so the chips fall by 7 with each kind: 993 after the first,
    // 916 after the twelfth. This also shows that different kinds can wait together.
    int chips = 1000;
    for (const BetKind& k : kinds()) {
        SCOPED_TRACE(k.item);
        bet(k.item, {"7"});
        chips -= 7;
        EXPECT_EQ(takeInputs(), std::vector<std::string>{stakeBox(k.title, k.what)});
        EXPECT_EQ(takeMessages(), Messages{std::string("Вы поставили 7$ ") + k.kindText});
        EXPECT_EQ(s.fishki, chips);
        EXPECT_EQ(text("Label5"), kRouletteChips + std::to_string(chips) + "$");
        EXPECT_EQ(s.*k.flag, 1);
        EXPECT_EQ(s.*k.stake, 7);
        EXPECT_EQ(s.stavka, 7);
        EXPECT_EQ(s.stavkastring1, "7");
        // Stays at 1 however many bets wait. It marks that there is a bet, it does not count them.
        EXPECT_EQ(s.proverkastavka, 1);
    }
}

TEST_F(RouletteTest, EachKindWinsOnItsNumbersAndLosesOnTheOthers) {
    for (const BetKind& k : kinds()) {
        for (int drawn = 0; drawn <= 36; ++drawn) {
            SCOPED_TRACE(::testing::Message() << k.item << " with " << drawn << " drawn");
            // Chips and the win counter are put back for each of the 444 pairs of kind and number,
            // so the expected sums do not depend on earlier spins.
            s.fishki = 100;
            s.o = 0;
            bet(k.item, {"10"});
            // Drops the confirmation of the bet, which would otherwise stand before the messages
            // of the spin.
            takeMessages();
            spin(drawn);
            const bool wins = k.wins.count(drawn) == 1;
            const Messages expected = wins ? Messages{"Выпало число " + std::to_string(drawn),
                                                      k.winMessage + std::to_string(10 * k.factor) + "$"}
                                           : Messages{"Выпало число " + std::to_string(drawn), kBetLost};
            EXPECT_EQ(takeMessages(), expected);
            // The stake of 10 is gone in either case, leaving 90. A win on a dozen makes that 120,
            // a win on a colour 110.
            EXPECT_EQ(s.fishki, 90 + (wins ? 10 * k.factor : 0));
            EXPECT_EQ(s.o, wins ? 1 : 0);
            EXPECT_EQ(text("Label5"), kRouletteChips + std::to_string(s.fishki) + "$");
            EXPECT_EQ(s.zapusk, drawn);
            EXPECT_EQ(s.defeat, 0);
            // Losing bets are cleared as well as winning ones. A flag left behind would let the
            // old bet play again in the next spin.
            expectNoBets();
        }
    }
}

TEST_F(RouletteTest, ANumberBetWinsThirtySixTimesItsStakeOnlyOnItsNumber) {
    // The lowest, a middle and the highest number, so that both ends of the slots, 1 and 37, are
    // used.
    for (int number : {0, 17, 36}) {
        for (int drawn = 0; drawn <= 36; ++drawn) {
            SCOPED_TRACE(::testing::Message() << number << " with " << drawn << " drawn");
            s.fishki = 100;
            // The pointer from c_str is good only until the end of this statement, so the text has
            // to be used up while bet runs.
            bet("N1", {std::to_string(number).c_str(), "5"});
            EXPECT_EQ(takeInputs(),
                      (std::vector<std::string>{kNumberBox, stakeBox("Поставить ставку на число",
                                                                     "число " + std::to_string(number))}));
            EXPECT_EQ(takeMessages(), Messages{"Вы поставили 5$ на число " + std::to_string(number)});
            // Number 17 is kept in slot 18, while zislocasino holds the plain number.
            EXPECT_EQ(s.zislacasino[number + 1], 1);
            EXPECT_EQ(s.dengicasino[number + 1], 5);
            EXPECT_EQ(s.zislocasino, number);
            EXPECT_EQ(s.fishki, 95);
            spin(drawn);
            const Messages expected =
                drawn == number
                    ? Messages{"Выпало число " + std::to_string(drawn),
                               "Поздравляю, вы выиграли(Число " + std::to_string(drawn) + ") 180$"}
                    : Messages{"Выпало число " + std::to_string(drawn), kBetLost};
            EXPECT_EQ(takeMessages(), expected);
            // The payout is 36 times the stake of 5, so 180, and it includes the stake: 95 + 180 =
            // 275 against the 100 at the start.
            EXPECT_EQ(s.fishki, drawn == number ? 95 + 180 : 95);
            expectNoBets();
        }
    }
}

TEST_F(RouletteTest, TheSpinDrawsOneOfThirtySevenNumbers) {
    // Forgets the draws made while the game was set up, so that only those of the spin are
    // compared.
    random.ranges.clear();
    spin(36);
    // A single entry of 37 means one draw among 37 values, one for each number from 0 to 36. A
    // second draw in the spin would make the list longer and fail the test.
    EXPECT_EQ(random.ranges, std::vector<int>{37});
    // There is no check that a bet waits.
    EXPECT_EQ(takeMessages(), (Messages{"Выпало число 36", kBetLost}));
}

TEST_F(RouletteTest, RedAndANumberWinTogether) {
    bet("N5", {"10"});
    bet("N1", {"3", "10"});
    takeMessages();
    // Starts from 4 and not 0, to show that the counter grows by one for each winning bet, here to
    // 6, and is not simply set.
    s.o = 4;
    spin(3);
    EXPECT_EQ(takeMessages(), (Messages{"Выпало число 3", "Поздравляю, вы выиграли(Красное) 20$",
                                        "Поздравляю, вы выиграли(Число 3) 360$"}));
    // Two stakes of 10 leave 980. Red pays 2 times 10 and the number 36 times 10, which makes
    // 1360.
    EXPECT_EQ(s.fishki, 980 + 20 + 360);
    EXPECT_EQ(s.o, 6);
}

TEST_F(RouletteTest, EveryWinningBetPaysInTheTablesOrder) {
    for (const BetKind& k : kinds()) {
        bet(k.item, {"1"});
    }
    bet("N1", {"36", "1"});
    // The second number loses. Its stake is taken, but it adds no message, since other bets win.
    bet("N1", {"35", "1"});
    takeMessages();
    spin(36);
    // The order is that of the settlement, not of the menu: dozens, even or odd, halves, columns,
    // colours and single numbers last. Red therefore comes after the column, although it stands
    // before even in kinds.
    EXPECT_EQ(takeMessages(),
              (Messages{"Выпало число 36", "Поздравляю, вы выиграли(3-ая дюжина) 3$",
                        "Поздравляю, вы выиграли(Четное) 2$", "Поздравляю, вы выиграли(19-36) 2$",
                        "Поздравляю, вы выиграли(3-ы столбец) 3$", "Поздравляю, вы выиграли(Красное) 2$",
                        "Поздравляю, вы выиграли(Число 36) 36$"}));
    // Twelve kinds and two numbers cost 14 chips, and the six wins bring 48, so 1034 remain.
    EXPECT_EQ(s.fishki, 1000 - 14 + 3 + 2 + 2 + 3 + 2 + 36);
    EXPECT_EQ(s.o, 6);
    expectNoBets();

    // Zero wins only for even and for a bet on zero itself.
    for (const BetKind& k : kinds()) {
        bet(k.item, {"1"});
    }
    bet("N1", {"0", "1"});
    takeMessages();
    spin(0);
    EXPECT_EQ(takeMessages(), (Messages{"Выпало число 0", "Поздравляю, вы выиграли(Четное) 2$",
                                        "Поздравляю, вы выиграли(Число 0) 36$"}));
}

TEST_F(RouletteTest, BetsOnSeveralNumbersWaitTogether) {
    bet("N1", {"5", "10"});
    bet("N1", {"17", "20"});
    // Each number has a slot of its own, 5 in slot 6 and 17 in slot 18, so the second bet leaves
    // the first in place.
    EXPECT_EQ(s.zislacasino[6], 1);
    EXPECT_EQ(s.zislacasino[18], 1);
    takeMessages();
    spin(17);
    EXPECT_EQ(takeMessages(), (Messages{"Выпало число 17", "Поздравляю, вы выиграли(Число 17) 720$"}));
    // The stakes of 10 and 20 leave 970. Only the 20 on 17 pays, 36 times over, and the 10 on 5 is
    // lost.
    EXPECT_EQ(s.fishki, 970 + 720);
    expectNoBets();
}

TEST_F(RouletteTest, ARepeatedBetTakesBothStakesButPaysOnTheLast) {
    bet("N5", {"10"});
    bet("N5", {"30"});
    bet("N1", {"9", "10"});
    bet("N1", {"9", "20"});
    // All four stakes are taken, 10 + 30 + 10 + 20 = 70, but only the later one of each pair is
    // remembered.
    EXPECT_EQ(s.fishki, 1000 - 70);
    EXPECT_EQ(s.stavkakrasnoe, 30);
    EXPECT_EQ(s.dengicasino[10], 20);
    takeMessages();
    spin(9);
    // Red pays 2 times 30 and not 2 times 40, and the number 36 times 20 and not 36 times 30.
    EXPECT_EQ(takeMessages(), (Messages{"Выпало число 9", "Поздравляю, вы выиграли(Красное) 60$",
                                        "Поздравляю, вы выиграли(Число 9) 720$"}));
    EXPECT_EQ(s.fishki, 930 + 60 + 720);
}

TEST_F(RouletteTest, AStakeIsAskedAgainUntilTheChipsCoverIt) {
    s.fishki = 50;
    // Five answers for one bet: empty, zero, negative, one more than the chips, and exactly the
    // chips. The last is accepted, so a player may stake all that is left.
    bet("N7", {"", "0", "-5", "51", "50"});
    EXPECT_EQ(takeMessages(), (Messages{kNoStake, kStakeNotPositive, kStakeNotPositive, kTooFewChips,
                                        "Вы поставили 50$ на четное"}));
    EXPECT_EQ(takeInputs().size(), 5u);
    EXPECT_EQ(s.fishki, 0);
    EXPECT_EQ(s.stavkazetnoe, 50);
    EXPECT_EQ(text("Label5"), std::string(kRouletteChips) + "0$");
    // With no chips left every stake is refused, until the player gives up.
    answer({"1", "1"});
    // The two refused stakes would be followed by a third question, and the cancel is what ends
    // it. Chips of 0 do not close the box by themselves.
    cancelNext();
    ASSERT_TRUE(game.chooseMenu(f30("N8")));
    EXPECT_EQ(takeMessages(), (Messages{kTooFewChips, kTooFewChips}));
    EXPECT_EQ(s.nezetnoe, 0);
    EXPECT_EQ(s.fishki, 0);
}

TEST_F(RouletteTest, AStakeThatIsNoNumberOrACancelEndsTheBet) {
    struct Case {
        const char* typed;  // null for a cancel
        Messages messages;
    };
    // Words, digits with letters after them, a number beyond the int range and a cancel all end
    // the bet at once, unlike the refusals above that ask again. A cancel shows no message.
    for (const Case& c :
         {Case{"десять", {"«десять» - это не целое число"}}, Case{"12abc", {"«12abc» - это не целое число"}},
          Case{"99999999999", {"Число «99999999999» слишком велико"}}, Case{nullptr, {}}}) {
        for (const char* item : {"N5", "N1"}) {
            SCOPED_TRACE(::testing::Message() << item << " " << (c.typed ? c.typed : "cancel"));
            // N1 first asks for the number, so a good one is given and the bad text reaches the
            // stake box. Number 4 would use slot 5, which has to stay empty.
            if (std::string(item) == "N1") {
                answer({"4"});
            }
            if (c.typed != nullptr) {
                answer({c.typed});
            } else {
                cancelNext();
            }
            ASSERT_TRUE(game.chooseMenu(f30(item)));
            expectAllAnswered();
            EXPECT_EQ(takeMessages(), c.messages);
            EXPECT_EQ(s.fishki, 1000);
            EXPECT_EQ(s.proverkastavka, 0);
            EXPECT_EQ(s.krasnoe, 0);
            EXPECT_EQ(s.zislacasino[5], 0);
        }
    }
}

TEST_F(RouletteTest, TheNumberIsAskedAgainUntilItIsOnTheTable) {
    // 36 is the largest number accepted and goes to slot 37. The sixth answer is the stake, asked
    // only once the number is good.
    bet("N1", {"", "37", "100", "-1", "36", "10"});
    EXPECT_EQ(
        takeMessages(),
        (Messages{"Вы не указали число", "Числа больше 36 не существует на поле рулетки",
                  "Числа больше 36 не существует на поле рулетки",
                  "Отрицательных чисел не существует на поле рулетки", "Вы поставили 10$ на число 36"}));
    EXPECT_EQ(takeInputs().size(), 6u);
    EXPECT_EQ(s.dengicasino[37], 10);
    EXPECT_EQ(s.stavkastring, "36");

    // A number that is no number, or a cancel, ends the bet.
    answer({"тридцать"});
    ASSERT_TRUE(game.chooseMenu(f30("N1")));
    EXPECT_EQ(takeMessages(), Messages{"«тридцать» - это не целое число"});
    cancelNext();
    ASSERT_TRUE(game.chooseMenu(f30("N1")));
    EXPECT_EQ(takeMessages(), Messages{});
    expectAllAnswered();
    EXPECT_EQ(s.fishki, 990);
}

TEST_F(RouletteTest, AHugeWinStopsAtTheLargestSumOfChips) {
    s.fishki = 2147483647;
    // The largest int is also the largest stake, and 36 times it does not fit in an int. The
    // payout is held at 2147483647, both in the message and in the chips.
    bet("N1", {"7", "2147483647"});
    EXPECT_EQ(s.fishki, 0);
    takeMessages();
    spin(7);
    EXPECT_EQ(takeMessages(), (Messages{"Выпало число 7", "Поздравляю, вы выиграли(Число 7) 2147483647$"}));
    EXPECT_EQ(s.fishki, 2147483647);
}

TEST_F(RouletteTest, BackIsRefusedWhileABetWaits) {
    bet("N6", {"10"});
    takeMessages();
    ASSERT_TRUE(game.click(f30("Label6")));
    EXPECT_EQ(takeMessages(), Messages{"Вы не можете уйти, поставив ставку, но не дождавшись розыгрыша"});
    EXPECT_TRUE(f30("Image5").visible());
    EXPECT_EQ(s.proverkacasino, 1);
    // Black wins on 2, so 990 chips become 1010, and with no bet waiting the player may leave.
    spin(2);
    takeMessages();
    // The picture is tried here and the label above, since both lead back from the table.
    ASSERT_TRUE(game.click(f30("Image7")));
    EXPECT_TRUE(takeMessages().empty());
    EXPECT_EQ(s.proverkacasino, 0);
    for (const char* name : {"Label1", "Label2", "Label4", "Image1", "Image3", "Image4"}) {
        EXPECT_TRUE(f30(name).visible()) << name;
    }
    for (const char* name : {"Image5", "Label5", "Image6"}) {
        EXPECT_FALSE(f30(name).visible()) << name;
    }
    EXPECT_TRUE(game.window("Form30").visible());
    EXPECT_EQ(s.fishki, 1010);
    // The menus are out of reach with the table gone.
    EXPECT_FALSE(game.chooseMenu(f30("N12")));
    EXPECT_FALSE(game.chooseMenu(f30("N5")));
}

}  // namespace
}  // namespace zorb
