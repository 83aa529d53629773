/*
 * Checks software development in Form15, from choosing a project and a language, through the
 * refusals, to the day the work is finished and can be sold. The fixture opens the window from the
 * main screen and wraps its controls; days are run only after going back, since the main timer
 * stands still while the window is open. A start is refused first for an unsold project, then for
 * an unlearned language, then for missing experience. Two parameterised suites run the project and
 * language tables, and the other tests cover the end date, list selection, layout and progress.
 * Skills, experience and money are set directly in the shared state s.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "core/World.h"

namespace zorb {
namespace {

using testing::GameTest;

constexpr const char* kSellFirst = "Сначала продайте старый проект";
// Also the answer when no project is chosen at all, however much experience there is.
constexpr const char* kNoExperience = "Не хватает опыта";
using testing::kFinished;

// Each test begins with a new game and Form15 already open, with nothing selected in its lists.
class DevelopmentTest : public GameTest {
protected:
    void SetUp() override {
        startNewGame();
        open();
    }

    Element& f15(const std::string& name) { return el("Form15." + name); }

    // "Разработка программ" on the main screen.
    void open() {
        // A failed ASSERT leaves only this helper, not the test that called it, so later errors in
        // the same test may stem from here.
        ASSERT_TRUE(game.click(el("Form1.Image6")));
        ASSERT_TRUE(win("Form15").visible());
    }
    void back() {
        ASSERT_TRUE(game.click(f15("Label5")));
        ASSERT_TRUE(win("Form1").visible());
    }
    // True means that the button took the click, not that a project started: refusals return true
    // as well. False is the result while a running project has the button locked.
    bool start() { return game.click(f15("Label6")); }

    void learnEveryLanguage() {
        // Both arrays are used from index 1 to 7, which covers every flag in the language table.
        // After this call a missing language can no longer be the reason for a refusal.
        for (int k = 1; k <= 7; ++k) {
            s.obuzprog[k] = 1;
            s.obuzweb[k] = 1;
        }
    }
    // What selling on the job site leaves behind.
    void sell() {
        // onpeut is 1 while a finished project waits for its sale, and dengiproekt holds its
        // price. Clearing both lets the next project be chosen and started.
        s.onpeut = 0;
        s.dengiproekt = 0;
    }
    int top(const char* label) { return f15(label).rect().top; }
};

// ---------------------------------------------------------------------------------------------------------
// The projects, each from its selection to the day it is finished

struct ProjectCase {
    const char* list;  // ListBox3 programs, ListBox4 web programs
    int row;
    std::string item;
    const char* timeText;
    // The lowest experience that is accepted; one point less is refused.
    int experience;
    // The length in days that the window announces, also used for the end date.
    int denraz;
    // Stored in dengiproekt from the start of the project on and still there when it is finished;
    // the player's own money does not change.
    int price;
    // The days it really takes. The figures fit a daily step of 100 / denraz, rounded down and
    // repeated until 100 is reached. For 13 days the step is 7, and 14 steps give 98, so a
    // fifteenth is needed; for 35 days the step is 2, which takes 50 days.
    int daysToFinish;
};
void PrintTo(const ProjectCase& c, std::ostream* os) {
    *os << c.list << " row " << c.row;
}

std::vector<ProjectCase> projectCases() {
    std::vector<ProjectCase> cases{
        {"ListBox3", 0, "Калькулятор", "Время разработки: 3 дня", 100, 3, 2, 4},
        {"ListBox3", 1, "Ежедневник", "Время разработки: 5 дней", 250, 5, 3, 5},
        {"ListBox3", 2, "Часы", "Время разработки: 5 дня", 400, 5, 5, 5},
        {"ListBox3", 3, "Текстовый редактор", "Время разработки: 8 дней", 500, 8, 10, 9},
        {"ListBox3", 4, "Медиапроигрыватель", "Время разработки: 10 дней", 750, 10, 15, 10},
        {"ListBox3", 5, "Почтовый редактор", "Время разработки: 13 дней", 1000, 13, 20, 15},
        {"ListBox3", 6, "Браузер", "Время разработки: 15 дней", 1250, 15, 25, 17},
        {"ListBox3", 7, "Операционная система", "Время разработки: 20 дней", 1500, 20, 35, 20},
        {"ListBox3", 8, "Игра \"LoveCraft\"", "Время разработки: 25 дней", 2000, 25, 50, 25},
        {"ListBox3", 9, "Игра \"The Valley of Happy\"", "Время разработки: 30 дней", 2500, 30, 60, 34},
        {"ListBox3", 10, "Игра \"Anti-Counter\"", "Время разработки: 35 дней", 3500, 35, 70, 50},
        {"ListBox3", 11, "Игра \"Boom4!\"", "Время разработки: 42 дней", 5000, 42, 85, 50},
        {"ListBox3", 12, "Игра \"The Tarn City\"", "Время разработки: 50 дней", 6500, 50, 100, 50},
    };
    // The web programs have the figures of the first eleven programs under their own names.
    const std::vector<std::string> web{"Гостевая книга",
                                       "Создание сайта \"" + std::string(world::kGameSite) + "\"",
                                       "Чат",
                                       "Форум",
                                       "Интернет-магазин",
                                       "Интернет-библиотека",
                                       "Создание интернет-портала",
                                       "Создание сайта \"" + std::string(world::kMakerSite) + "\"",
                                       "Онлайн-игра \"Политическая баталия\"",
                                       "Онлайн-игра \"Куб\"",
                                       "Онлайн-игра \"Ультрима Оффлайн\""};
    // Each web name is paired with the program at the same position, so there must never be more
    // web names than programs. The case is taken as a copy because push_back may move the vector's
    // storage and leave a reference dangling.
    for (std::size_t i = 0; i < web.size(); ++i) {
        ProjectCase c = cases[i];
        c.list = "ListBox4";
        c.item = web[i];
        cases.push_back(c);
    }
    return cases;
}

// Runs every project through one full life: terms shown, refused, started, finished.
class ProjectTest : public DevelopmentTest, public ::testing::WithParamInterface<ProjectCase> {};

TEST_P(ProjectTest, ShowsItsTermsNeedsItsExperienceAndFinishesOnTime) {
    const ProjectCase& c = GetParam();
    const bool isProgram = std::string(c.list) == "ListBox3";
    EXPECT_EQ(f15(c.list).items().size(), isProgram ? 13u : 11u);
    EXPECT_EQ(f15(c.list).items().at(static_cast<std::size_t>(c.row)), c.item);

    learnEveryLanguage();
    // mesiac counts from 0, so 4 is shown as 05. The day is a plain sum padded to two digits: 3 +
    // 3 gives 06 and 3 + 50 gives 53.
    s.day = 3;
    s.mesiac = 4;
    s.god = 2003;
    ASSERT_TRUE(game.select(f15(c.list), c.row));
    EXPECT_EQ(text("Form15.Label7"), c.timeText);
    EXPECT_EQ(text("Form15.Label8"), "Сложность разработки(требуемый опыт): " + std::to_string(c.experience));
    const int endDay = 3 + c.denraz;
    EXPECT_EQ(text("Form15.Label9"),
              "Дата окончания разработки: " + std::string(endDay < 10 ? "0" : "") + std::to_string(endDay) +
                  ".05.2003");

    // One point short must leave denraz and dengiproekt untouched. The selection survives this
    // refusal, since the second start below works without choosing again.
    s.o = c.experience - 1;
    ASSERT_TRUE(start());
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{kNoExperience});
    EXPECT_FALSE(f15("Label10").visible());
    EXPECT_EQ(s.denraz, 0);
    EXPECT_EQ(s.dengiproekt, 0);

    s.o = c.experience;
    s.d = 40;
    ASSERT_TRUE(start());
    // Still the single message of the earlier refusal, so the successful start added none.
    EXPECT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(s.denraz, c.denraz);
    EXPECT_EQ(s.dengiproekt, c.price);
    EXPECT_TRUE(f15("Label10").visible());
    EXPECT_EQ(text("Form15.Label10"), "Процент готовности разработки: 0 %");
    EXPECT_EQ(s.d, 40) << "starting costs nothing";
    EXPECT_EQ(s.o, c.experience);

    back();
    // Running the last day on its own pins the finish to the exact day: the three-day calculator
    // is still unfinished after three days and done after the fourth.
    days(c.daysToFinish - 1);
    EXPECT_EQ(s.onpeut, 0);
    EXPECT_TRUE(f15("Label10").visible());
    days(1);
    EXPECT_EQ(s.onpeut, 1);
    EXPECT_EQ(s.dengiproekt, c.price);
    EXPECT_EQ(lastMessage(), kFinished);
}

// Row numbers repeat across the two lists, so the list name is needed to keep the test names
// unique.
INSTANTIATE_TEST_SUITE_P(Lists, ProjectTest, ::testing::ValuesIn(projectCases()), [](const auto& info) {
    return std::string(info.param.list) + "_" + std::to_string(info.param.row);
});

// ---------------------------------------------------------------------------------------------------------
// The end date

TEST_F(DevelopmentTest, TheEndDateAddsTheDaysToTheDayOfTheMonthWithLeadingZeros) {
    struct Case {
        int day, mesiac, god, row;  // a program of ListBox3
        const char* shown;
    };
    // Covers sums beyond the end of the month, a day of 0, and both sides of the padding: 1 + 8 is
    // shown as 09 and 2 + 8 as 10. The month is padded by itself, so mesiac 8 becomes 09 and
    // mesiac 9 becomes 10.
    const Case cases[] = {
        {28, 0, 2000, 1, "33.01.2000"},  // 5 days not carried into February
        {0, 0, 2000, 0, "03.01.2000"},
        {1, 8, 2001, 3, "09.09.2001"},
        {2, 9, 2001, 3, "10.10.2001"},
        {30, 11, 2004, 12, "80.12.2004"},
    };
    for (const Case& c : cases) {
        // All dates run in one test, so the trace tells which of them failed.
        SCOPED_TRACE(c.shown);
        s.day = c.day;
        s.mesiac = c.mesiac;
        s.god = c.god;
        ASSERT_TRUE(game.select(f15("ListBox3"), c.row));
        EXPECT_EQ(text("Form15.Label9"), std::string("Дата окончания разработки: ") + c.shown);
        EXPECT_EQ(s.dayofend, c.day) << "holds the current day";
        EXPECT_EQ(s.day, c.day);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Choosing projects and languages

TEST_F(DevelopmentTest, AProgramChoosesQuickBasicAndOnlyTheProgrammingLanguages) {
    // Rows are first chosen in the other three lists, so the cleared and default values below must
    // come from the last selection and not from untouched lists.
    ASSERT_TRUE(game.select(f15("ListBox2"), 3));
    ASSERT_TRUE(game.select(f15("ListBox1"), 2));  // a language chosen before the project is lost
    ASSERT_TRUE(game.select(f15("ListBox4"), 5));
    ASSERT_TRUE(game.select(f15("ListBox3"), 4));
    EXPECT_EQ(f15("ListBox1").itemIndex(), 0);
    EXPECT_EQ(f15("ListBox1").items().at(0), "QuickBasic");
    EXPECT_EQ(f15("ListBox2").itemIndex(), -1);
    EXPECT_EQ(f15("ListBox3").itemIndex(), 4);
    EXPECT_EQ(f15("ListBox4").itemIndex(), -1);
    EXPECT_TRUE(f15("ListBox1").enabled());
    EXPECT_FALSE(f15("ListBox2").enabled());
    EXPECT_EQ(s.sterraz, 4);
    // The disabled list refuses the selection, so a program cannot be given a web language.
    EXPECT_FALSE(game.select(f15("ListBox2"), 1));
    ASSERT_TRUE(game.select(f15("ListBox1"), 3));
    EXPECT_EQ(f15("ListBox3").itemIndex(), 4) << "a language leaves the project lists alone";
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(DevelopmentTest, AWebProgramChoosesPhpAndOnlyTheWebLanguages) {
    // Mirrors the program test: the other kind is chosen first, so that the switch to a web
    // program has something to clear.
    ASSERT_TRUE(game.select(f15("ListBox1"), 3));
    ASSERT_TRUE(game.select(f15("ListBox3"), 2));
    ASSERT_TRUE(game.select(f15("ListBox4"), 7));
    EXPECT_EQ(f15("ListBox2").itemIndex(), 0);
    EXPECT_EQ(f15("ListBox2").items().at(0), "PHP");
    EXPECT_EQ(f15("ListBox1").itemIndex(), -1);
    EXPECT_EQ(f15("ListBox3").itemIndex(), -1);
    EXPECT_EQ(f15("ListBox4").itemIndex(), 7);
    EXPECT_FALSE(f15("ListBox1").enabled());
    EXPECT_TRUE(f15("ListBox2").enabled());
    EXPECT_FALSE(game.select(f15("ListBox1"), 0));
    ASSERT_TRUE(game.select(f15("ListBox2"), 2));
    EXPECT_EQ(f15("ListBox4").itemIndex(), 7);
    // And back to a program: the programming languages again.
    ASSERT_TRUE(game.select(f15("ListBox3"), 0));
    EXPECT_EQ(f15("ListBox1").itemIndex(), 0);
    EXPECT_EQ(f15("ListBox2").itemIndex(), -1);
    EXPECT_EQ(f15("ListBox4").itemIndex(), -1);
    EXPECT_TRUE(f15("ListBox1").enabled());
    EXPECT_FALSE(f15("ListBox2").enabled());
}

TEST_F(DevelopmentTest, EachLanguageListClearsTheOther) {
    // With no project chosen both language lists stay usable, but they share a single choice:
    // selecting in one empties the other.
    ASSERT_TRUE(game.select(f15("ListBox1"), 1));
    ASSERT_TRUE(game.select(f15("ListBox2"), 2));
    EXPECT_EQ(f15("ListBox1").itemIndex(), -1);
    EXPECT_EQ(f15("ListBox2").itemIndex(), 2);
    ASSERT_TRUE(game.select(f15("ListBox1"), 3));
    EXPECT_EQ(f15("ListBox1").itemIndex(), 3);
    EXPECT_EQ(f15("ListBox2").itemIndex(), -1);
    EXPECT_EQ(s.sterraz, 4);
    EXPECT_EQ(f15("ListBox1").items(), (std::vector<std::string>{"QuickBasic", "TurboPascal", "C++", "Delphi"}));
    EXPECT_EQ(f15("ListBox2").items(), (std::vector<std::string>{"PHP", "Java", "JavaScript", "Perl"}));
}

TEST_F(DevelopmentTest, AClickBesideTheRowsChoosesNothing) {
    s.day = 7;
    ASSERT_TRUE(game.select(f15("ListBox1"), 2));
    for (const char* list : {"ListBox3", "ListBox4"}) {
        // A click without a row stands for the empty area of the list. If it counted as a choice,
        // a default language would replace row 2 and the end date would be filled in.
        ASSERT_TRUE(game.click(f15(list)));
    }
    EXPECT_EQ(f15("ListBox1").itemIndex(), 2);
    EXPECT_TRUE(f15("ListBox2").enabled());
    EXPECT_EQ(text("Form15.Label9"), "Дата окончания разработки:");
    EXPECT_TRUE(dialogs.messages.empty());
}

// ---------------------------------------------------------------------------------------------------------
// Refusals

TEST_F(DevelopmentTest, AnUnsoldProjectBlocksChoosingAndStarting) {
    // Languages and experience are ample here, which leaves the unsold project as the only reason
    // to refuse.
    learnEveryLanguage();
    s.o = 10000;
    s.onpeut = 1;
    s.dengiproekt = 2;
    for (const char* list : {"ListBox3", "ListBox4"}) {
        SCOPED_TRACE(list);
        dialogs.messages.clear();
        // The selection event itself goes through, hence true, but it ends at the message: no
        // terms are shown, no default language is set and both language lists stay enabled.
        ASSERT_TRUE(game.select(f15(list), 1));
        EXPECT_EQ(dialogs.messages, std::vector<std::string>{kSellFirst});
        EXPECT_EQ(text("Form15.Label7"), "Время разработки:");
        EXPECT_EQ(f15("ListBox1").itemIndex(), -1);
        EXPECT_EQ(f15("ListBox2").itemIndex(), -1);
        EXPECT_TRUE(f15("ListBox1").enabled());
        EXPECT_TRUE(f15("ListBox2").enabled());
    }
    s.obuzprog[2] = 0;  // the sale is asked for before the language
    // Row 0 is QuickBasic, whose flag was just taken away. Had the language been checked first,
    // its own message would appear and the row would be cleared; instead the row is still selected
    // afterwards.
    ASSERT_TRUE(game.select(f15("ListBox1"), 0));
    dialogs.messages.clear();
    ASSERT_TRUE(start());
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{kSellFirst});
    EXPECT_FALSE(f15("Label10").visible());
    EXPECT_EQ(s.dengiproekt, 2);
    EXPECT_EQ(f15("ListBox1").itemIndex(), 0);
}

// Ties a language to its row, to the project list it serves and to the flag that a start looks up.
struct LanguageCase {
    const char* name;
    const char* languages;  // the language list
    int row;
    const char* projects;   // the project list it belongs to
    bool web;               // its flag is in obuzweb, not obuzprog
    // An index into the array picked by web. The same number means different languages in the two
    // arrays: 4 is TurboPascal in obuzprog and PHP in obuzweb.
    int flag;
};
void PrintTo(const LanguageCase& c, std::ostream* os) {
    *os << c.name;
}

const LanguageCase kLanguages[] = {
    {"QuickBasic", "ListBox1", 0, "ListBox3", false, 2}, {"TurboPascal", "ListBox1", 1, "ListBox3", false, 4},
    {"C++", "ListBox1", 2, "ListBox3", false, 6},        {"Delphi", "ListBox1", 3, "ListBox3", false, 7},
    {"PHP", "ListBox2", 0, "ListBox4", true, 4},         {"Java", "ListBox2", 1, "ListBox4", true, 5},
    {"JavaScript", "ListBox2", 2, "ListBox4", true, 6},  {"Perl", "ListBox2", 3, "ListBox4", true, 7},
};

class LanguageTest : public DevelopmentTest, public ::testing::WithParamInterface<LanguageCase> {
protected:
    // Returns a reference, so the tests can set the flag through it.
    GameInt& flag(const LanguageCase& c, int k) { return c.web ? s.obuzweb[k] : s.obuzprog[k]; }
};

TEST_P(LanguageTest, AnUnlearnedLanguageIsRefusedAndClearsTheChoice) {
    const LanguageCase& c = GetParam();
    learnEveryLanguage();
    flag(c, c.flag) = 2;  // only 1 counts as learned
    s.o = 100;            // too little for the project too: the language is named first
    // The project goes first, because choosing it resets the language to the default of its list.
    ASSERT_TRUE(game.select(f15(c.projects), 3));
    ASSERT_TRUE(game.select(f15(c.languages), c.row));
    // The value -2 would show that the callback never ran, while -1 means that the list was
    // cleared.
    int languageAtMessage = -2, projectAtMessage = -2;
    // Reads both lists at the moment the message is given; afterwards both are empty and the order
    // could no longer be seen. The lambda refers to local variables, so it is removed again once
    // the order has been checked.
    dialogs.onLine = [&](const std::string&) {
        languageAtMessage = f15(c.languages).itemIndex();
        projectAtMessage = f15(c.projects).itemIndex();
    };
    ASSERT_TRUE(start());
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{std::string("Сначала изучите ") + c.name});
    EXPECT_EQ(languageAtMessage, -1) << "the language is cleared before the message";
    EXPECT_EQ(projectAtMessage, 3) << "the project after it";
    EXPECT_EQ(f15(c.languages).itemIndex(), -1);
    EXPECT_EQ(f15(c.projects).itemIndex(), -1);
    EXPECT_EQ(s.sterraz, c.web ? 11 : 13);
    EXPECT_FALSE(f15("Label10").visible());
    EXPECT_EQ(s.denraz, 0);
    EXPECT_TRUE(f15("Image2").enabled());

    // Its own flag is the one that counts.
    dialogs.onLine = nullptr;
    dialogs.messages.clear();
    // Sets this one flag and clears the rest of its array, so a start that looked at another index
    // would be refused. Project row 3 then needs exactly the 500 experience set below and takes 8
    // days.
    for (int k = 1; k <= 7; ++k) {
        flag(c, k) = k == c.flag ? 1 : 0;
    }
    s.o = 500;
    ASSERT_TRUE(game.select(f15(c.projects), 3));
    ASSERT_TRUE(game.select(f15(c.languages), c.row));
    ASSERT_TRUE(start());
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(f15("Label10").visible());
    EXPECT_EQ(s.denraz, 8);
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageTest, ::testing::ValuesIn(kLanguages), [](const auto& info) {
    std::string name = info.param.name;
    // GoogleTest accepts only letters, digits and underscores in test names, so the plus signs
    // have to go.
    return name == "C++" ? std::string("Cpp") : name;
});

TEST_F(DevelopmentTest, NothingChosenIsNotEnoughExperience) {
    // More than any project asks for, so the message can only come from the missing project.
    s.o = 100000;
    ASSERT_TRUE(start());
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{kNoExperience});
    ASSERT_TRUE(game.select(f15("ListBox2"), 0));  // a language alone is no project
    s.obuzweb[4] = 1;
    // PHP is now both chosen and learned, so the language check passes and the same message comes
    // again for lack of a project.
    ASSERT_TRUE(start());
    EXPECT_EQ(dialogs.messages, (std::vector<std::string>{kNoExperience, kNoExperience}));
    EXPECT_FALSE(f15("Label10").visible());
    EXPECT_EQ(s.opisraz, 0);
}

// ---------------------------------------------------------------------------------------------------------
// A project under way and finished

TEST_F(DevelopmentTest, StartingMakesRoomForTheProgressAndLocksTheScreen) {
    // At first the upper three labels are 16 apart, but Label10 lies only 8 below Label9. Starting
    // moves the three up by 8, which leaves all four 16 apart, while Label10 keeps its place at
    // 432.
    EXPECT_EQ(top("Label7"), 392);
    EXPECT_EQ(top("Label8"), 408);
    EXPECT_EQ(top("Label9"), 424);
    EXPECT_EQ(top("Label10"), 432);
    EXPECT_FALSE(f15("Label10").visible());

    s.obuzweb[6] = 1;
    s.o = 1500;
    s.procentraz = 0;
    ASSERT_TRUE(game.select(f15("ListBox4"), 6));  // "Создание интернет-портала", 15 days
    ASSERT_TRUE(game.select(f15("ListBox2"), 2));  // JavaScript
    ASSERT_TRUE(start());
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(top("Label7"), 384);
    EXPECT_EQ(top("Label8"), 400);
    EXPECT_EQ(top("Label9"), 416);
    EXPECT_EQ(top("Label10"), 432);
    EXPECT_EQ(s.opisraz, 6);
    for (const char* name : {"ListBox1", "ListBox2", "ListBox3", "ListBox4", "Image2", "Label6"}) {
        EXPECT_FALSE(f15(name).enabled()) << name;
    }
    // The button is locked now, so the click is not taken and a running project cannot be started
    // over.
    EXPECT_FALSE(start());
}

TEST_F(DevelopmentTest, BackClearsTheListsFreesTheLanguagesAndStartsTheDay) {
    // Enough for row 1, which asks for 250. Together with the 77 dollars it is checked again on
    // the main screen, as going back must change neither.
    s.o = 300;
    s.d = 77;
    s.obuzprog[2] = 1;
    ASSERT_TRUE(game.select(f15("ListBox3"), 1));
    ASSERT_TRUE(start());
    // Disabled by hand, so the check after going back proves that leaving the window turns them on
    // again.
    el("Form15.Label1").disable();
    el("Form15.Label2").disable();
    back();
    for (const char* list : {"ListBox1", "ListBox2", "ListBox3", "ListBox4"}) {
        EXPECT_EQ(f15(list).itemIndex(), -1) << list;
    }
    EXPECT_EQ(s.sterraz, 11);
    for (const char* name : {"ListBox1", "Label1", "ListBox2", "Label2"}) {
        EXPECT_TRUE(f15(name).enabled()) << name;
    }
    // Only the languages are freed; the program list stays locked because the project is still
    // running.
    EXPECT_FALSE(f15("ListBox3").enabled());
    EXPECT_TRUE(testing::backOnMainScreen(game, "Form15", 77, 300));
    days(1);
    // A five-day project advances by 100 / 5 = 20 a day.
    EXPECT_EQ(s.procentraz, 20);

    // Opened again while the project runs: the languages are locked once more.
    open();
    EXPECT_FALSE(f15("ListBox1").enabled());
    EXPECT_FALSE(f15("ListBox2").enabled());
    // The day timer stops again while the window is open.
    EXPECT_FALSE(el("Form1.Timer1").enabled());
}

TEST_F(DevelopmentTest, ACalculatorFromStartToSaleAndTheNextProject) {
    s.o = 100;
    s.obuzprog[2] = 1;
    ASSERT_TRUE(game.select(f15("ListBox3"), 0));
    ASSERT_TRUE(start());
    back();
    // 100 / 3 is rounded down to 33, so the three announced days reach only 99 and a fourth is
    // needed.
    for (int percent : {33, 66, 99}) {
        days(1);
        EXPECT_EQ(s.procentraz, percent);
        EXPECT_EQ(text("Form15.Label10"), "Процент готовности разработки: " + std::to_string(percent) + " %");
    }
    EXPECT_TRUE(dialogs.messages.empty());
    days(1);
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{kFinished});
    EXPECT_EQ(s.onpeut, 1);
    EXPECT_EQ(s.dengiproekt, 2);
    // Finishing clears the progress data and moves the labels back down, but the price stays until
    // the sale.
    EXPECT_EQ(s.opisraz, 0);
    EXPECT_EQ(s.denraz, 0);
    EXPECT_EQ(top("Label7"), 392);
    EXPECT_EQ(top("Label9"), 424);

    // Unsold: the languages are locked, the projects answer with the sale.
    dialogs.messages.clear();
    open();
    EXPECT_FALSE(f15("ListBox1").enabled());
    EXPECT_FALSE(f15("ListBox2").enabled());
    ASSERT_TRUE(game.select(f15("ListBox3"), 0));
    ASSERT_TRUE(start());
    // One message comes from choosing the project, the other from the start button.
    EXPECT_EQ(dialogs.messages, (std::vector<std::string>{kSellFirst, kSellFirst}));
    back();

    sell();
    // The languages are found unlocked when the window is opened again after the sale.
    open();
    EXPECT_TRUE(f15("ListBox1").enabled());
    dialogs.messages.clear();
    ASSERT_TRUE(game.select(f15("ListBox3"), 0));
    // A second start has to work just like the first, with the same price and the labels moved up
    // again.
    ASSERT_TRUE(start());
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(s.dengiproekt, 2);
    EXPECT_EQ(top("Label7"), 384);
}

// ---------------------------------------------------------------------------------------------------------
// The window

TEST_F(DevelopmentTest, TheWindowAndItsButtons) {
    const Window& w = win("Form15");
    EXPECT_EQ(w.caption(), "Разработка");
    EXPECT_EQ(w.rect().width, 672);
    EXPECT_EQ(w.rect().height, 455);
    EXPECT_EQ(s.dengiproekt, 0);
    EXPECT_EQ(text("Form15.Label6"), "Начать разработку");
    EXPECT_EQ(text("Form15.Label5"), "Назад");
    for (const char* image : {"Image1", "Image2"}) {
        EXPECT_EQ(f15(image).picture(), testing::kNormal) << image;
    }
    // Hovering the label lights up the picture behind the start button, while the back button is
    // tested through its image. Moving to the window itself must bring both back to normal.
    ASSERT_TRUE(game.hover(f15("Label6")));
    EXPECT_EQ(f15("Image2").picture(), testing::kHover);
    ASSERT_TRUE(game.hover(f15("Image1")));
    EXPECT_EQ(f15("Image1").picture(), testing::kHover);
    ASSERT_TRUE(game.hover(win("Form15")));
    EXPECT_EQ(f15("Image1").picture(), testing::kNormal);
    EXPECT_EQ(f15("Image2").picture(), testing::kNormal);
}

}  // namespace
}  // namespace zorb
