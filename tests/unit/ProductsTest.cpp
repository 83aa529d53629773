/*
 * Checks the sixteen products that can be developed in Form31: what hovering shows, what a start
 * costs, and how twenty timer ticks and one random draw settle the result. The fixture opens the
 * window, and its helpers split a run into nineteen ticks without a draw and a last tick with one,
 * so runToTheLastTick has to come before finish. The parameterised tests take each table row
 * through both outcomes; the remaining tests check locking, leaving the window and pausing. All of
 * them read and write the same game state s, the queued random numbers and the recorded dialogs.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "CompanyFixture.h"

namespace zorb {
namespace {

using testing::CompanyTest;

// One row of the table. The cost is taken at the click, the payout is added only on success. With
// failureTenths 7 a draw of 6 fails, a draw of 7 succeeds, and the window shows 70%.
struct Product {
    const char* image;
    const char* label;
    int cost;
    int payout;
    int failureTenths;
};

// GoogleTest finds this function through the namespace of Product, so it has to stay beside it.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const Product& p, std::ostream* os) {
    *os << p.image;
}

const Product kProducts[] = {
    {"Image2", "Label4", 1500, 5000, 7},   {"Image3", "Label5", 1000, 1500, 2},   {"Image4", "Label6", 3000, 10000, 8},
    {"Image5", "Label7", 750, 1250, 3},    {"Image6", "Label8", 600, 750, 1},     {"Image7", "Label9", 250, 600, 2},
    {"Image8", "Label10", 3000, 5000, 6},  {"Image9", "Label11", 2000, 4000, 5},  {"Image10", "Label12", 500, 750, 2},
    {"Image11", "Label13", 800, 1250, 4},  {"Image12", "Label14", 300, 400, 1},   {"Image13", "Label15", 400, 600, 2},
    {"Image14", "Label16", 1250, 2000, 4}, {"Image15", "Label17", 1000, 1500, 3}, {"Image16", "Label18", 1750, 3000, 4},
    {"Image17", "Label19", 1000, 1250, 2},
};

constexpr const char* kFailure =
    "К сожалению, ваша разработка оказалась не востребована на рынке. Затраты не окупились";

class ProductsTest : public CompanyTest {
protected:
    void SetUp() override {
        startNewGame();
        foundKiosks(1);
        openFromMain("Image16", "Form31");
    }

    Element& f31(const std::string& name) { return el("Form31." + name); }

    // The image and the label of a product act alike, so both are checked. While a development
    // runs they are all locked, including the pair that was clicked.
    void expectKindsEnabled(bool enabled) {
        for (const Product& p : kProducts) {
            EXPECT_EQ(f31(p.image).enabled(), enabled) << p.image;
            EXPECT_EQ(f31(p.label).enabled(), enabled) << p.label;
        }
    }

    // Suits the running and the idle state, where the four labels change together. While a product
    // is merely hovered Label20 stays hidden, so that test checks its labels one by one.
    void expectFiguresVisible(bool visible) {
        for (const char* name : {"Label20", "Label21", "Label22", "Label23"}) {
            EXPECT_EQ(f31(name).visible(), visible) << name;
        }
    }

    // Nineteen ticks bring a development to 95% without a draw.
    void runToTheLastTick() {
        // Earlier ranges are dropped so that the emptiness check speaks for these ticks alone.
        // Each tick adds 5, and 19 * 5 = 95.
        random.ranges.clear();
        advance(19 * kTick);
        EXPECT_TRUE(random.ranges.empty());
        EXPECT_EQ(s.gotovnost, 95);
        EXPECT_EQ(text("Form31.Label20"), "Процент готовности разработки 95%");
    }

    // The last tick, with its draw.
    void finish(int draw) {
        // The comparison below wants exactly one draw, with range 10, so it relies on the record
        // being empty when this is called.
        random.queued = {draw};
        advance(kTick);
        EXPECT_EQ(random.ranges, std::vector<int>{10});
        EXPECT_EQ(s.gotovnyi, draw);
    }

    // The same end state is required after success and failure; a value left over would leak into
    // the next start.
    void expectIdle() {
        EXPECT_EQ(s.israzrab, 0);
        EXPECT_EQ(s.gotovnost, 0);
        EXPECT_EQ(s.predpribyl, 0);
        EXPECT_EQ(s.procentver, 0);
        EXPECT_EQ(s.provform31timer1, 0);
        EXPECT_FALSE(f31("Timer1").enabled());
        expectFiguresVisible(false);
        expectKindsEnabled(true);
    }
};

class ProductKindTest : public ProductsTest, public ::testing::WithParamInterface<Product> {};

TEST_P(ProductKindTest, HoverShowsTheFigures) {
    const Product& p = GetParam();
    ASSERT_TRUE(game.hover(f31(p.label)));
    // The label was hovered, yet the picture of the image beside it changes. Moving on to the
    // window itself counts as leaving: it restores the picture and empties the texts as well as
    // hiding them.
    EXPECT_EQ(f31(p.image).picture(), testing::kHoverPicture);
    EXPECT_EQ(text("Form31.Label21"), "Затраты: " + std::to_string(p.cost) + "$");
    EXPECT_EQ(text("Form31.Label22"), "Предполагаемая прибыль: " + std::to_string(p.payout) + "$");
    EXPECT_EQ(text("Form31.Label23"), "Вероятность неудачи: " + std::to_string(p.failureTenths * 10) + "%");
    for (const char* name : {"Label21", "Label22", "Label23"}) {
        EXPECT_TRUE(f31(name).visible());
    }
    EXPECT_FALSE(f31("Label20").visible());
    ASSERT_TRUE(game.hover(win("Form31")));
    EXPECT_EQ(f31(p.image).picture(), testing::kNormalPicture);
    expectFiguresVisible(false);
    EXPECT_EQ(text("Form31.Label21"), "");
}

// A draw one below the failure chance fails, a draw equal to it succeeds.
TEST_P(ProductKindTest, TwentyTicksThenTheDrawDecides) {
    const Product& p = GetParam();
    // One dollar short is refused: with a cost of 1500 the player keeps all 1499 and no timer
    // starts. The click still returns true, because the control was enabled.
    s.d = p.cost - 1;
    ASSERT_TRUE(game.click(f31(p.image)));
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Не хватает денег"});
    EXPECT_EQ(s.d, p.cost - 1);
    EXPECT_EQ(s.israzrab, 0);
    EXPECT_FALSE(f31("Timer1").enabled());
    dialogs.messages.clear();

    // The second pass starts from the state the first one left, so it also shows that a new
    // development can follow a failed one.
    for (int draw : {p.failureTenths - 1, p.failureTenths}) {
        const bool success = draw >= p.failureTenths;
        s.d = p.cost;
        s.o = 0;
        ASSERT_TRUE(game.click(f31(p.label)));
        EXPECT_EQ(s.d, 0);
        EXPECT_EQ(s.israzrab, 1);
        EXPECT_EQ(s.procentver, p.failureTenths);
        EXPECT_EQ(s.predpribyl, p.payout);
        EXPECT_EQ(s.provform31timer1, 1);
        EXPECT_TRUE(f31("Timer1").enabled());
        // The start writes a colon before the percentage, the ticks do not; runToTheLastTick
        // expects the form without it.
        EXPECT_EQ(text("Form31.Label20"), "Процент готовности разработки: 0%");
        EXPECT_EQ(text("Form31.Label21"), "Затраты: " + std::to_string(p.cost) + "$");
        expectFiguresVisible(true);
        expectKindsEnabled(false);
        runToTheLastTick();
        EXPECT_TRUE(dialogs.messages.empty());
        finish(draw);
        EXPECT_EQ(dialogs.messages,
                  std::vector<std::string>{success ? "Ваша разработка принесла вам " + std::to_string(p.payout) + " $"
                                                   : kFailure});
        EXPECT_EQ(s.d, success ? p.payout : 0);
        EXPECT_EQ(s.o, success ? 100 : 0);
        expectIdle();
        dialogs.messages.clear();
    }
}

// The image names become test name suffixes, so they must stay unique and free of punctuation.
INSTANTIATE_TEST_SUITE_P(AllKinds, ProductKindTest, ::testing::ValuesIn(kProducts),
                         [](const auto& info) { return std::string(info.param.image); });

TEST_F(ProductsTest, ARunningDevelopmentKeepsItsFiguresAndLocksTheOtherKinds) {
    s.d = 5000;
    ASSERT_TRUE(game.hover(f31("Image2")));
    ASSERT_TRUE(game.click(f31("Image2")));
    // False means the disabled control did not take the event at all.
    EXPECT_FALSE(game.click(f31("Image3")));
    EXPECT_FALSE(game.hover(f31("Image3")));
    // With nothing running this hover would hide the figures; here they must stay.
    ASSERT_TRUE(game.hover(win("Form31")));
    expectFiguresVisible(true);
    EXPECT_EQ(text("Form31.Label21"), "Затраты: 1500$");
    EXPECT_EQ(text("Form31.Label23"), "Вероятность неудачи: 70%");
    EXPECT_EQ(s.d, 3500);
}

// The development goes on behind the main screen; the main screen's money waits for its next day.
TEST_F(ProductsTest, BackLeavesTheDevelopmentRunning) {
    s.d = 2000;
    ASSERT_TRUE(game.click(f31("Image6")));
    ASSERT_TRUE(game.click(f31("Label1")));
    EXPECT_TRUE(win("Form1").visible());
    EXPECT_FALSE(win("Form31").visible());
    EXPECT_TRUE(el("Form1.Timer1").enabled());
    EXPECT_EQ(text("Form1.Label4"), "Деньги: 0$");
    // With zarplata at zero the final sum consists of the product's cost and payout only: 2000 -
    // 600 + 750 = 2150.
    s.zarplata = 0;
    runToTheLastTick();
    // No row has a failure figure above 8, so a draw of 9 succeeds.
    finish(9);
    EXPECT_EQ(s.d, 1400 + 750);
    expectIdle();
}

// The development timer is marked as running from the start: a pause before its first tick does not lose it.
TEST_F(ProductsTest, APauseRightAfterTheStartKeepsTheDevelopmentRunning) {
    s.d = 2000;
    ASSERT_TRUE(game.click(f31("Image6")));
    ASSERT_TRUE(game.click(f31("Image1")));
    ASSERT_TRUE(game.chooseMenu(el("Form1.N17")));
    EXPECT_FALSE(f31("Timer1").enabled());
    // Without the pause these three ticks would have brought 15%. The first tick after resuming
    // counts from 0 to 5.
    advance(3 * kTick);
    EXPECT_EQ(s.gotovnost, 0);
    ASSERT_TRUE(game.chooseMenu(el("Form1.N18")));
    EXPECT_TRUE(f31("Timer1").enabled());
    advance(kTick);
    EXPECT_EQ(s.gotovnost, 5);
}

// Resuming may restart the development timer only if it was running before the pause.
TEST_F(ProductsTest, PauseAndResumeWithNoDevelopmentStartNothing) {
    ASSERT_TRUE(game.click(f31("Image1")));
    ASSERT_TRUE(game.chooseMenu(el("Form1.N17")));
    ASSERT_TRUE(game.chooseMenu(el("Form1.N18")));
    EXPECT_FALSE(f31("Timer1").enabled());
}

}  // namespace
}  // namespace zorb
