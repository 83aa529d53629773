/*
 * Checks the job screen Form7 by playing it: buttons are clicked or hovered, then the wage, s.o,
 * the messages and the captions are compared with the expected values in kJobCases. The fixture
 * starts a new game and opens the screen, and its helpers write requirements straight into the
 * game state and Form34 before take() clicks a job. The parameterized suite runs three tests for
 * each row of the table, while the later tests play sequences in which one click builds on
 * another.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "GameFixture.h"

namespace zorb {
namespace {

using testing::GameTest;
using testing::kDay;
using testing::kHover;
using testing::kNormal;

using testing::kRefused;
constexpr const char* kBenefit = "Ваша текущая работа: Пособие по безработице 1$ в день";

// Education offers as the education screen counts them.
constexpr int kMedicine = 1, kTechnical = 2, kEconomics = 3, kArchitecture = 4, kLinguistics = 5, kLaw = 6,
              kDriving = 7;

struct JobCase {
    const char* image;
    const char* label;
    const char* name;
    int threshold;
    // Offer numbers serve both as the suffix of Form34's Image buttons and as the index into
    // koldnei, so 2 means Image2 and koldnei[2]. A row with two offers needs both.
    std::vector<int> educations;
    std::vector<const char*> skills;
    int wage;
    int bonus;
};

// Has to stay above kJobCases: both are filled at run time in order of definition, and the table
// copies this list.
const std::vector<const char*> kOffice{"obuzofis[1]", "obuzofis[2]", "obuzofis[3]", "obuzofis[4]", "obuzofis[5]"};

// The left list comes by value, so the named lists stay unchanged while the copy grows. For
// Image15, six paths plus the five of kOffice give eleven.
std::vector<const char*> operator+(std::vector<const char*> a, const std::vector<const char*>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Every job with what it asks for, by the button that offers it.
const std::vector<JobCase> kJobCases{
    {"Image2", "Label3", "Дворник", 100, {}, {}, 3, 1},
    {"Image3", "Label4", "Сантехник", 300, {}, {}, 4, 2},
    {"Image4", "Label5", "Маляр", 500, {}, {}, 5, 3},
    {"Image5", "Label6", "Врач", 750, {kMedicine}, {}, 7, 5},
    {"Image6", "Label7", "Учитель", 1000, {kLinguistics}, {}, 8, 10},
    {"Image17", "Label19", "Таксист", 1250, {kDriving}, {}, 10, 15},
    {"Image7", "Label8", "Строитель", 1500, {kArchitecture}, {}, 12, 20},
    {"Image8", "Label10", "Архитектор", 1750, {kArchitecture}, {}, 15, 25},
    {"Image9", "Label11", "Юрист", 2000, {kLaw}, {}, 20, 30},
    {"Image10", "Label12", "Офисный работник", 2500, {kEconomics}, {"obuzofis[2]"}, 25, 35},
    {"Image11", "Label13", "Менеджер", 2750, {kEconomics}, kOffice, 30, 40},
    {"Image18", "Label20", "Инженер", 3000, {kTechnical}, {}, 35, 50},
    {"Image12", "Label14", "Программист", 3500, {kTechnical},
     {"obuzprog[1]", "obuzprog[2]", "obuzprog[3]", "obuzprog[4]"}, 40, 60},
    {"Image13", "Label15", "Web-мастер", 4000, {kTechnical}, {"obuzweb[1]", "obuzweb[5]"}, 45, 70},
    {"Image14", "Label16", "Администратор", 4500, {kTechnical},
     {"obuzadmin[1]", "obuzadmin[2]", "obuzadmin[3]", "obuzadmin[4]", "obuzadmin[5]", "obuzobch[5]"}, 50, 80},
    {"Image15", "Label17", "Программист", 6000, {kTechnical},
     std::vector<const char*>{"obuzprog[1]", "obuzprog[2]", "obuzprog[3]", "obuzprog[5]", "obuzprog[6]",
                              "obuzprog[7]"} + kOffice,
     60, 90},
    {"Image16", "Label18", "Web-мастер", 7000, {kTechnical},
     std::vector<const char*>{"obuzweb[1]", "obuzweb[3]", "obuzweb[4]", "obuzweb[5]", "obuzweb[6]",
                              "obuzweb[7]"} + kOffice + std::vector<const char*>{"obuzobch[1]"},
     70, 100},
    {"Image19", "Label21", "Зам. директора фирмы", 10000, {kTechnical, kEconomics},
     kOffice + std::vector<const char*>{"obuzinet[1]", "obuzinet[2]", "obuzinet[3]", "obuzinet[4]", "obuzinet[5]"},
     85, 150},
};

// GoogleTest finds this through the namespace of JobCase and uses it to show a failing parameter,
// such as Image2 Дворник 3$.
void PrintTo(const JobCase& c, std::ostream* os) {
    *os << c.image << " " << c.name << " " << c.wage << "$";
}

std::string mainCaption(const JobCase& job) {
    return "Ваша текущая работа: " + std::string(job.name) + ", " + std::to_string(job.wage) + "$ в день";
}

class JobsTest : public GameTest {
protected:
    void SetUp() override {
        startNewGame();
        ASSERT_TRUE(game.click(el("Form1.Image10")));
        ASSERT_TRUE(win("Form7").visible());
    }

    Element& f7(const std::string& name) { return el("Form7." + name); }
    GameInt& flag(const char* path) { return VariableRef::parse(s, path)->asInt(); }

    // The player finished the offer: enrolling locks its button, and its days have run out.
    void complete(int offer, int daysLeft = 0) {
        // Both marks are needed: a disabled button with days left means study is still going on,
        // and an enabled one means the player is not enrolled, even at zero days.
        el("Form34.Image" + std::to_string(offer)).disable();
        s.koldnei[offer] = daysLeft;
    }
    // Puts s.o exactly on the threshold, which tests the lowest accepted value. It also restores
    // whatever an earlier step broke, but only for the requirements this job lists.
    void meetAll(const JobCase& job) {
        s.o = job.threshold;
        for (int offer : job.educations) {
            complete(offer);
        }
        for (const char* skill : job.skills) {
            flag(skill) = 1;
        }
    }
    void take(const char* target) {
        // Dropping the old messages lets the caller check this click alone. A refused job still
        // counts as a handled click, so the assertion below holds for refusals too.
        dialogs.messages.clear();
        ASSERT_TRUE(game.click(f7(target)));
    }
    // Nothing changed but the message.
    void expectRefused(GameInt experience) {
        EXPECT_EQ(dialogs.messages, std::vector<std::string>{kRefused});
        // 1 is the wage of a player without a job, so this helper fits only before the first
        // accepted job; later refusals are checked by hand.
        EXPECT_EQ(s.zarplata, 1);
        EXPECT_EQ(s.o, experience);
        EXPECT_EQ(text("Form1.Label7"), kBenefit);
    }
};

TEST_F(JobsTest, TheScreenOpensWithAnEmptyPanelAndStopsTime) {
    EXPECT_FALSE(win("Form1").visible());
    EXPECT_FALSE(el("Form1.Timer1").enabled());
    EXPECT_FALSE(el("Form1.Timer2").enabled());
    EXPECT_EQ(text("Form7.Label23"), "Заработок:");
    EXPECT_EQ(text("Form7.RichEdit1"), "");
    EXPECT_EQ(text("Form7.Label22"), "Требования:");
    for (const JobCase& job : kJobCases) {
        EXPECT_EQ(f7(job.image).picture(), kNormal) << job.image;
        EXPECT_EQ(text(std::string("Form7.") + job.label), job.name) << job.label;
    }
    EXPECT_EQ(f7("Image1").picture(), kNormal);
    EXPECT_EQ(text("Form7.Label2"), "Назад");
    // Both timers are off, so three days' worth of time must leave the day counter at 0.
    advance(3 * kDay);
    EXPECT_EQ(s.day, 0);
}

class EveryJobTest : public JobsTest, public ::testing::WithParamInterface<JobCase> {};

TEST_P(EveryJobTest, TakenWhenEveryRequirementHolds) {
    const JobCase& job = GetParam();
    meetAll(job);
    take(job.label);  // the caption answers as its picture does
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(s.zarplata, job.wage);
    EXPECT_EQ(s.o, job.threshold + job.bonus);
    EXPECT_EQ(text("Form1.Label7"), mainCaption(job));
}

// Breaks one requirement at a time and restores the rest with meetAll(), so each refusal has a
// single cause. The last row yields 15 refusals: one for experience, two for each of its two
// educations and one for each of its ten skills.
TEST_P(EveryJobTest, RefusedWhenAnyOneRequirementFails) {
    const JobCase& job = GetParam();
    {
        SCOPED_TRACE("one point of experience short");
        meetAll(job);
        s.o = job.threshold - 1;
        take(job.image);
        expectRefused(job.threshold - 1);
    }
    for (int offer : job.educations) {
        SCOPED_TRACE(::testing::Message() << "education " << offer);
        for (bool enrolled : {false, true}) {
            meetAll(job);
            if (enrolled) {
                complete(offer, 1);  // paid for, one day of study left
            } else {
                // meetAll() has just set the days to 0 and locked the button; unlocking it leaves
                // zero days without enrolment, which must not pass as an education.
                el("Form34.Image" + std::to_string(offer)).enable();
            }
            take(job.image);
            expectRefused(job.threshold);
        }
    }
    for (const char* skill : job.skills) {
        SCOPED_TRACE(skill);
        meetAll(job);
        flag(skill) = 0;
        take(job.image);
        expectRefused(job.threshold);
    }
}

TEST_P(EveryJobTest, PointingShowsItsWageAndRequirements) {
    const JobCase& job = GetParam();
    ASSERT_TRUE(game.hover(f7(job.label)));
    EXPECT_EQ(f7(job.image).picture(), kHover);
    EXPECT_EQ(text("Form7.Label23"), "Заработок: " + std::to_string(job.wage) + "$ в день");
    // rfind with position 0 can match only at the start, so this is a prefix check; the wording
    // after the experience isn't in the table.
    EXPECT_EQ(text("Form7.RichEdit1").rfind("Опыт: " + std::to_string(job.threshold), 0), 0u)
        << text("Form7.RichEdit1");
}

// Test names must be unique and made of plain letters, digits or underscores. The image names are,
// while the job names repeat and are Cyrillic.
INSTANTIATE_TEST_SUITE_P(Jobs, EveryJobTest, ::testing::ValuesIn(kJobCases),
                         [](const auto& info) { return std::string(info.param.image); });

TEST_F(JobsTest, TheBareWindowRestoresThePicturesButThePanelKeepsItsTexts) {
    ASSERT_TRUE(game.hover(f7("Image15")));
    ASSERT_TRUE(game.hover(f7("Image1")));
    EXPECT_EQ(f7("Image1").picture(), kHover);
    EXPECT_EQ(text("Form7.Label23"), "Заработок: 60$ в день") << "\"Назад\" leaves the panel alone";
    EXPECT_EQ(text("Form7.RichEdit1"),
              "Опыт: 6000, высшее техническое образование, знание C++, Delphi, Assembler, Fortran, QuickBasic, "
              "TurboPascal, владение офисным пакетом программ");
    ASSERT_TRUE(game.hover(win("Form7")));
    EXPECT_EQ(f7("Image15").picture(), kNormal);
    EXPECT_EQ(f7("Image1").picture(), kNormal);
    EXPECT_EQ(text("Form7.Label23"), "Заработок: 60$ в день");
    ASSERT_TRUE(game.hover(f7("Image2")));
    EXPECT_EQ(text("Form7.RichEdit1"), "Опыт: 100");
}

// The 60$ programmer's text names TurboPascal, but the job asks for C# instead.
TEST_F(JobsTest, TheBetterPaidProgrammerAsksForCSharpNotTurboPascal) {
    s.o = 6000;
    complete(kTechnical);
    for (int i : {1, 2, 3, 4}) {
        s.obuzprog[i] = 1;
    }
    take("Image12");
    EXPECT_EQ(s.zarplata, 40);
    take("Image15");
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{kRefused}) << "C++, Delphi and the office are missing";

    for (int i = 1; i <= 5; ++i) {
        s.obuzofis[i] = 1;
    }
    s.obuzprog[6] = 1;
    s.obuzprog[7] = 1;
    take("Image15");
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{kRefused}) << "C# is missing";
    EXPECT_EQ(s.zarplata, 40);

    // Index 5 is set and index 4 cleared before the same click: acceptance then shows the job
    // needs the former and not the latter.
    s.obuzprog[5] = 1;
    s.obuzprog[4] = 0;
    take("Image15");
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(s.zarplata, 60);
}

// An education counts on the day its study days run out, not before.
TEST_F(JobsTest, AnEducationCountsOnTheDayItEnds) {
    s.o = 750;
    complete(kMedicine, 1);
    take("Image5");
    expectRefused(750);

    // Time stands still on the job screen, so the last day of study can pass only after going
    // back.
    ASSERT_TRUE(game.click(f7("Label2")));
    days(1);
    EXPECT_EQ(s.koldnei[kMedicine], 0);
    ASSERT_TRUE(game.click(el("Form1.Image10")));
    take("Image5");
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(s.zarplata, 7);
}

TEST_F(JobsTest, EachClickOnTheHeldJobGivesItsBonusAgain) {
    s.o = 99;
    take("Image2");
    expectRefused(99);
    s.o = 100;
    // Holding the job does not block the click: 100 grows to 101, 102 and 103 while the wage stays
    // 3.
    for (int click = 1; click <= 3; ++click) {
        take("Image2");
        EXPECT_EQ(s.o, 100 + click);
    }
    EXPECT_EQ(s.zarplata, 3);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(JobsTest, ALowerPaidJobLowersTheWage) {
    const JobCase& deputy = kJobCases.back();
    meetAll(deputy);
    take("Image19");
    EXPECT_EQ(s.zarplata, 85);
    take("Label3");
    EXPECT_EQ(s.zarplata, 3);
    EXPECT_EQ(s.o, 10000 + 150 + 1);
    EXPECT_EQ(text("Form1.Label7"), "Ваша текущая работа: Дворник, 3$ в день");
}

TEST_F(JobsTest, BackShowsTheNewExperienceAndTheWageIsPaidDaily) {
    s.o = 300;
    take("Image3");
    ASSERT_TRUE(game.click(f7("Image1")));
    EXPECT_TRUE(testing::backOnMainScreen(game, "Form7", 500, 302));
    days(2);
    // Two days at a wage of 4 add 8 to the 500 checked on return.
    EXPECT_EQ(s.d, 508);
}

}  // namespace
}  // namespace zorb
