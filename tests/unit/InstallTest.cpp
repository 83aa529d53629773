#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFixture.h"
#include "software/Programs.h"

namespace zorb {
namespace {

using testing::GameTest;

constexpr const char* kCannotInstall = "Вы не можете установить эту программу - для начала выполните нужные для этого условия";
constexpr const char* kInstalled = "Вы удачно установили эту программу";

// The eleven part levels a program needs, in the order of the requirement text.
constexpr GameInt GameState::*kLevels[] = {
    &GameState::mater1,   &GameState::proces1,  &GameState::videokarta1, &GameState::soundkarta1,
    &GameState::cdpriv1,  &GameState::mouse1,   &GameState::klava1,      &GameState::sisblok1,
    &GameState::monitors1, &GameState::operativ1, &GameState::vinzester1};

class InstallTest : public GameTest {
protected:
    void SetUp() override {
        startNewGame();
        // The screen is reached through "Программы", which a complete computer opens.
        el("Form1.Image2").enable();
        ASSERT_TRUE(game.click(el("Form1.Image2")));
        ASSERT_TRUE(win("Form6").visible());
    }

    Element& f6(const std::string& name) { return el("Form6." + name); }
    void allParts(int level) {
        for (auto part : kLevels) {
            s.*part = level;
        }
    }
    void choose(int list, int row) { ASSERT_TRUE(game.select(f6("ListBox" + std::to_string(list)), row)); }
    bool install() { return game.click(f6("Panel1")); }
};

TEST_F(InstallTest, RequirementTextsNameEveryLevelAndTheSystem) {
    choose(1, 2);  // Windows NT
    EXPECT_EQ(text("Form6.RichEdit1"),
              "Материнская плата 2-го уровня, процессор 1-го уровня, видеокарта 1-го уровня, звуковая карта 1-го "
              "уровня, CD-привод 1-го уровня, мышь 1-го уровня, клавиатура 1-го уровня, системный блок 1-го уровня,\n"
              "монитор 1-го уровня, оперативная память 2-го уровня, винчестер 2-го уровня.");
    EXPECT_EQ(text("Form6.RichEdit2"), "Новые программы\nОпыт: +100");

    choose(2, 2);  // Assembler
    const std::string assembler = text("Form6.RichEdit1");
    EXPECT_EQ(assembler.substr(assembler.find("\n") + 1),
              "монитор 1-го уровня, оперативная память 2-го уровня, винчестер 1-го уровня, Windows 98");
    EXPECT_EQ(text("Form6.RichEdit2"), "Опыт: +30");

    choose(4, 5);  // DivX: a mood line, text only
    EXPECT_EQ(text("Form6.RichEdit2"), "Настроение: +25\nОпыт: +100");
}

// Two programs show other requirements than they test.
TEST_F(InstallTest, TwoProgramsPromiseOtherThanTheyNeed) {
    choose(4, 4);  // WindowsMediaPlayer
    EXPECT_TRUE(text("Form6.RichEdit1").ends_with(", Windows  Millenium"));
    EXPECT_EQ(text("Form6.RichEdit2"), "Настроение: +100\nОпыт: +50");
    allParts(3);
    s.opersis1 = 4;  // "Windows Millenium" itself is not enough
    EXPECT_TRUE(install());
    EXPECT_EQ(lastMessage(), kCannotInstall);
    s.opersis1 = 5;
    EXPECT_TRUE(install());
    EXPECT_EQ(lastMessage(), kInstalled);
    EXPECT_EQ(s.ofprog[5], "WindowsMediaPlayer");
    EXPECT_EQ(s.l, 100) << "the mood line promises what installing does not give";

    choose(4, 6);  // Alcohol120%: shows the second level where the first suffices
    EXPECT_EQ(text("Form6.RichEdit1"),
              "Материнская плата 3-го уровня, процессор 2-го уровня, видеокарта 2-го уровня, звуковая карта 2-го "
              "уровня, CD-привод 3-го уровня, мышь 2-го уровня, клавиатура 2-го уровня, системный блок 2-го уровня,\n"
              "монитор 2-го уровня, оперативная память 2-го уровня, винчестер 2-го уровня, Windows XP");
    allParts(1);
    s.mater1 = 3;
    s.proces1 = 2;
    s.videokarta1 = 2;
    s.cdpriv1 = 3;
    s.operativ1 = 2;
    s.vinzester1 = 2;
    EXPECT_TRUE(install());
    EXPECT_EQ(lastMessage(), kInstalled);
    EXPECT_EQ(s.ofprog[7], "Alcohol120%");
}

// Every requirement is tested: Java needs every part at the third level and a system of rank 6; one part
// a level short, or a system one rank short, refuses it.
class RequirementTest : public InstallTest, public ::testing::WithParamInterface<int> {};

TEST_P(RequirementTest, OneFailingRequirementRefusesTheProgram) {
    const int failing = GetParam();  // 0..10 a part, 11 the system
    allParts(3);
    s.opersis1 = 6;
    if (failing < 11) {
        s.*kLevels[failing] = 2;
    } else {
        s.opersis1 = 5;
    }
    choose(2, 7);  // Java
    s.o = 0;
    EXPECT_TRUE(install());
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{kCannotInstall});
    EXPECT_EQ(s.lanprog, "");
    EXPECT_EQ(s.lanprog1, 0);
    EXPECT_EQ(s.o, 0);
    EXPECT_TRUE(f6("Panel1").visible()) << "a refusal leaves the button as it was";
    EXPECT_TRUE(f6("Panel1").enabled());

