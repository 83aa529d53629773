/*
 * Tests the training screen, Form8, by playing the game through clicks and row choices and then
 * reading the game state, the dialog messages and the widgets. A table of courses drives one
 * parameterised test, which sets state just below and just above each requirement and clicks the
 * learn button. The remaining tests cover single edges: language ranks, program entries, the
 * experience limit, choosing between lists, the button lock and the stopped game time. Course rows
 * count from 0 while skill arrays count from 1, so row r belongs to element r + 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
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

// The lists of the screen in the order of their codes in `proverkanalist`, 1 to 7.
constexpr const char* kLists[] = {"ListBox1", "ListBox2", "ListBox3", "ListBox5",
                                  "ListBox6", "ListBox7", "ListBox8"};

// The skill array of a list by its code, element k from 1.
GameInt& skill(GameState& s, int code, int k) {
    // Codes 1 to 6 have a case of their own and 7 takes the default. The result is a reference
    // into the state, so it follows later changes.
    switch (code) {
    case 1:
        return s.obuzoper[k];
    case 2:
        return s.obuzprog[k];
    case 3:
        return s.obuzweb[k];
    case 4:
        return s.obuzofis[k];
    case 5:
        return s.obuzadmin[k];
    case 6:
        return s.obuzinet[k];
    default:
        return s.obuzobch[k];
    }
}

// Every skill flag of the game, in list order.
std::vector<int> allSkills(GameState& s) {
    std::vector<int> flags;
    for (int code = 1; code <= 7; ++code) {
        // Lists 1 to 3 have seven courses, 4 to 6 five and list 7 six, 42 flags in all. A course
        // added to a list needs this count raised, or its flag goes unchecked.
        const int last = code <= 3 ? 7 : (code == 7 ? 6 : 5);
        for (int k = 1; k <= last; ++k) {
            flags.push_back(static_cast<int>(skill(s, code, k)));
        }
    }
    return flags;
}

class TrainingTest : public GameTest {
protected:
    // Starts a new game and opens the training screen from the main one. A failed assertion here
    // keeps the test body from running.
    void SetUp() override {
        startNewGame();
        ASSERT_TRUE(game.click(el("Form1.Label34")));
        ASSERT_TRUE(win("Form8").visible());
    }

    Element& f8(const std::string& name) { return el("Form8." + name); }
    // Takes the list code from 1 and the row from 0. A failed assertion leaves only this helper,
    // and the calling test goes on.
    void choose(int code, int row) { ASSERT_TRUE(game.select(f8(kLists[code - 1]), row)); }
    // Tells whether the click was accepted, not whether a course was learned: a refusal gives true
    // as well, and only a locked button gives false.
    bool learn() { return game.click(f8("Label10")); }
    // The button is a picture with a caption over it. Their states are compared at each call, so a
    // lock that reaches only one of them shows up wherever a test asks.
    bool learnEnabled() {
        EXPECT_EQ(f8("Image2").enabled(), f8("Label10").enabled()) << "the picture and its caption go together";
        return f8("Image2").enabled();
    }
};

// ---------------------------------------------------------------------------------------------------------
// Every course against its requirements

// What a course needs installed besides money and experience.
enum class Needs { Nothing, System, Language, Office, Utility, Internet };

// One row of the course table: where the course stands, what the screen shows for it, what it
// demands and what it says on success.
struct CourseCase {
    int code;  // the list
    // Counted from 0 as in the list; the skill flag is at row + 1.
    int row;
    const char* name;
    // The exact text the screen shows for the row, compared as a whole.
    const char* requirement;
    int cost;
    int experience;
    Needs needs;
    // Its meaning depends on the kind of need: a least rank for System and Language, an index from
    // 1 for the three program lists, and 0 when nothing is needed.
    int value;  // the rank, or the entry of the installed programs
    const char* success;
};

// GoogleTest finds this by its name and argument type and prints the course name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const CourseCase& c, std::ostream* os) {
    *os << c.name;
}

// Ranks and entries do not follow the row order: Fortran stands in row 0 but needs language rank
// 2, while QuickBasic in row 1 needs rank 1.
constexpr CourseCase kCourses[] = {
    {1, 0, "MS-DOS", "Опыт: 100", 15, 100, Needs::Nothing, 0, "Вы успешно обучились операционной системе MS-DOS"},
    {1, 1, "Windows 95/98", "Опыт: 250, Windows 95", 40, 250, Needs::System, 1,
     "Вы успешно обучились операционной системе Windows 95/98"},
    {1, 2, "Windows Millenium/NT", "Опыт: 500, Windows NT", 60, 500, Needs::System, 3,
     "Вы успешно обучились операционной системе Windows Millenium/NT"},
    {1, 3, "Windows XP", "Опыт: 1000, Windows XP", 100, 1000, Needs::System, 5,
     "Вы успешно обучились операционной системе Windows XP"},
    {1, 4, "Linux Mandrake", "Опыт: 2000, Linux Mandrake", 250, 2000, Needs::System, 6,
     "Вы успешно обучились операционной системе Linux Mandrake"},
    {1, 5, "Linux Red Hat", "Опыт: 4000, Linux Red Hat", 500, 4000, Needs::System, 8,
     "Вы успешно обучились операционной системе Linux Red Hat"},
    {1, 6, "Windows Longhorn", "Опыт: 5000, Windows Longhorn", 750, 5000, Needs::System, 7,
     "Вы успешно обучились операционной системе Windows Longhorn"},

    {2, 0, "Fortran", "Опыт: 200, Fortran", 15, 200, Needs::Language, 2,
     "Вы успешно обучились языку программирования Fortran"},
    {2, 1, "QuickBasic", "Опыт: 300, QuickBasic", 40, 300, Needs::Language, 1,
     "Вы успешно обучились языку программирования QuickBasic"},
    {2, 2, "Assembler", "Опыт: 400, Assembler", 60, 400, Needs::Language, 3,
     "Вы успешно обучились языку программирования Assembler"},
    {2, 3, "TurboPascal", "Опыт: 500, TurboPascal", 100, 500, Needs::Language, 4,
     "Вы успешно обучились языку программирования TurboPascal"},
    {2, 4, "C#", "Опыт: 1000, C#", 250, 1000, Needs::Language, 7, "Вы успешно обучились языку программирования C#"},
    {2, 5, "C++", "Опыт: 2000, C++", 500, 2000, Needs::Language, 6, "Вы успешно обучились языку программирования C++"},
    {2, 6, "Delphi", "Опыт: 3000, Delphi", 750, 3000, Needs::Language, 10,
     "Вы успешно обучились языку программирования Delphi"},

    {3, 0, "HTML", "Опыт: 100", 15, 100, Needs::Nothing, 0, "Вы успешно обучились web-технологии HTML"},
    {3, 1, "DHTML", "Опыт: 200", 30, 200, Needs::Nothing, 0, "Вы успешно обучились web-технологии DHTML"},
    {3, 2, "CSS", "Опыт: 300", 40, 300, Needs::Nothing, 0, "Вы успешно обучились web-технологии CSS"},
    {3, 3, "PHP", "Опыт: 600", 200, 600, Needs::Nothing, 0, "Вы успешно обучились web-технологии PHP"},
    {3, 4, "Java", "Опыт: 900, Java", 400, 900, Needs::Language, 8, "Вы успешно обучились web-технологии Java"},
    {3, 5, "JavaScript", "Опыт: 1500, JavaScript", 600, 1500, Needs::Language, 5,
     "Вы успешно обучились web-технологии JavaScript"},
    {3, 6, "Perl", "Опыт: 3000, Perl", 800, 3000, Needs::Language, 9, "Вы успешно обучились web-технологии Perl"},

    {4, 0, "AdobeAcrobat", "Опыт: 500, AdobeAcrobat", 15, 500, Needs::Office, 2,
     "Вы успешно обучились программе AdobeAcrobat"},
    {4, 1, "MSOffice", "Опыт: 500, MSOffice", 100, 500, Needs::Office, 3, "Вы успешно обучились программе MSOffice"},
    {4, 2, "AdobePhotoshop", "Опыт: 1000, AdobePhotoshop", 200, 1000, Needs::Office, 1,
     "Вы успешно обучились программе AdobePhotoshop"},
    {4, 3, "3DMax", "Опыт: 1500", 500, 1500, Needs::Nothing, 0, "Вы успешно обучились программе 3DMax"},
    {4, 4, "1C:Бухгалтерия", "Опыт: 3000", 1000, 3000, Needs::Nothing, 0,
     "Вы успешно обучились программе 1C:Бухгалтерия"},

    {5, 0, "RegistryEditor", "Опыт: 500, RegistryEditor", 50, 500, Needs::Utility, 1,
     "Вы успешно обучились программе RegistryEditor"},
    {5, 1, "ShowProc", "Опыт: 500, ShowProc", 35, 500, Needs::Utility, 4, "Вы успешно обучились программе ShowProc"},
    {5, 2, "TwisterXP", "Опыт: 750, TwisterXP", 100, 750, Needs::Utility, 3,
     "Вы успешно обучились программе TwisterXP"},
    {5, 3, "Антивирусный пакет программ", "Опыт: 1500", 300, 1500, Needs::Nothing, 0,
     "Вы успешно обучились антивирусному пакету программ"},
    {5, 4, "Пакет администратора", "Опыт: 3000", 500, 3000, Needs::Nothing, 0,
     "Вы успешно обучились пакету администратора"},

    {6, 0, "Менеджеры закачек", "Опыт: 500", 35, 500, Needs::Nothing, 0, "Вы успешно обучились менеджерам закачек"},
    {6, 1, "Почтовые программы", "Опыт: 500", 50, 500, Needs::Nothing, 0, "Вы успешно обучились почтовым программам"},
    {6, 2, "Прогрыммы для общения", "Опыт: 500", 75, 500, Needs::Nothing, 0,
     "Вы успешно обучились программам для общения"},
    {6, 3, "Браузеры", "Опыт: 1500", 500, 1500, Needs::Nothing, 0, "Вы успешно обучились браузерам"},
    {6, 4, "Microsoft .NET", "Опыт: 3000", 1000, 3000, Needs::Internet, 8,
     "Вы успешно обучились технологии Microsoft .NET"},

    {7, 0, "Web-движки", "Опыт: 1500", 500, 1500, Needs::Nothing, 0, "Вы успешно обучились web-движкам"},
    {7, 1, "Пользование интернетом", "Опыт: 1500", 500, 1500, Needs::Nothing, 0,
     "Вы успешно обучились пользованию интернетом"},
    {7, 2, "Пользование программами", "Опыт: 1500", 500, 1500, Needs::Nothing, 0,
     "Вы успешно обучились пользованию программами"},
    {7, 3, "Администрирование", "Опыт: 1500", 500, 1500, Needs::Nothing, 0, "Вы успешно обучились администрированию"},
    {7, 4, "Знание работы периферии", "Опыт: 1500", 500, 1500, Needs::Nothing, 0,
     "Вы успешно обучились знанию работы периферии"},
    {7, 5, "Теория написания программ", "Опыт: 1500", 500, 1500, Needs::Nothing, 0,
     "Вы успешно обучились теории написания программ"},
};

// Runs once for each course on a freshly opened screen, with helpers that set the state to exactly
// enough or to one requirement short.
class CourseTest : public TrainingTest, public ::testing::WithParamInterface<CourseCase> {
protected:
    // Everything the course asks for, each figure only just enough: money and experience one above the
    // course's figures, the rank exactly the one needed, the program's own entry the only one installed.
    void meetAll(const CourseCase& c) {
        s.d = c.cost + 1;
        s.o = c.experience + 1;
        // Whatever the course does not need is set to 0 or emptied, so a course that wrongly asked
        // for something else would be refused. Windows XP, for example, gets system rank 5,
        // language rank 0 and no programs.
        s.opersis1 = c.needs == Needs::System ? c.value : 0;
        s.lanprog1 = c.needs == Needs::Language ? c.value : 0;
        installOnly(s.ofprog, c.needs == Needs::Office ? c.value : 0);
        installOnly(s.sisprog, c.needs == Needs::Utility ? c.value : 0);
        installOnly(s.inetprog, c.needs == Needs::Internet ? c.value : 0);
    }
    // The extra requirement just missed: one rank short, or every program installed but the one needed.
    void missExtra(const CourseCase& c) {
        // Call it after meetAll: it changes only the one extra requirement and relies on the rest
        // being met.
        switch (c.needs) {
        case Needs::Nothing:
            break;
        case Needs::System:
            // A rank counts for itself and those below it, so one less is the nearest miss: Linux
            // Mandrake needs 6 and gets 5.
            s.opersis1 = c.value - 1;
            break;
        case Needs::Language:
            s.lanprog1 = c.value - 1;
            break;
        case Needs::Office:
            // With every other entry filled, a check that accepted any installed program would let
            // the course through.
            installAllBut(s.ofprog, c.value);
            break;
        case Needs::Utility:
            installAllBut(s.sisprog, c.value);
            break;
        case Needs::Internet:
            installAllBut(s.inetprog, c.value);
            break;
        }
    }
    // A template because the program lists differ in type and may differ in length; kLast gives
    // the last index and entries start at 1. Entry 0 matches none and so empties the whole list.
    // Any text that is not empty counts as installed.
    template <class Entries>
    static void installOnly(Entries& entries, int entry) {
        for (int k = 1; k <= Entries::kLast; ++k) {
            entries[k] = k == entry ? "Программа" : "";
        }
    }
    // The reverse filling, with the named entry alone left empty.
    template <class Entries>
    static void installAllBut(Entries& entries, int entry) {
        for (int k = 1; k <= Entries::kLast; ++k) {
            entries[k] = k == entry ? "" : "Программа";
        }
    }
};

TEST_P(CourseTest, EachRequirementIsTestedAndStrict) {
    const CourseCase& c = GetParam();
    Element& list = f8(kLists[c.code - 1]);
    // Guards the index below: a list that is too short ends the test here instead of reading past
    // its end.
    ASSERT_LT(c.row, static_cast<int>(list.items().size()));
    EXPECT_EQ(list.items()[static_cast<std::size_t>(c.row)], c.name);
    choose(c.code, c.row);
    EXPECT_EQ(text("Form8.RichEdit1"), c.requirement);
    EXPECT_EQ(text("Form8.Label6"), "Стоимость: " + std::to_string(c.cost) + "$");
    EXPECT_EQ(s.proverkanalist, c.code);
    // The button is open before the requirements have been set up, because they are tested at the
    // click and not when the row is chosen.
    EXPECT_TRUE(learnEnabled());

    // One requirement missed at a time: refused, nothing changes, and the player may try again.
    enum Miss { Money, Experience, Extra };
    // For MS-DOS the passes try money 15 with experience 101, then money 16 with experience 100;
    // the third is skipped, as it needs nothing more.
    for (Miss miss : {Money, Experience, Extra}) {
        if (miss == Extra && c.needs == Needs::Nothing) {
            continue;
        }
        SCOPED_TRACE(miss == Money ? "money equal to the cost" : miss == Experience ? "experience at the threshold"
                                                                                    : "extra requirement");
        // Run again in each pass to undo the miss of the pass before, so that exactly one
        // requirement fails at a time.
        meetAll(c);
        if (miss == Money) {
            s.d = c.cost;
        } else if (miss == Experience) {
            s.o = c.experience;
        } else {
            missExtra(c);
        }
        // Taken just before the click, so the comparison below holds whichever figure this pass
        // lowered.
        const GameInt money = s.d;
        const GameInt experience = s.o;
        dialogs.messages.clear();
        EXPECT_TRUE(learn());
        EXPECT_EQ(dialogs.messages, std::vector<std::string>{kRefused});
        EXPECT_EQ(s.d, money);
        EXPECT_EQ(s.o, experience);
        // The expected list is as long as the flags and all zeros, so a flag set in any list is
        // caught, not only this course's own.
        EXPECT_EQ(allSkills(s), std::vector<int>(allSkills(s).size(), 0));
        EXPECT_TRUE(learnEnabled());
    }

    // Everything met: learned, paid, 50 experience, and the button locks.
    meetAll(c);
    dialogs.messages.clear();
    EXPECT_TRUE(learn());
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{c.success});
    // Money was cost + 1, so paying the exact price leaves 1.
    EXPECT_EQ(s.d, 1);
    // Experience was one above the threshold and gains 50; for MS-DOS 101 becomes 151.
    EXPECT_EQ(s.o, c.experience + 51);
    EXPECT_EQ(skill(s, c.code, c.row + 1), 1);
    std::vector<int> flags = allSkills(s);
    // The flag was found in the right place above; the count rules out a second one elsewhere.
    EXPECT_EQ(std::count(flags.begin(), flags.end(), 1), 1) << "one course, one flag";
    EXPECT_FALSE(learnEnabled());
    // A locked button does not accept the click at all, unlike a refusal, where the click counts
    // and a message appears.
    EXPECT_FALSE(learn());

    // The learned row keeps the button locked, even with money and experience to spare.
    s.d = 100000;
    s.o = 100000;
    choose(c.code, c.row);
    EXPECT_FALSE(learnEnabled());
    EXPECT_FALSE(learn());
    EXPECT_EQ(s.d, 100000);
    // The messages were not cleared since the success, so a count of one means that the locked
    // clicks said nothing.
    EXPECT_EQ(dialogs.messages.size(), 1u);
}

// Names are built from code and row, as in List1Row0, since GoogleTest allows only ASCII letters,
// digits and underscores there and course names such as C# would break that.
INSTANTIATE_TEST_SUITE_P(AllCourses, CourseTest, ::testing::ValuesIn(kCourses), [](const auto& info) {
    return "List" + std::to_string(info.param.code) + "Row" + std::to_string(info.param.row);
});

// ---------------------------------------------------------------------------------------------------------
// The edges the player meets

TEST_F(TrainingTest, MsDosWantsMoreMoneyThanItCosts) {
    // Experience is one above the 100 asked, so money alone decides: 15 is refused, 16 is enough
    // and leaves 1.
    s.o = 101;
    s.d = 15;
    choose(1, 0);
    EXPECT_TRUE(learn());
    EXPECT_EQ(lastMessage(), kRefused);
    s.d = 16;
    EXPECT_TRUE(learn());
    EXPECT_EQ(lastMessage(), "Вы успешно обучились операционной системе MS-DOS");
    EXPECT_EQ(s.d, 1);
    EXPECT_EQ(s.o, 151);
    EXPECT_EQ(s.obuzoper[1], 1);
}

TEST_F(TrainingTest, HtmlWantsMoreExperienceThanItsRequirementShows) {
    // Exactly the figure on the screen: the comparison is strict, so 100 does not meet a
    // requirement shown as 100.
    s.o = 100;
    choose(3, 0);
    EXPECT_TRUE(learn());
    EXPECT_EQ(lastMessage(), kRefused);
    EXPECT_EQ(s.obuzweb[1], 0);
}

// Perl as the main language counts as every language before it in the installation list.
TEST_F(TrainingTest, PerlAsTheMainLanguageOpensJavaAndPerlButNotDelphi) {
    s.lanprog = "Perl";
    // Rank 9 reaches Java at 8 and Perl at 9, but not Delphi at 10. Money and experience are ample
    // for all three, so only the rank can refuse.
    s.lanprog1 = 9;
    s.d = 10000;
    s.o = 5000;
    choose(3, 4);  // Java
    EXPECT_TRUE(learn());
    EXPECT_EQ(lastMessage(), "Вы успешно обучились web-технологии Java");
    choose(3, 6);  // Perl
    EXPECT_TRUE(learn());
    EXPECT_EQ(lastMessage(), "Вы успешно обучились web-технологии Perl");
    choose(2, 6);  // Delphi
    EXPECT_TRUE(learn());
    EXPECT_EQ(lastMessage(), kRefused);
    EXPECT_EQ(s.obuzweb[5], 1);
    EXPECT_EQ(s.obuzweb[7], 1);
    EXPECT_EQ(s.obuzprog[7], 0);
    EXPECT_EQ(s.d, 10000 - 400 - 800);
    // Two courses learned at 50 experience each; the refused Delphi adds and costs nothing.
    EXPECT_EQ(s.o, 5100);
}

TEST_F(TrainingTest, InstalledProgramsCountByTheirOwnEntry) {
    // Above what either course asks, so the refusals below can come only from the missing program.
    s.d = 1000;
    s.o = 1000;
    choose(5, 0);  // RegistryEditor, not installed
    EXPECT_TRUE(learn());
    EXPECT_EQ(lastMessage(), kRefused);

    // AdobePhotoshop installed is no AdobeAcrobat.
    s.ofprog[1] = "AdobePhotoshop";
    choose(4, 0);
    EXPECT_TRUE(learn());
    EXPECT_EQ(lastMessage(), kRefused);
    EXPECT_EQ(s.obuzofis[1], 0);
    // The row is still chosen after the refusal, so filling the entry and clicking again is
    // enough.
    s.ofprog[2] = "AdobeAcrobat";
    EXPECT_TRUE(learn());
    EXPECT_EQ(lastMessage(), "Вы успешно обучились программе AdobeAcrobat");
    EXPECT_EQ(s.obuzofis[1], 1);
}

TEST_F(TrainingTest, ExperienceAtTheGameLimitStaysThere) {
    s.d = GameInt::kMax;
    s.o = GameInt::kMax;
    choose(7, 0);
    EXPECT_TRUE(learn());
    // The gain of 50 is cut off at the limit, while the price of 500 is still taken in full.
    EXPECT_EQ(s.o, GameInt::kMax);
    EXPECT_EQ(s.d, GameInt::kMax - 500);
    EXPECT_EQ(s.obuzobch[1], 1);
}

// ---------------------------------------------------------------------------------------------------------
// Choosing rows

TEST_F(TrainingTest, OneRowIsChosenOverAllListsAndTheLastListClickedIsLearned) {
    // Goes through all 42 ordered pairs of different lists, so each list is left for, and entered
    // from, each other one.
    for (int from = 1; from <= 7; ++from) {
        for (int to = 1; to <= 7; ++to) {
            if (from == to) {
                continue;
            }
            SCOPED_TRACE("from list " + std::to_string(from) + " to list " + std::to_string(to));
            // Rows 1 and 2 exist in every list, the shortest having five. The two differ so that a
            // row number carried over from the old list would show.
            choose(from, 1);
            choose(to, 2);
            for (int code = 1; code <= 7; ++code) {
                // Only the list clicked last keeps a row; -1 means none chosen.
                EXPECT_EQ(f8(kLists[code - 1]).itemIndex(), code == to ? 2 : -1) << kLists[code - 1];
            }
            EXPECT_EQ(s.proverkanalist, to);
            EXPECT_EQ(s.deletingubr, 7);
        }
    }
    // The course learned is the chosen row of the list clicked last.
    s.d = 10000;
    s.o = 10000;
    // Had the earlier choice counted, element 2 of list 6 would be set; row 3 of list 7 sets
    // element 4 instead.
    choose(6, 1);
    choose(7, 3);
    EXPECT_TRUE(learn());
    EXPECT_EQ(lastMessage(), "Вы успешно обучились администрированию");
    EXPECT_EQ(s.obuzobch[4], 1);
    EXPECT_EQ(s.obuzinet[2], 0);
}

TEST_F(TrainingTest, ANewRowUnlocksTheButtonALearnedOneLocksIt) {
    // Element 2 is row 1, DHTML, marked as learned without going through the button.
    s.obuzweb[2] = 1;
    choose(3, 1);  // DHTML, learned
    EXPECT_FALSE(learnEnabled());
    EXPECT_EQ(text("Form8.RichEdit1"), "Опыт: 200") << "a learned row still shows what it asks";
    choose(3, 2);
    EXPECT_TRUE(learnEnabled());
    choose(3, 1);
    EXPECT_FALSE(learnEnabled());
}

// Before any row is chosen the button only locks itself; so it does when the list clicked last has lost
// its row.
TEST_F(TrainingTest, LearningWithNoRowChosenLocksTheButtonAndDoesNothingElse) {
    s.d = 10000;
    s.o = 10000;
    // Code 0 stands for no list clicked yet; code 4 names a list in which no row is chosen.
    for (int code : {0, 4}) {
        SCOPED_TRACE(code);
        // The first pass locks the button, so both halves are opened again, or the second click
        // would not be accepted.
        f8("Image2").enable();
        f8("Label10").enable();
        s.proverkanalist = code;
        // The click itself is accepted; the lock, the silence and the unchanged state below are
        // its whole effect.
        EXPECT_TRUE(learn());
        EXPECT_FALSE(learnEnabled());
        EXPECT_TRUE(dialogs.messages.empty());
        EXPECT_EQ(s.d, 10000);
        EXPECT_EQ(s.o, 10000);
        EXPECT_EQ(allSkills(s), std::vector<int>(allSkills(s).size(), 0));
    }
    // Choosing a row afterwards opens the button again, so the lock is not final.
    choose(1, 0);
    EXPECT_TRUE(learnEnabled());
}

// ---------------------------------------------------------------------------------------------------------
// The screen around the lists

TEST_F(TrainingTest, CreationLeavesTheScreenEmptyAndTheButtonsReady) {
    // Read straight after the screen opens, before any row is chosen, so these are its starting
    // values.
    EXPECT_EQ(text("Form8.RichEdit1"), "");
    EXPECT_EQ(text("Form8.Label6"), "Стоимость:");
    EXPECT_EQ(s.proverkanalist, 0);
    EXPECT_EQ(s.pereszet, 0);
    EXPECT_TRUE(learnEnabled());
    for (const char* list : kLists) {
        EXPECT_EQ(f8(list).itemIndex(), -1) << list;
    }
    EXPECT_EQ(f8("Image1").picture(), kNormal);
    EXPECT_EQ(f8("Image2").picture(), kNormal);
}

TEST_F(TrainingTest, ButtonsLightUpUnderThePointerAndTheWindowPutsThemOut) {
    // Pointing at the caption lights the picture that belongs to it, as the two form one button.
    ASSERT_TRUE(game.hover(f8("Label10")));
    EXPECT_EQ(f8("Image2").picture(), kHover);
    ASSERT_TRUE(game.hover(f8("Image1")));
    EXPECT_EQ(f8("Image1").picture(), kHover);
    // Only moving onto the window itself is required to put both pictures out; the step between
    // the two buttons makes no claim about the first one.
    ASSERT_TRUE(game.hover(win("Form8")));
    EXPECT_EQ(f8("Image1").picture(), kNormal);
    EXPECT_EQ(f8("Image2").picture(), kNormal);
}

TEST_F(TrainingTest, TimeStandsStillUntilBackRewritesTheStatusAndStartsIt) {
    EXPECT_FALSE(win("Form1").visible());
    EXPECT_FALSE(el("Form1.Timer1").enabled());
    EXPECT_FALSE(el("Form1.Timer2").enabled());
    // Ten days of clock time pass with the main screen's timers off, and neither the day nor the
    // other figure may move.
    advance(10 * kDay);
    EXPECT_EQ(s.day, 0);
    EXPECT_EQ(s.l, 100);

    // Chosen to give figures easy to tell apart on the main screen: 116 - 15 = 101 money and 101 +
    // 50 = 151 experience.
    s.d = 116;
    s.o = 101;
    choose(1, 0);
    ASSERT_TRUE(learn());
    ASSERT_TRUE(game.click(f8("Label4")));
    EXPECT_TRUE(testing::backOnMainScreen(game, "Form8", 101, 151));
    // Back on the main screen the same clock counts again, and one day's time gives exactly one
    // day.
    advance(kDay);
    EXPECT_EQ(s.day, 1);

    // Reopened, the screen is as it was left.
    ASSERT_TRUE(game.click(el("Form1.Image4")));
    // The row chosen before is still chosen, and as MS-DOS is now learned the button stays locked.
    EXPECT_EQ(f8("ListBox1").itemIndex(), 0);
    EXPECT_FALSE(learnEnabled());
}

}  // namespace
}  // namespace zorb
