/*
 * Founds companies on Form24 and checks what that changes across the game: money, experience, the
 * company counters and names, the buttons on the main screen and the workers offered on Form25. A
 * table of the 17 kinds drives three parameterised tests, and separate tests cover names, repeats,
 * the limit of 50, the way back and the pause. Each test starts on the founding screen with the
 * day stopped. Money and experience are written straight into the state before a click, while the
 * company name comes from the queued dialog answers.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "CompanyFixture.h"

namespace zorb {
namespace {

using testing::CompanyTest;

// The main screen's "Сайт" and its four company buttons, pictures and captions.
const std::vector<std::string> kCompanyButtons{"Image14", "Label55", "Image7", "Label37", "Image8",
                                               "Label38", "Image15", "Label56", "Image16", "Label8"};

struct Kind {
    // Also the index into massivvazn, which counts the companies of each kind from 1.
    int number;
    const char* image;
    // Given separately from the image because the numbering drifts apart: Label8 and Label15 are
    // skipped, so kind 7 has Label9 and kind 13 has Label16.
    const char* label;
    int cost;
    // Experience that must be present but is not spent. Founding adds the gained amount on top, so
    // kind 1 takes 2500 to 2600.
    int needed;
    int gained;
    std::set<int> workers;  // worker kinds opened, by their number on the hiring screen
    const char* before;     // the message around the name
    const char* after;
};

// Shared by kinds 13 to 17. Worker 17 appears in no other kind's set, which the test of the limit
// relies on.
const std::set<int> kEveryWorker{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};

const Kind kKinds[] = {
    {1, "Image1", "Label2", 5000, 2500, 100, {9, 13, 14, 15, 16, 18}, "Вы удачно основали фирму ",
     " по производству компьютерных программ"},
    {2, "Image2", "Label3", 10000, 5000, 150, {7, 9, 12, 13, 14, 15, 16, 18}, "Вы удачно основали фирму ",
     " по производству компьютерной периферии"},
    {3, "Image3", "Label4", 10000, 5000, 150, {1, 2, 4, 7, 10, 12}, "Вы удачно основали фирму ",
     " по производству продуктов питания"},
    {4, "Image4", "Label5", 5000, 2500, 100, {1, 2, 6, 8, 12}, "Вы удачно основали фирму ",
     " по производству канцелярских товаров"},
    {5, "Image5", "Label6", 10000, 5000, 150, {1, 3, 4, 5, 6, 8, 12}, "Вы удачно основали фирму ",
     " по производству строительных материалов"},
    {6, "Image6", "Label7", 10000, 5000, 150, {1, 2, 3, 4, 5, 6, 7, 8, 12}, "Вы удачно основали фирму ",
     " по производству мебели"},
    {7, "Image7", "Label9", 20000, 7500, 200, {1, 2, 4, 18}, "Вы удачно основали супермаркет ", ""},
    {8, "Image8", "Label10", 10000, 5000, 150, {1, 2, 4, 7, 18}, "Вы удачно основали бутик ", ""},
    {9, "Image9", "Label11", 5000, 2500, 100, {2}, "Вы удачно основали киоск ", ""},
    {10, "Image10", "Label12", 30000, 8500, 300, {1, 2, 4, 5, 7, 12}, "Вы удачно основали гипермаркет ", ""},
    {11, "Image11", "Label13", 15000, 4500, 150, {1, 2, 4, 7, 9, 10, 11, 12}, "Вы удачно основали ресторан ", ""},
    {12, "Image12", "Label14", 30000, 8500, 300, {1, 2, 4, 7, 9, 10, 11, 12, 15}, "Вы удачно основали отель ", ""},
    {13, "Image13", "Label16", 100000, 25000, 500, kEveryWorker, "Вы удачно основали нефтеперерабатывающий ", ""},
    {14, "Image14", "Label17", 75000, 12000, 350, kEveryWorker, "Вы удачно древеснообрабатывающий ", ""},
    {15, "Image15", "Label18", 50000, 10000, 250, kEveryWorker, "Вы удачно основали кондитерскую фабрику ", ""},
    {16, "Image16", "Label19", 75000, 15000, 400, kEveryWorker, "Вы удачно основали типографию ",
     " по производству компьютерных программ"},
    {17, "Image17", "Label20", 60000, 14000, 200, kEveryWorker, "Вы удачно основали транспортную компанию ", ""},
};

class FoundingTest : public CompanyTest {
protected:
    // Leaves the founding screen open, so tests click its elements directly and must go back
    // before using the main screen's menu.
    void SetUp() override {
        startNewGame();
        openFromMain("Image9", "Form24");
    }

    Element& f24(const std::string& name) { return el("Form24." + name); }
    // Worker numbers are offset from the element numbers on the hiring screen: worker 17 has
    // Image18 and Label19.
    Element& workerButton(int number) { return el("Form25.Image" + std::to_string(number + 1)); }
    Element& workerCaption(int number) { return el("Form25.Label" + std::to_string(number + 2)); }

    // Checks images and captions alike, because either one can be clicked to open a screen.
    void expectCompanyButtons(bool enabled) {
        for (const std::string& name : kCompanyButtons) {
            EXPECT_EQ(el("Form1." + name).enabled(), enabled) << name;
        }
    }
};

class KindTest : public FoundingTest, public ::testing::WithParamInterface<Kind> {};

TEST_P(KindTest, PanelShowsTheCostAndTheExperienceNeeded) {
    const Kind& k = GetParam();
    ASSERT_TRUE(game.hover(f24(k.label)));
    EXPECT_EQ(text("Form24.Label22"), "Стоимость: " + std::to_string(k.cost) + "$");
    EXPECT_EQ(text("Form24.Label23"), "Опыт: " + std::to_string(k.needed));
    EXPECT_EQ(f24(k.image).picture(), testing::kHoverPicture);
    ASSERT_TRUE(game.hover(win("Form24")));
    EXPECT_EQ(f24(k.image).picture(), testing::kNormalPicture);
    // Leaving the button resets its picture but not the panel, which keeps the figures of the last
    // kind pointed at.
    EXPECT_EQ(text("Form24.Label22"), "Стоимость: " + std::to_string(k.cost) + "$");
}

TEST_P(KindTest, EachRequirementIsNeededInFull) {
    const Kind& k = GetParam();
    // Each pair misses one requirement by exactly one and meets the other: for kind 1, 4999
    // dollars with 2500 experience, then 5000 with 2499. This shows that both are checked and that
    // the bounds are inclusive.
    for (auto [money, experience] : {std::pair{k.cost - 1, k.needed}, std::pair{k.cost, k.needed - 1}}) {
        s.d = money;
        s.o = experience;
        ASSERT_TRUE(game.click(f24(k.image)));
        EXPECT_EQ(lastMessage(), "Не все требования выполнены");
        // The refusal comes before the name is asked, so no input box may appear and nothing may
        // be taken.
        EXPECT_TRUE(dialogs.inputs.empty());
        EXPECT_EQ(s.d, money);
        EXPECT_EQ(s.o, experience);
        EXPECT_EQ(s.kolizfirm, 0);
    }
    expectCompanyButtons(false);
}

// Exactly the money and experience asked: the company is founded, the company screens open, and the hiring
// screen opens the worker kinds this kind employs and no other.
TEST_P(KindTest, FoundingOpensTheCompanyScreensAndItsWorkers) {
    const Kind& k = GetParam();
    s.d = k.cost;
    s.o = k.needed;
    dialogs.answers.push_back({"Альфа"});
    // Clicks the caption, while the refusal test clicks the image, so both ways of founding are
    // covered.
    ASSERT_TRUE(game.click(f24(k.label)));
    EXPECT_EQ(dialogs.inputs, std::vector<std::string>{"Введите название фирмы | Введите название фирмы | "});
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{std::string(k.before) + "Альфа" + k.after});
    EXPECT_EQ(s.d, 0);
    EXPECT_EQ(s.o, k.needed + k.gained);
    EXPECT_EQ(s.kolizfirm, 1);
    EXPECT_EQ(s.companys[1], "Альфа");
    EXPECT_EQ(s.nameofcompany, "Альфа");
    // Checks all 17 counters, so a kind that raised its neighbour's counter would be noticed.
    for (int i = 1; i <= 17; ++i) {
        EXPECT_EQ(s.massivvazn[i], i == k.number ? 1 : 0) << i;
    }
    expectCompanyButtons(true);
    // Closed workers are checked as well as opened ones; an extra worker offered is as much a
    // failure as a missing one.
    for (int w = 1; w <= 18; ++w) {
        const bool opened = k.workers.count(w) == 1;
        EXPECT_EQ(workerButton(w).enabled(), opened) << w;
        EXPECT_EQ(workerCaption(w).enabled(), opened) << w;
    }
    // The main screen's labels wait for "Назад".
    EXPECT_EQ(text("Form1.Label4"), "Деньги: 500$");
}

// Runs each of the three tests above once per row and names the runs by kind number, Kind1 to
// Kind17, which must therefore stay unique.
INSTANTIATE_TEST_SUITE_P(AllKinds, KindTest, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return "Kind" + std::to_string(info.param.number); });

// Cancelling the name box does not cancel the founding: the price is still taken, 6000 - 5000 =
// 1000, and experience rises from 3000 to 3100. The name is stored as an empty string, so the
// message ends right after its trailing space.
TEST_F(FoundingTest, ACancelledNameFoundsACompanyWithoutAName) {
    s.d = 6000;
    s.o = 3000;
    dialogs.answers.push_back({std::nullopt});
    ASSERT_TRUE(game.click(f24("Image9")));
    EXPECT_EQ(lastMessage(), "Вы удачно основали киоск ");
    EXPECT_EQ(s.kolizfirm, 1);
    EXPECT_EQ(s.companys[1], "");
    EXPECT_EQ(s.d, 1000);
    EXPECT_EQ(s.o, 3100);
}

// Worker buttons once opened stay open; names may repeat.
TEST_F(FoundingTest, ASecondCompanyOfAKindCountsAgain) {
    for (int i = 0; i < 2; ++i) {
        // The first founding spends all 5000 dollars, so the money has to be set again for the
        // second.
        s.d = 5000;
        s.o = 2500;
        dialogs.answers.push_back({"Угол"});
        ASSERT_TRUE(game.click(f24("Image9")));
    }
    EXPECT_EQ(dialogs.messages, std::vector<std::string>(2, "Вы удачно основали киоск Угол"));
    EXPECT_EQ(s.kolizfirm, 2);
    // The counter of the kind and the total both grow, and each company gets its own slot in
    // companys even when the names are equal.
    EXPECT_EQ(s.massivvazn[9], 2);
    EXPECT_EQ(s.companys[1], "Угол");
    EXPECT_EQ(s.companys[2], "Угол");
    EXPECT_TRUE(workerButton(2).enabled());
    EXPECT_FALSE(workerButton(1).enabled());
}

// Fills all 50 slots with the cheapest kind, counting from 1, so the last name is in companys[50].
TEST_F(FoundingTest, TheFiftyFirstCompanyIsRefusedBeforeAnythingIsAsked) {
    for (int i = 1; i <= 50; ++i) {
        s.d = 5000;
        s.o = 2500;
        dialogs.answers.push_back({"Фирма " + std::to_string(i)});
        ASSERT_TRUE(game.click(f24("Image1")));
    }
    ASSERT_EQ(s.kolizfirm, 50);
    EXPECT_EQ(s.companys[50], "Фирма 50");
    // Drops what the 50 foundings recorded, so that only the refusal is left to compare.
    dialogs.messages.clear();
    dialogs.inputs.clear();
    // Far more than kind 13 asks for, 100000 dollars and 25000 experience, so the limit on
    // companies is the only possible reason for the refusal.
    s.d = 1000000;
    s.o = 100000;
    ASSERT_TRUE(game.click(f24("Image13")));
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Вы уже основали 50 компаний: больше основать нельзя"});
    EXPECT_TRUE(dialogs.inputs.empty());
    EXPECT_EQ(s.kolizfirm, 50);
    EXPECT_EQ(s.d, 1000000);
    EXPECT_EQ(s.o, 100000);
    EXPECT_EQ(s.massivvazn[13], 0);
    EXPECT_FALSE(workerButton(17).enabled());  // only the large works employ journalists
}

// The day timer stays off as long as the founding screen is open. Going back restarts it and
// refreshes the main screen's lines, here to 0 dollars and 2500 + 100 = 2600 experience.
TEST_F(FoundingTest, BackShowsTheNewMoneyAndStartsTheDays) {
    s.d = 5000;
    s.o = 2500;
    dialogs.answers.push_back({"Свой"});
    ASSERT_TRUE(game.click(f24("Image9")));
    EXPECT_FALSE(el("Form1.Timer1").enabled());
    ASSERT_TRUE(game.click(f24("Label21")));
    EXPECT_TRUE(testing::backOnMainScreen(game, "Form24", 0, 2600));
}

// The pause locks every button the founding opened, and the resume gives each of them back.
TEST_F(FoundingTest, ThePauseAndResumeRuleOverTheCompanyButtons) {
    s.d = 5000;
    s.o = 2500;
    // No answer is queued, so the name box is cancelled and the company has no name; it opens the
    // company buttons all the same.
    ASSERT_TRUE(game.click(f24("Image9")));
    ASSERT_TRUE(game.click(f24("Image18")));
    // The menu item N17 pauses the game and N18 resumes it. Resuming must restore the enabled
    // state the founding gave, not the locked state of a new game.
    ASSERT_TRUE(game.chooseMenu(el("Form1.N17")));
    expectCompanyButtons(false);
    ASSERT_TRUE(game.chooseMenu(el("Form1.N18")));
    expectCompanyButtons(true);
}

}  // namespace
}  // namespace zorb
