/*
 * Plays the shop screen through clicks and list selections, then checks the game state, the
 * messages and the controls that result. Each test starts a new game and enters the shop from the
 * main screen; from there a category click opens a menu of brands, a brand opens a list of models,
 * a chosen row offers its price, and the buy caption completes the purchase. The steps depend on
 * this order, because each one reveals the control that the next one clicks. The last tests leave
 * the shop and look at which main screen buttons that has opened.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFixture.h"

namespace zorb {
namespace {

using testing::GameTest;

class ShopTest : public GameTest {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs against a shop
    // that did not open.
    void SetUp() override {
        startNewGame();
        ASSERT_TRUE(game.click(el("Form1.Image1")));
        ASSERT_TRUE(win("Form2").visible());
    }

    Element& f2(const std::string& name) { return el("Form2." + name); }

    // Opens the list of the brand in menu slot `slot` (0 for the first) of category `category` (1 to 22).
    void openList(int category, int slot) {
        // A fatal assertion leaves only this helper, not the calling test, so a failure here can
        // be followed by others in the caller.
        ASSERT_TRUE(game.click(f2("Image" + std::to_string(category))));
        // The brand captions are numbered on from Label24, so slot 2 is Label26.
        ASSERT_TRUE(game.click(f2("Label" + std::to_string(24 + slot))));
    }
    void choose(int row) { ASSERT_TRUE(game.select(f2("ListBox1"), row)); }
    // Returns whether the click was taken: false while the caption cannot be clicked, which the
    // tests use as the sign of a refused purchase.
    bool buy() { return game.click(f2("Label41")); }
};

// "Купить" is open exactly while the chosen price is within the money, equality included.
struct AffordCase {
    int money;
    // Expected both of the buy caption being enabled and of the purchase itself.
    bool bought;
};

class AffordTest : public ShopTest, public ::testing::WithParamInterface<AffordCase> {};

TEST_P(AffordTest, TheModemIsBoughtOnlyWithEnoughMoney) {
    const AffordCase& c = GetParam();
    s.d = c.money;
    openList(9, 0);  // modems, Acorp
    choose(1);       // "Acorp 56K", 40$
    // Read before the click, because a purchase lowers the money and sets the caption anew.
    EXPECT_EQ(f2("Label41").enabled(), c.bought);
    EXPECT_EQ(buy(), c.bought);
    if (c.bought) {
        EXPECT_EQ(s.d, c.money - 40);
        EXPECT_EQ(s.modem, "Acorp 56K");
        EXPECT_EQ(s.modem1, 2);
        EXPECT_EQ(s.o, 25);
        EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Вы удачно купили модем Acorp 56K"});
        EXPECT_EQ(text("Form2.Label43"), "Деньги: " + std::to_string(c.money - 40));
        // From 80 the purchase leaves 40, which still equals the price, so the caption stays open;
        // from 40 it leaves 0 and the caption closes.
        EXPECT_EQ(f2("Label41").enabled(), c.money - 40 >= 40) << "open again only while another one is affordable";
    } else {
        // A refused click must leave money, part and experience as they were and say nothing.
        EXPECT_EQ(s.d, c.money);
        EXPECT_EQ(s.modem, "");
        EXPECT_EQ(s.o, 0);
        EXPECT_TRUE(dialogs.messages.empty());
    }
}

// The price itself, one below it, twice the price, no money and a debt.
INSTANTIATE_TEST_SUITE_P(Prices, AffordTest,
                         ::testing::Values(AffordCase{40, true}, AffordCase{39, false}, AffordCase{80, true},
                                           AffordCase{0, false}, AffordCase{-100, false}));

// The chosen row costs 180: the starting 500 falls to 320 and then to 140. Each purchase adds 25
// experience, whether the part is new, the same or a lower one, so the total goes 25, 50, 75.
TEST_F(ShopTest, BuyingAgainReplacesThePartAndGivesExperienceEachTime) {
    openList(2, 0);  // Intel Pentium
    choose(11);
    ASSERT_TRUE(buy());
    EXPECT_EQ(s.proces, "Intel Pentium 3200MZ");
    EXPECT_EQ(s.proces1, 3);
    EXPECT_EQ(s.d, 320);
    ASSERT_TRUE(buy());  // the same model once more, while the money lasts
    EXPECT_EQ(s.d, 140);
    EXPECT_EQ(s.o, 50);
    choose(0);
    ASSERT_TRUE(buy());  // and a downgrade
    EXPECT_EQ(s.proces, "Intel Pentium 166MZ");
    EXPECT_EQ(s.proces1, 1);
    EXPECT_EQ(s.o, 75);
}

// Two categories offer a brand of the same name in the same slot. Buying in one must fill that
// category's variable and leave the other's alone, so the brand name alone cannot identify the
// list.
TEST_F(ShopTest, TheOpenCategoryDecidesWhichGeniusIsMeant) {
    openList(9, 2);  // modems: "Genius" in the third slot
    EXPECT_EQ(text("Form2.Label26"), "Genius");
    EXPECT_EQ(text("Form2.Label23"), "Модемы Genius");
    EXPECT_EQ(f2("ListBox1").items(),
              (std::vector<std::string>{"Genius 56K", "Genius GM56pci-LA(56K)", "Genius GM56E-V(56K)"}));
    choose(0);
    ASSERT_TRUE(buy());
    EXPECT_EQ(s.modem, "Genius 56K");
    EXPECT_EQ(s.mouse, "");

    openList(14, 2);  // mice: "Genius" in the same slot
    EXPECT_EQ(text("Form2.Label23"), "Мышь Genius");
    choose(0);
    ASSERT_TRUE(buy());
    // The expected name is read from the list, which is still filled after the purchase.
    EXPECT_EQ(s.mouse, f2("ListBox1").items()[0]);
    EXPECT_EQ(s.modem, "Genius 56K");
}

// A row is chosen first so that there is a selection, a price panel and a tooltip to clear; the
// click on another category must drop them all before its own menu appears.
TEST_F(ShopTest, ACategoryClickClosesTheOpenListAndPlacesItsMenu) {
    openList(1, 0);
    choose(0);
    ASSERT_TRUE(game.click(f2("Label2")));  // "Процессор", by its caption
    EXPECT_FALSE(f2("ListBox1").visible());
    EXPECT_FALSE(f2("Panel2").visible());
    EXPECT_TRUE(f2("ListBox1").items().empty());
    EXPECT_FALSE(f2("ListBox1").showHint());
    EXPECT_EQ(s.i, -1);
    EXPECT_TRUE(f2("Panel1").visible());
    EXPECT_EQ(text("Form2.Label33"), "Процессоры линейки:");
    EXPECT_TRUE(f2("Label33").visible());
    // The menu has nine slots and this category fills six; the remaining three must be hidden so
    // that they show no brands of another category.
    for (int slot = 0; slot < 9; ++slot) {
        EXPECT_EQ(f2("Label" + std::to_string(24 + slot)).visible(), slot < 6) << slot;
    }
    EXPECT_FALSE(buy()) << "no motherboard row remains to be bought";
    EXPECT_EQ(s.mater, "");
}

// The menu stands right of a button of the first two columns and left of the others; the price column
// at the menu's right edge.
struct PlaceCase {
    int category;
    int menuLeft;
};

class PlaceTest : public ShopTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(PlaceTest, TheMenuStandsBesideItsButton) {
    const PlaceCase& c = GetParam();
    ASSERT_TRUE(game.click(f2("Image" + std::to_string(c.category))));
    EXPECT_EQ(f2("Panel1").rect().left, c.menuLeft);
    // The price panel keeps a fixed distance of 361 from the menu, so with the menu at -1 it
    // stands at 360.
    EXPECT_EQ(f2("Panel2").rect().left, c.menuLeft + 361);
    EXPECT_EQ(f2("Panel1").rect().top, 8);
}

// Categories 12 and 13 lie on either side of the change from a menu on the right to one on the
// left.
INSTANTIATE_TEST_SUITE_P(Columns, PlaceTest,
                         ::testing::Values(PlaceCase{1, 177}, PlaceCase{12, 353}, PlaceCase{13, -1},
                                           PlaceCase{22, 175}));

// The buy caption stays hidden until a row is chosen. Choosing in the first list must also move
// the second list to the same row, since the two are read side by side.
TEST_F(ShopTest, AChosenModelShowsItsLevelAsTheListsTooltip) {
    openList(4, 2);  // ATI Radeon
    EXPECT_FALSE(f2("Label41").visible());
    choose(9);  // cheaper than the row before, and still of the third level
    EXPECT_TRUE(f2("Label41").visible());
    EXPECT_EQ(f2("ListBox2").itemIndex(), 9);
    EXPECT_EQ(f2("ListBox1").hint(), "Третьего уровня");
    EXPECT_TRUE(f2("ListBox1").showHint());
    ASSERT_TRUE(game.hover(f2("ListBox1")));
    EXPECT_EQ(text("Form22.Memo1"), "") << "the level goes to no hint window";
}

// Leaving the shop opens "Программы" once the nine core parts are owned, and "Интернет" with a modem too;
// it never locks either.
struct GateCase {
    // Named as a game variable, because the test looks it up with VariableRef::parse.
    const char* missing;  // a part not owned, or empty
    bool modem;
    bool programs;
    bool internet;
};

class GateTest : public ShopTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(GateTest, LeavingTheShopOpensWhatTheComputerAllows) {
    const GateCase& c = GetParam();
    // Pointers to members let one loop fill the nine parts; a row of the table then empties at
    // most one of them.
    for (std::string GameState::*part : {&GameState::proces, &GameState::mater, &GameState::vinzester,
                                         &GameState::videokarta, &GameState::operativ, &GameState::monitors,
                                         &GameState::cdpriv, &GameState::mouse, &GameState::klava}) {
        // The gates ask only whether a part is there, so a text that is no model name will do.
        s.*part = "деталь";
    }
    if (*c.missing != '\0') {
        // asText() gives access to the variable itself, so clearing it changes the game state.
        VariableRef::parse(s, c.missing)->asText().clear();
    }
    s.modem = c.modem ? "Acorp 56K" : "";
    // An amount the game would not have by itself, which shows that the main screen's money line
    // is rewritten on the return.
    s.d = 123;
    ASSERT_TRUE(game.click(f2("Label42")));  // "Назад"
    EXPECT_TRUE(win("Form1").visible());
    EXPECT_FALSE(win("Form2").visible());
    EXPECT_TRUE(el("Form1.Timer1").enabled());
    EXPECT_TRUE(el("Form1.Timer2").enabled());
    EXPECT_EQ(text("Form1.Label4"), "Деньги: 123$");
    EXPECT_EQ(el("Form1.Image2").enabled(), c.programs);
    EXPECT_EQ(el("Form1.Label32").enabled(), c.programs);
    EXPECT_EQ(el("Form1.Image3").enabled(), c.internet);
    EXPECT_EQ(el("Form1.Label33").enabled(), c.internet);
}

// Gives reports such as "proces+modem", or "all" when no part is missing.
void PrintTo(const GateCase& c, std::ostream* os) {
    *os << (*c.missing ? c.missing : "all") << (c.modem ? "+modem" : "");
}

// Each part is missing once, with the modem owned, so the closed internet button is due to the
// part and not to the modem.
INSTANTIATE_TEST_SUITE_P(
    Parts, GateTest,
    ::testing::Values(GateCase{"", false, true, false}, GateCase{"", true, true, true},
                      GateCase{"proces", true, false, false}, GateCase{"mater", true, false, false},
                      GateCase{"vinzester", true, false, false}, GateCase{"videokarta", true, false, false},
                      GateCase{"operativ", true, false, false}, GateCase{"monitors", true, false, false},
                      GateCase{"cdpriv", true, false, false}, GateCase{"mouse", true, false, false},
                      GateCase{"klava", true, false, false}));

// Both buttons are opened by hand with no part bought, a state in which leaving the shop would not
// open them.
TEST_F(ShopTest, TheGatesNeverLock) {
    el("Form1.Image2").enable();
    el("Form1.Image3").enable();
    ASSERT_TRUE(game.click(f2("Image23")));
    EXPECT_TRUE(el("Form1.Image2").enabled());
    EXPECT_TRUE(el("Form1.Image3").enabled());
}

}  // namespace
}  // namespace zorb
