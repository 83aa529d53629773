/*
 * Checks hiring on Form25, driving the windows by clicks and hovers and then reading the texts,
 * the state `s` and the recorded messages. A table of eighteen worker kinds feeds one
 * parameterised fixture, so each kind goes through the same price and hiring checks after a
 * refinery is founded. A second fixture founds a kiosk instead, for the rules on closed kinds,
 * vacancies, going back and pausing. In both, the company has to exist before Form25 is opened,
 * because without one the hiring buttons are disabled.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CompanyFixture.h"

namespace zorb {
namespace {

using testing::CompanyTest;

// One row ties a kind's index in `s.rabozie` to its picture, its name label, its two prices and
// its counter. `counterText` is the counter's fixed beginning, to which the tests append the
// number hired.
struct Worker {
    int number;
    const char* image;
    const char* label;
    int fee;
    int wage;
    const char* counter;
    const char* counterText;
};

const Worker kWorkers[] = {
    {1, "Image2", "Label3", 30, 50, "Label23", "Уборщиков: "},
    {2, "Image3", "Label4", 40, 60, "Label24", "Продавцов: "},
    {3, "Image4", "Label5", 25, 40, "Label25", "Лесников: "},
    {4, "Image5", "Label6", 75, 50, "Label26", "Консультантов: "},
    {5, "Image6", "Label7", 60, 40, "Label27", "Строителей: "},
    {6, "Image7", "Label8", 35, 45, "Label28", "Слесарей-станочников: "},
    {7, "Image8", "Label9", 80, 40, "Label29", "PR-работников: "},
    {8, "Image9", "Label10", 50, 30, "Label30", "Токарей: "},
    {9, "Image10", "Label11", 10, 60, "Label31", "Тестеров: "},
    {10, "Image11", "Label12", 45, 65, "Label32", "Поваров: "},
    {11, "Image12", "Label13", 70, 40, "Label33", "Официантов: "},
    {12, "Image13", "Label14", 100, 60, "Label34", "Экономистов: "},
    {13, "Image14", "Label15", 125, 75, "Label35", "Программистов: "},
    {14, "Image15", "Label16", 110, 80, "Label36", "Web-мастеров: "},
    {15, "Image16", "Label17", 135, 95, "Label37", "Администраторов: "},
    {16, "Image17", "Label18", 20, 75, "Label38", "Модераторов: "},
    {17, "Image18", "Label19", 100, 100, "Label39", "Журналистов: "},
    {18, "Image19", "Label20", 90, 60, "Label40", "Бухгалтеров: "},
};

class HiringTest : public CompanyTest {
protected:
    Element& f25(const std::string& name) { return el("Form25." + name); }

    // A refinery employs every kind of worker.
    void foundRefinery() {
        openFromMain("Image9", "Form24");
        s.d = 100000;
        s.o = 25000;
        ASSERT_TRUE(game.click(el("Form24.Image13")));
        ASSERT_TRUE(game.click(el("Form24.Image18")));
        // Founding may leave messages behind; they are dropped so that a test can compare the
        // whole list with just what hiring said.
        dialogs.messages.clear();
    }
};

TEST_F(HiringTest, CountersShowNoWorkersAtStartAndButtonsWaitForACompany) {
    for (const Worker& w : kWorkers) {
        EXPECT_EQ(text(std::string("Form25.") + w.counter), std::string(w.counterText) + "0");
        EXPECT_FALSE(f25(w.image).enabled());
        EXPECT_FALSE(f25(w.label).enabled());
        EXPECT_EQ(f25(w.image).picture(), testing::kNormalPicture);
    }
    // The economy's timer stands still until somebody is hired; the first successful hire starts
    // it.
    EXPECT_FALSE(el("Form26.Timer1").enabled());
}

class WorkerTest : public HiringTest, public ::testing::WithParamInterface<Worker> {
protected:
    void SetUp() override {
        startNewGame();
        foundRefinery();
        openFromMain("Image8", "Form25");
    }
};

// Hovering the label changes the picture beside it, so the two act as one button. Moving on to the
// bare window restores the picture but leaves the last prices standing.
TEST_P(WorkerTest, PanelShowsTheFeeAndTheWage) {
    const Worker& w = GetParam();
    ASSERT_TRUE(game.hover(f25(w.label)));
    EXPECT_EQ(text("Form25.Label21"), "Стоимость: " + std::to_string(w.fee) + "$");
    EXPECT_EQ(text("Form25.Label22"), "В месяц: " + std::to_string(w.wage) + "$");
    EXPECT_EQ(f25(w.image).picture(), testing::kHoverPicture);
    ASSERT_TRUE(game.hover(win("Form25")));
    EXPECT_EQ(f25(w.image).picture(), testing::kNormalPicture);
    EXPECT_EQ(text("Form25.Label21"), "Стоимость: " + std::to_string(w.fee) + "$");
}

// One dollar short refuses; exactly the fee hires; ten hires add ten wages.
TEST_P(WorkerTest, HiresCostTheFeeAndAddTheWage) {
    const Worker& w = GetParam();
    s.d = w.fee - 1;
    ASSERT_TRUE(game.click(f25(w.image)));
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Не хватает денег"});
    EXPECT_EQ(s.d, w.fee - 1);
    // 25500 is the experience already there once the refinery is founded; a refused hire must
    // leave it as it was.
    EXPECT_EQ(s.o, 25500);
    EXPECT_EQ(s.rabozie[w.number], 0);
    EXPECT_EQ(s.stoimesiac, 0);
    EXPECT_FALSE(el("Form26.Timer1").enabled());

    s.d = w.fee;
    ASSERT_TRUE(game.click(f25(w.label)));
    EXPECT_EQ(s.d, 0);
    // The first hire went through the label and these nine go through the picture, ten in all.
    // Money is set back to the exact fee each time, so every hire ends at zero.
    for (int i = 0; i < 9; ++i) {
        s.d = w.fee;
        ASSERT_TRUE(game.click(f25(w.image)));
    }
    // The one message is the earlier refusal, still in the list: ten successful hires add none.
    EXPECT_EQ(dialogs.messages.size(), 1u);
    // Each hire brings 5 experience whatever the kind, hence 50 for ten.
    EXPECT_EQ(s.o, 25500 + 50);
    // For kind 1 with a wage of 50 this comes to 500.
    EXPECT_EQ(s.stoimesiac, 10 * w.wage);
    // Going through the whole table also catches a button wired to another kind's number or
    // counter.
    for (const Worker& other : kWorkers) {
        EXPECT_EQ(s.rabozie[other.number], other.number == w.number ? 10 : 0);
        EXPECT_EQ(text(std::string("Form25.") + other.counter),
                  std::string(other.counterText) + (other.number == w.number ? "10" : "0"));
    }
    EXPECT_TRUE(el("Form26.Timer1").enabled());
}

// GoogleTest needs a unique name for each parameter; the number gives Worker1 to Worker18.
INSTANTIATE_TEST_SUITE_P(AllWorkers, WorkerTest, ::testing::ValuesIn(kWorkers),
                         [](const auto& info) { return "Worker" + std::to_string(info.param.number); });

class KioskHiringTest : public HiringTest {
protected:
    void SetUp() override {
        startNewGame();
        foundKiosks(1);
        openFromMain("Image8", "Form25");
    }
};

TEST_F(KioskHiringTest, AWorkerKindNotYetOpenNeitherHiresNorShowsItsPrices) {
    s.d = 1000;
    EXPECT_FALSE(game.click(f25("Image2")));
    EXPECT_FALSE(game.hover(f25("Label3")));
    // The label has its caption without an amount, which shows that the refused hover wrote
    // nothing.
    EXPECT_EQ(text("Form25.Label21"), "Стоимость:");
    EXPECT_EQ(s.rabozie[1], 0);
    EXPECT_EQ(s.d, 1000);
}

// A kiosk has five vacancies; the sixth and later hires are not refused.
TEST_F(KioskHiringTest, VacanciesDoNotLimitHiring) {
    for (int i = 0; i < 12; ++i) {
        // Exactly the fee of kind 2, so lack of money cannot be what stops a hire here.
        s.d = 40;
        ASSERT_TRUE(game.click(f25("Image3")));
    }
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(s.rabozie[2], 12);
    EXPECT_EQ(text("Form25.Label24"), "Продавцов: 12");
}

TEST_F(KioskHiringTest, BackShowsTheMoneyAndExperience) {
    s.d = 100;
    ASSERT_TRUE(game.click(f25("Image3")));
    ASSERT_TRUE(game.click(f25("Label1")));
    EXPECT_TRUE(win("Form1").visible());
    EXPECT_FALSE(win("Form25").visible());
    EXPECT_TRUE(el("Form1.Timer1").enabled());
    // 100 less the fee of 40; the experience below includes the 5 for this hire.
    EXPECT_EQ(text("Form1.Label4"), "Деньги: 60$");
    EXPECT_EQ(text("Form1.Label3"), "Опыт: 2605");
}

// The economy's timer is marked as running from the first hire on: a pause before its first tick does not
// lose it on resume.
TEST_F(KioskHiringTest, APauseRightAfterTheFirstHireKeepsTheEconomyRunning) {
    s.d = 40;
    ASSERT_TRUE(game.click(f25("Image3")));
    // This mark, set by the hire itself, is what must be there before the pause below stops the
    // timer.
    EXPECT_EQ(s.provform26timer1, 1);
    ASSERT_TRUE(game.click(f25("Image1")));
    ASSERT_TRUE(game.chooseMenu(el("Form1.N17")));
    EXPECT_FALSE(el("Form26.Timer1").enabled());
    ASSERT_TRUE(game.chooseMenu(el("Form1.N18")));
    EXPECT_TRUE(el("Form26.Timer1").enabled());

    countWorkers();
    // Queued draws fix the tick's outcome, so the profit can be compared exactly.
    random.queued = {10, 20};
    advance(kTick);
    EXPECT_EQ(s.pribyl, 20);
    // One worker hired against the kiosk's five vacancies.
    EXPECT_EQ(text("Form26.Label6"), "Работники: 1/5");
}

}  // namespace
}  // namespace zorb