    // Mended, the same row installs.
    allParts(3);
    s.opersis1 = 6;
    EXPECT_TRUE(install());
    EXPECT_EQ(lastMessage(), kInstalled);
    EXPECT_EQ(s.lanprog, "Java");
    EXPECT_EQ(s.lanprog1, 8);
    EXPECT_EQ(s.o, 80);
    EXPECT_FALSE(f6("Panel1").visible());
    EXPECT_FALSE(f6("Panel1").enabled());
}

INSTANTIATE_TEST_SUITE_P(EachColumn, RequirementTest, ::testing::Range(0, 12));

// A row counts as installed (a grey, locked "Установить") when a system, language or antivirus of its rank
// or later is installed, or when its own entry of the office, system or internet programs holds its name.
struct GreyCase {
    const char* name;
    int list;
    int row;
    void (*setUp)(GameState&);
    bool grey;
};

void PrintTo(const GreyCase& c, std::ostream* os) {
    *os << c.name;
}

class GreyTest : public InstallTest, public ::testing::WithParamInterface<GreyCase> {};

TEST_P(GreyTest, InstalledRowsAreGreyAndLocked) {
    const GreyCase& c = GetParam();
    c.setUp(s);
    choose(c.list, c.row);
    EXPECT_TRUE(f6("Panel1").visible());
    EXPECT_EQ(f6("Panel1").enabled(), !c.grey);
    EXPECT_EQ(f6("Panel1").font().color, c.grey ? 0x808080 : 0x008000);
    EXPECT_EQ(f6("Panel1").rect().top, f6("ListBox" + std::to_string(c.list)).rect().top + 13 * c.row);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GreyTest,
    ::testing::Values(
        GreyCase{"XpMakesEarlierSystemsGrey", 1, 4, [](GameState& s) { s.opersis1 = 5; }, true},
        GreyCase{"XpLeavesMandrakeOpen", 1, 5, [](GameState& s) { s.opersis1 = 5; }, false},
        GreyCase{"PerlMakesJavaGrey", 2, 7, [](GameState& s) { s.lanprog1 = 9; }, true},
        GreyCase{"PerlLeavesDelphiOpen", 2, 9, [](GameState& s) { s.lanprog1 = 9; }, false},
        GreyCase{"NortonMakesDrWebGrey", 3, 0, [](GameState& s) { s.antivirLevel = 2; }, true},
        GreyCase{"NortonLeavesKasperskyOpen", 3, 2, [](GameState& s) { s.antivirLevel = 2; }, false},
        GreyCase{"WinampInstalled", 4, 3, [](GameState& s) { s.ofprog[4] = "WinAMP"; }, true},
        GreyCase{"AnotherNameInItsEntry", 4, 3, [](GameState& s) { s.ofprog[4] = "DivX"; }, false},
        GreyCase{"DirectxInstalled", 5, 4, [](GameState& s) { s.sisprog[5] = "DirectX9.0"; }, true},
        GreyCase{"NetInstalled", 6, 7, [](GameState& s) { s.inetprog[8] = "Microsoft .NET"; }, true},
        GreyCase{"NothingInstalled", 6, 0, [](GameState&) {}, false}));

TEST_F(InstallTest, AFirstLevelComputerTakesOnlyTheFirstSystems) {
    allParts(1);
    for (int row : {0, 1}) {
        choose(1, row);
        EXPECT_TRUE(install());
        EXPECT_EQ(lastMessage(), kInstalled);
    }
    EXPECT_EQ(s.opersis, "Windows 98");
    EXPECT_EQ(s.opersis1, 2);
    EXPECT_EQ(s.o, 75);
    choose(1, 2);  // Windows NT: motherboard, memory and hard disk of the second level
    EXPECT_TRUE(install());
    EXPECT_EQ(lastMessage(), kCannotInstall);
    s.opersis1 = 0;
    choose(6, 0);  // IcqLite needs a system
    EXPECT_TRUE(install());
    EXPECT_EQ(lastMessage(), kCannotInstall);
}

TEST_F(InstallTest, KasperskyTakesEveryPartAtTheThirdLevel) {
    allParts(3);
    s.opersis1 = 5;
    choose(3, 2);
    EXPECT_TRUE(install());
    EXPECT_EQ(s.antivir, "Antivirus Kaspersky");
    EXPECT_EQ(s.antivirLevel, 3);
    EXPECT_EQ(s.o, 100);
}

TEST_F(InstallTest, OneRowIsChosenOverAllListsAndTheLastListClickedIsActive) {
    choose(4, 3);
    choose(6, 1);
    EXPECT_EQ(f6("ListBox4").itemIndex(), -1);
    EXPECT_EQ(f6("ListBox6").itemIndex(), 1);
    EXPECT_EQ(s.ie, 1);
    EXPECT_EQ(s.fp, 0);
    EXPECT_EQ(s.osListActive, 0);
    allParts(2);
    s.opersis1 = 2;
    EXPECT_TRUE(install());
    EXPECT_EQ(s.inetprog[2], "IcqProf4.0");
    EXPECT_EQ(s.ofprog[4], "");
}

TEST_F(InstallTest, InstallingBeforeAnyRowDoesNothing) {
    EXPECT_FALSE(f6("Panel1").visible());
    f6("Panel1").show();
    allParts(3);
    EXPECT_TRUE(install());
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(s.o, 0);
}

TEST_F(InstallTest, BackRewritesTheStatusAndStartsTheDay) {
    s.o = 77;
    s.d = 12;
    ASSERT_TRUE(game.click(f6("Label8")));
    EXPECT_TRUE(win("Form1").visible());
    EXPECT_FALSE(win("Form6").visible());
    EXPECT_EQ(text("Form1.Label3"), "Опыт: 77");
    EXPECT_EQ(text("Form1.Label4"), "Деньги: 12$");
    EXPECT_TRUE(el("Form1.Timer1").enabled());
}

}  // namespace
}  // namespace zorb
