/*
 * Drives the improvements window, Form35, through simulated hovers and clicks, then checks the
 * game state, the labels and the recorded dialogs. A common fixture founds one kiosk and opens the
 * window, so the tests begin on that screen with money they set themselves. Tables supply the
 * cases for ordinary purchases, for typed credit sums and for tax evasion. Dialog answers and
 * random draws are queued before the click that uses them, which makes each outcome fixed. The
 * repayment test also leaves the window and lets the days run, because credit is paid back at
 * month ends.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "CompanyFixture.h"

namespace zorb {
namespace {

using testing::CompanyTest;

constexpr const char* kCreditTitle = "Введите количество денег";
// One question as the dialog recorder stores it: the title, then the prompt, joined by " | ", with
// nothing after the last bar. The credit tests compare it whole, so spacing matters.
constexpr const char* kCreditQuestion =
    "Введите количество денег | Введите количество денег, которое хотите взять в кредит | ";
constexpr const char* kTooSmall = "Вы не можете взять кредит меньше 100$";
constexpr const char* kPolice =
    "К вам наведалась налоговая полиция и обнаружила, что вы не платите налоги. В итоге - вы заплатили ей штраф в "
    "размере 13% от пяти ваших месячных прибылей";

// One purchase with the effects a single click must add. The numbers are checked against the state
// and `lines` against the hover text, so a change to an effect has to be made in both.
struct Ordinary {
    const char* image;
    const char* label;
    int cost;
    int monthly;
    int vacancies, efficiency, popularity, clients, profit;
    const char* lines;
};

// GoogleTest finds this overload through the namespace of the type and prints the image name for a
// failing case instead of the raw bytes of the struct.
void PrintTo(const Ordinary& o, std::ostream* os) {
    *os << o.image;
}

// Each label is numbered one above its image. Image10 with Label11 (credit) and Image12 with
// Label13 (tax evasion) are absent because they act differently and have their own tests. The
// image also becomes the test name, so it must stay unique and free of punctuation.
const Ordinary kOrdinary[] = {
    {"Image2", "Label3", 100, 50, 10, 0, 0, 0, 0, "Свободных вакансий: +10"},
    {"Image3", "Label4", 200, 10, 0, 10, 10, 0, 0, "Популярность компании: +10%\nЭффективность работников: +10%"},
    {"Image4", "Label5", 300, 100, 20, 15, 0, 0, 0, "Свободных вакансий: +20\nЭффективность работников: +15%"},
    {"Image5", "Label6", 300, 0, 0, 5, 0, 0, 1, "Прибыль: +1$ в день\nЭффективность работников: +5%"},
    {"Image6", "Label7", 150, 50, 0, 20, 0, 0, 0, "Эффективность работников: +20%"},
    {"Image7", "Label8", 200, 10, 0, 10, 10, 0, 0, "Популярность компании: +10%\nЭффективность работников: +10%"},
    {"Image8", "Label9", 150, 300, 0, 0, 10, 1000, 2,
     "Популярность компании: +10%\nКлиенты: +1000\nПрибыль: +2 в день"},
    {"Image9", "Label10", 500, 0, 0, 0, -5, 200, 3, "Популярность компании: -5%\nКлиенты: +200\nПрибыль: +3 в день"},
    {"Image11", "Label12", 500, 100, 0, 0, 5, 300, 2, "Популярность компании: +5%\nКлиенты: +300\nПрибыль: +2 в день"},
    {"Image13", "Label14", 25000, 500, 0, 0, 50, 3500, 20,
     "Популярность компании: +50%\nКлиенты: +3500\nПрибыль: +20 в день"},
};

class ImprovementsTest : public CompanyTest {
protected:
    void SetUp() override {
        startNewGame();
        foundKiosks(1);
        openFromMain("Image15", "Form35");
    }

    Element& f35(const std::string& name) { return el("Form35." + name); }

    // Each entry answers one question in order, and nullopt stands for cancelling. The final check
    // that the queue is empty proves the game asked at least as often as there are answers. A
    // failed ASSERT here leaves only this helper, not the calling test.
    void askCredit(std::vector<std::optional<std::string>> answers) {
        for (auto& answer : answers) {
            dialogs.answers.push_back({answer});
        }
        ASSERT_TRUE(game.click(f35("Image10")));
        EXPECT_TRUE(dialogs.answers.empty());
    }

    // One choice of tax evasion with its two draws.
    void evade(int first, int second) {
        // Assigning and clearing, rather than appending, keeps draws of an earlier evasion out of
        // this check.
        random.queued = {first, second};
        random.ranges.clear();
        ASSERT_TRUE(game.click(f35("Label13")));
        // The count is read after the click, when it already includes this evasion. The second
        // draw therefore ranges over the new count: a fifth evasion draws from 0 to 4.
        EXPECT_EQ(random.ranges, (std::vector<int>{10, static_cast<int>(s.zopa)}));
        EXPECT_EQ(s.peredzopoi1, first);
        EXPECT_EQ(s.peredzopoi2, second);
    }
};

class OrdinaryTest : public ImprovementsTest, public ::testing::WithParamInterface<Ordinary> {};

TEST_P(OrdinaryTest, HoverShowsThePricesAndTheEffects) {
    const Ordinary& o = GetParam();
    // Hovering the label must light up the image beside it, since the two act as one button.
    ASSERT_TRUE(game.hover(f35(o.label)));
    EXPECT_EQ(f35(o.image).picture(), testing::kHoverPicture);
    EXPECT_EQ(text("Form35.Label15"), "Стоимость: " + std::to_string(o.cost) + "$");
    EXPECT_EQ(text("Form35.Label16"), "Стоимость в месяц: " + std::to_string(o.monthly) + "$");
    EXPECT_EQ(text("Form35.RichEdit1"), o.lines);
    // Moving to the bare window restores the picture and clears the effects, but the price of the
    // last item stays.
    ASSERT_TRUE(game.hover(win("Form35")));
    EXPECT_EQ(f35(o.image).picture(), testing::kNormalPicture);
    EXPECT_EQ(text("Form35.RichEdit1"), "");
    EXPECT_EQ(text("Form35.Label15"), "Стоимость: " + std::to_string(o.cost) + "$");
}

// One dollar short refuses; exactly the cost buys it, and a second purchase adds every effect again.
TEST_P(OrdinaryTest, EachPurchaseAddsItsEffects) {
    const Ordinary& o = GetParam();
    // A profit other than zero shows that a purchase adds to it instead of replacing it.
    s.pribyl = 7;
    s.d = o.cost - 1;
    ASSERT_TRUE(game.click(f35(o.image)));
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Не хватает денег"});
    EXPECT_EQ(s.d, o.cost - 1);
    EXPECT_EQ(s.stoimesiac, 0);
    // Efficiency starts at 1, not 0, which is why the expected value below is 1 plus the bonuses.
    EXPECT_EQ(s.effektrab, 1);
    EXPECT_EQ(s.pribyl, 7);

    for (int times = 1; times <= 2; ++times) {
        s.d = o.cost;
        ASSERT_TRUE(game.click(f35(o.label)));
        EXPECT_EQ(s.d, 0);
        EXPECT_EQ(s.stoimesiac, times * o.monthly);
        EXPECT_EQ(s.dopolvakan, times * o.vacancies);
        EXPECT_EQ(s.effektrab, 1 + times * o.efficiency);
        EXPECT_EQ(s.dopolpopul, times * o.popularity);
        EXPECT_EQ(s.dopolklients, times * o.clients);
        EXPECT_EQ(s.pribyl, 7 + times * o.profit);
    }
    // The only message is the refusal above; successful purchases say nothing.
    EXPECT_EQ(dialogs.messages.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(AllOrdinary, OrdinaryTest, ::testing::ValuesIn(kOrdinary),
                         [](const auto& info) { return std::string(info.param.image); });

TEST_F(ImprovementsTest, TaxEvasionShowsOnlyItsWarning) {
    // Hovering an ordinary item first leaves 100 and 50 in the price labels. The evasion item then
    // changes only the text, so those figures must still be there, whereas the credit item sets
    // both to 0.
    ASSERT_TRUE(game.hover(f35("Image2")));
    ASSERT_TRUE(game.hover(f35("Image12")));
    EXPECT_EQ(text("Form35.RichEdit1"), "Позволяет не платить налоги в этом месяце. Может плохо кончиться;)");
    EXPECT_EQ(text("Form35.Label15"), "Стоимость: 100$");
    EXPECT_EQ(text("Form35.Label16"), "Стоимость в месяц: 50$");
    ASSERT_TRUE(game.hover(f35("Label11")));
    EXPECT_EQ(text("Form35.Label15"), "Стоимость: 0$");
    EXPECT_EQ(text("Form35.Label16"), "Стоимость в месяц: 0$");
    EXPECT_EQ(text("Form35.RichEdit1"), "Деньги: +введенное количество");
}

struct CreditCase {
    const char* name;
    std::int64_t money;
    // Several answers mean the sum was asked for again; one question is expected per answer.
    std::vector<std::optional<std::string>> answers;
    std::vector<std::string> messages;
    std::int64_t kredit;  // and the money grows by as much
};

void PrintTo(const CreditCase& c, std::ostream* os) {
    *os << c.name;
}

// Must stand above the table: both are initialised at run time, in the order they are written.
const std::string kNo = "Кредит не взят: ";

// The limit cases start from 500: 2147483147 brings the money to exactly 2147483647 and is
// accepted, while a larger sum is refused. A debt does not prevent a credit: -300 plus 150 leaves
// -150.
const CreditCase kCreditCases[] = {
    {"Cancel", 500, {std::nullopt}, {kNo + "вы отказались от ввода суммы"}, 0},
    {"Empty", 500, {""}, {kNo + "вы не ввели сумму"}, 0},
    {"Blanks", 500, {"   "}, {kNo + "вы не ввели сумму"}, 0},
    {"Letters", 500, {"много"}, {kNo + "«много» - это не целое число"}, 0},
    {"Fraction", 500, {"150.5"}, {kNo + "«150.5» - это не целое число"}, 0},
    {"PastThirtyTwoBits", 500, {"99999999999"}, {kNo + "число «99999999999» слишком велико"}, 0},
    // A sum below the least is asked for again; giving up then leaves no credit of the first sum.
    {"NegativeThenCancel", 500, {"-500", std::nullopt}, {kTooSmall, kNo + "вы отказались от ввода суммы"}, 0},
    {"TooSmallThenLetters", 500, {"99", "сто"}, {kTooSmall, kNo + "«сто» - это не целое число"}, 0},
    {"TooSmallThenTheLeast", 500, {"99", "100"},
     {kTooSmall, "Вы взяли 100 $в кредит. Каждый месяц вы будете погашать 20% с этой суммы"}, 100},
    {"WithBlanks", 500, {" 1000 "}, {"Вы взяли 1000 $в кредит. Каждый месяц вы будете погашать 20% с этой суммы"},
     1000},
    {"MoneyWouldOverflow", 500, {"2147483647"}, {kNo + "на вашем счету не может быть больше 2147483647$"}, 0},
    {"MoneyUpToTheLimit", 500, {"2147483147"},
     {"Вы взяли 2147483147 $в кредит. Каждый месяц вы будете погашать 20% с этой суммы"}, 2147483147},
    {"InDebt", -300, {"150"}, {"Вы взяли 150 $в кредит. Каждый месяц вы будете погашать 20% с этой суммы"}, 150},
};

class CreditTest : public ImprovementsTest, public ::testing::WithParamInterface<CreditCase> {};

TEST_P(CreditTest, TheSumTypedBecomesTheCreditOnlyOnceAccepted) {
    const CreditCase& c = GetParam();
    s.d = c.money;
    askCredit(c.answers);
    EXPECT_EQ(dialogs.inputs, std::vector<std::string>(c.answers.size(), kCreditQuestion));
    EXPECT_EQ(dialogs.messages, c.messages);
    EXPECT_EQ(s.kredit, c.kredit);
    EXPECT_EQ(s.d, c.money + c.kredit);
    EXPECT_EQ(s.pogashkredit, 0);
}

INSTANTIATE_TEST_SUITE_P(Answers, CreditTest, ::testing::ValuesIn(kCreditCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Five month ends repay 20% each; then the next credit can be taken.
TEST_F(ImprovementsTest, ACreditIsRepaidAtFiveMonthEnds) {
    // 20% of 1050 would be 210, yet each month end takes 200. Five of them repay 1000, after which
    // the credit is cleared and 550 of the 1550 remains.
    s.d = 500;
    askCredit({"1050"});
    EXPECT_EQ(s.d, 1550);
    // Emptied so that the refusal is compared alone; it must come before any sum is asked for.
    dialogs.messages.clear();
    dialogs.inputs.clear();
    ASSERT_TRUE(game.click(f35("Image10")));
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Вы не можете взять кредит, пока не вернете старый"});
    EXPECT_TRUE(dialogs.inputs.empty());

    ASSERT_TRUE(game.click(f35("Image1")));
    el("Form1.Timer2").disable();  // no mood to keep up over five months
    // With no wages, the repayments alone are expected to move the money.
    s.zarplata = 0;
    const int monthDays[] = {31, 28, 31, 30, 31};
    for (int month = 0; month < 5; ++month) {
        // One tick is one day. Stopping a day short shows that nothing is taken before the month's
        // last tick.
        advance((monthDays[month] - 1) * kTick);
        EXPECT_EQ(s.d, 1550 - month * 200);
        advance(kTick);
        EXPECT_EQ(s.d, 1550 - (month + 1) * 200);
        EXPECT_EQ(s.kredit, month < 4 ? 1050 : 0);
        // Counts the repayments made and returns to 0 with the fifth, together with the credit.
        EXPECT_EQ(s.pogashkredit, month < 4 ? month + 1 : 0);
    }
    openFromMain("Image15", "Form35");
    askCredit({"500"});
    EXPECT_EQ(s.kredit, 500);
}

TEST_F(ImprovementsTest, TheFirstFourEvasionsAreNeverCaught) {
    s.allprib = 1000;
    s.d = 1000;
    for (int i = 1; i <= 4; ++i) {
        // Both draws are the highest their ranges allow, 9 of 10 and i - 1 of i, so no luckier or
        // unluckier draw is left to try.
        evade(9, i - 1);
        EXPECT_EQ(s.zopa, i);
    }
    EXPECT_EQ(s.nalogi, 1);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(s.d, 1000);
}

// `second` must lie between 0 and `evasionsBefore`, because the draw ranges over the count after
// the click.
struct EvasionCase {
    const char* name;
    std::int64_t evasionsBefore;
    int first;
    int second;
    std::int64_t allprib;
    std::int64_t money;
    bool caught;
    std::int64_t moneyAfter;
};

void PrintTo(const EvasionCase& c, std::ostream* os) {
    *os << c.name;
}

// The fine on 1000 is 5 * 1000 = 5000, or 50 hundreds at 13 dollars, so 650 and 350 left. Draws 7
// and 4 pass while 6 and 5 are caught, although both add up to 11; their products are 28 and 30.
// In the last case five months' profit no longer fits 32 bits, but the fine does.
const EvasionCase kEvasions[] = {
    {"CaughtFinesThirteenPercentOfFiveMonths", 4, 9, 4, 1000, 1000, true, 350},
    {"JustBelowTheRisk", 4, 7, 4, 1000, 1000, false, 1000},
    {"JustAtTheRisk", 5, 6, 5, 1000, 1000, true, 350},
    {"AFineLargerThanTheMoneyLeavesNothing", 4, 9, 4, 1000, 100, true, 0},
    {"ALossMakesNoFine", 4, 9, 4, -5000, 100, true, 100},
    // Five months of the largest profit: 107374182 hundreds, 13 dollars each.
    {"HugeProfitsStillFineWithoutWrapping", 4, 9, 4, 2147483647, 2147483647, true, 2147483647 - 1395864366},
};

class EvasionTest : public ImprovementsTest, public ::testing::WithParamInterface<EvasionCase> {};

TEST_P(EvasionTest, ALaterEvasion) {
    const EvasionCase& c = GetParam();
    // Setting the count directly stands in for playing the earlier evasions.
    s.zopa = c.evasionsBefore;
    s.allprib = c.allprib;
    s.d = c.money;
    evade(c.first, c.second);
    EXPECT_EQ(s.zopa, c.evasionsBefore + 1);
    EXPECT_EQ(s.nalogi, 1);
    // Being caught brings the message even when a loss makes the fine nothing.
    EXPECT_EQ(dialogs.messages, c.caught ? std::vector<std::string>{kPolice} : std::vector<std::string>{});
    EXPECT_EQ(s.d, c.moneyAfter);
}

INSTANTIATE_TEST_SUITE_P(Draws, EvasionTest, ::testing::ValuesIn(kEvasions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImprovementsTest, BackShowsTheMoneyAndStartsTheDays) {
    s.d = 500;
    askCredit({"100"});
    ASSERT_TRUE(game.click(f35("Label1")));
    EXPECT_TRUE(win("Form1").visible());
    EXPECT_FALSE(win("Form35").visible());
    EXPECT_TRUE(el("Form1.Timer1").enabled());
    // The main screen must show the money including the credit: 500 + 100.
    EXPECT_EQ(text("Form1.Label4"), "Деньги: 600$");
}

}  // namespace
}  // namespace zorb
