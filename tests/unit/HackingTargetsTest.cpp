/*
 * Checks Form19, where the player buys tools, reads about them and picks a target level. Two
 * tables drive most tests: the tools in the order the levels require them, and the levels with
 * their lists, commands and refusal texts. Levels 1 to 6 depend on owned tools and open Form21,
 * while levels 7 and 8 ask for a login and a password through dialogs whose answers are queued
 * beforehand. A wrong pair starts a flashing panel run by Form19's Timer1, with s.access counting
 * its seconds.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "GameFixture.h"

namespace zorb {
namespace {

using testing::GameTest;
using testing::kDay;
using testing::kHover;
using testing::kNormal;

constexpr const char* kTooLittleMoney = "Недостаточно денег";
constexpr const char* kDenied = "ACCESS DENIED!!!";
constexpr const char* kCancelled = "Взлом отменен";
constexpr const char* kSecret = "www.zorbatik.example/Norway418";

// One tool as Form19 presents it. image and label name its two click targets, price is the text
// shown and cost the sum actually taken, so a price change has to touch both.
struct ToolCase {
    const char* image;
    const char* label;
    const char* name;
    const char* description;
    const char* action;
    const char* price;
    int cost;
};

// The order carries meaning: level k needs the first k entries, so inserting or moving a tool
// changes what the level tests expect. The sixth tool uses Image7 and Label7; Label6 is the way
// back to the main window.
constexpr std::array<ToolCase, 6> kToolCases{{
    {"Image1", "Label1", "Password Checker v2.1", "Описание: взломщик паролей", "Действие: подбирает пароль",
     "Цена: 500$", 500},
    {"Image2", "Label2", "NMap", "Описание: взломщик", "Действие: сканирует порты", "Цена: 500$", 500},
    {"Image3", "Label3", "HackMask", "Описание: маскировщик", "Действие: маскирует присутствие", "Цена: 500$", 500},
    {"Image4", "Label4", "Advanced HackMask", "Описание: маскировщик", "Действие: лучше маскирует", "Цена: 1000$",
     1000},
    {"Image5", "Label5", "SledPro", "Описание: маскировщик", "Действие: заметает следы", "Цена: 1000$", 1000},
    {"Image7", "Label7", "TrojanMaster", "Описание: троян-мастер", "Действие: разрабатывает трояны", "Цена: 1500$",
     1500},
}};

// One target list with the menu command that attacks it. count, first and last pin down the list's
// contents without repeating all of its rows.
struct TargetLevel {
    int level;
    const char* list;
    const char* command;
    int count;
    const char* first;
    const char* last;
    const char* missing;  // empty for the levels behind a login
};

// Level n sits at index n - 1. The commands do not follow the levels throughout: N2 to N8 serve
// levels 1 to 7, but N1 serves level 8. The refusal texts are compared letter for letter with what
// the game shows.
const std::array<TargetLevel, 8> kTargetLevels{{
    {1, "ListBox1", "N2", 9, "Компьютер соседа", "Компьютер врага", "Сначала установите Password Checker v2.1"},
    {2, "ListBox2", "N3", 5, "Главный сервер школы", "Главный сервер компьютерной сети",
     "Сначала установите Password Checker v2.1, NMap и наберите нужное количество хакерского опыта"},
    {3, "ListBox3", "N4", 9, "Главный сервер сети комп. клубов", "Главный сервер известного хостера",
     "Сначала установите Password Checker v2.1, NMap, HackMask и наберите нужное количество хакерского опыта"},
    {4, "ListBox4", "N5", 9, "www.zorbatik.example", "www.novosti-zorb.example",
     "Сначала установите Password Checker v2.1, NMap, HackMask, Advanded HackMask и наберите нужное количество "
     "хакерского опыта"},
    {5, "ListBox5", "N6", 5, "4-чная сеть военной организации", "Главный сервер школьных сайтов",
     "Сначала установите Password Checker v2.1, NMap, HackMask, Advanded HackMask, SledPro и наберите нужное "
     "количество хакерского опыта"},
    {6, "ListBox6", "N7", 9, "3-чная сеть военной организации", "Сеть банка \"Великий\"",
     "Сначала установите Password Checker v2.1, NMap, HackMask, Advanded HackMask, SledPro, TrojanMaster и "
     "наберите нужное количество хакерского опыта"},
    {7, "ListBox7", "N8", 2, "2-чная сеть военных", "2-чная сеть государства", ""},
    {8, "ListBox8", "N1", 7, "1-чная сеть военных", "Сеть Пентагона", ""},
}};

// The attack's action buttons, in the order the levels show them.
constexpr std::array<const char*, 6> kActionImages{"Image1", "Image2", "Image3", "Image4", "Image5", "Image7"};
// Paired by index with the pictures above. Label24 is missing from the run because it belongs to
// the disconnect button, which no level hides.
constexpr std::array<const char*, 6> kActionLabels{"Label19", "Label20", "Label21", "Label22", "Label23", "Label25"};

class HackingTargetsTest : public GameTest {
protected:
    void SetUp() override {
        startNewGame();
        ASSERT_TRUE(game.click(el("Form1.Image12")));  // "Взлом"
    }

    Element& f19(const std::string& name) { return el("Form19." + name); }
    // Owning a tool shows as its picture and caption both being disabled, which is also what keeps
    // it from being bought twice.
    bool owned(const ToolCase& tool) { return !f19(tool.image).enabled() && !f19(tool.label).enabled(); }

    // Owns exactly the tools marked, as if bought.
    void own(const std::array<bool, 6>& which) {
        // Sets both ways, so a call also takes back tools left over from an earlier round that are
        // not marked now.
        for (std::size_t i = 0; i < kToolCases.size(); ++i) {
            f19(kToolCases[i].image).setEnabled(!which[i]);
            f19(kToolCases[i].label).setEnabled(!which[i]);
        }
    }

    // A level 7 or 8 command answered with a login and a password; nullopt stands for Cancel.
    void logIn(const TargetLevel& level, std::optional<std::string> login, std::optional<std::string> password) {
        // Answers are used up in the order they are queued. After a cancelled login no password
        // box appears, so a password queued then would stay behind and answer some later box.
        dialogs.answers.push_back({login});
        if (login) {
            dialogs.answers.push_back({password});
        }
        ASSERT_TRUE(game.chooseMenu(f19(level.command)));
        // Proves that the game asked for exactly the boxes prepared here, so nothing leaks into
        // the next attempt.
        EXPECT_TRUE(dialogs.answers.empty());
    }

    // The two levels behind a login, at indexes 6 and 7.
    const TargetLevel& level7 = kTargetLevels[6];
    const TargetLevel& level8 = kTargetLevels[7];
};

TEST_F(HackingTargetsTest, OpensWithTimeStoppedAndEveryLevelsTargets) {
    EXPECT_TRUE(win("Form19").visible());
    EXPECT_FALSE(win("Form1").visible());
    // Both of the main window's timers are off while Form19 is open, so looking around costs no
    // game time.
    EXPECT_FALSE(el("Form1.Timer1").enabled());
    EXPECT_FALSE(el("Form1.Timer2").enabled());
    EXPECT_EQ(win("Form19").caption(), "Взлом(хакерская атака)");
    for (const TargetLevel& level : kTargetLevels) {
        SCOPED_TRACE(level.list);
        const std::vector<std::string>& rows = f19(level.list).items();
        ASSERT_EQ(static_cast<int>(rows.size()), level.count);
        EXPECT_EQ(rows.front(), level.first);
        EXPECT_EQ(rows.back(), level.last);
        EXPECT_EQ(f19(level.command).parent(), &f19(level.list)) << "the command is the list's right-click menu";
    }
    for (const ToolCase& tool : kToolCases) {
        EXPECT_EQ(f19(tool.label).text(), tool.name);
        EXPECT_FALSE(owned(tool));
    }
    EXPECT_FALSE(f19("Panel1").visible());
    EXPECT_FALSE(f19("Panel2").visible());
}

TEST_F(HackingTargetsTest, BuyingAToolOwnsItForGood) {
    // Switches between picture and caption from tool to tool: the first is bought by its picture,
    // the second by its caption and so on, which covers both kinds of click.
    bool viaCaption = false;
    for (const ToolCase& tool : kToolCases) {
        SCOPED_TRACE(tool.name);
        dialogs.messages.clear();
        // Enough for the dearest tool, which leaves 500 of the 2000, and set anew so that the
        // tools don't depend on each other.
        s.d = 2000;
        ASSERT_TRUE(game.click(f19(viaCaption ? tool.label : tool.image)));
        viaCaption = !viaCaption;
        EXPECT_EQ(s.d, 2000 - tool.cost);
        EXPECT_TRUE(owned(tool));
        EXPECT_EQ(dialogs.messages, std::vector<std::string>{std::string("Вы удачно купили программу ") + tool.name});
        EXPECT_FALSE(game.click(f19(tool.image))) << "an owned tool cannot be bought again";
        EXPECT_FALSE(game.click(f19(tool.label)));
        EXPECT_EQ(s.d, 2000 - tool.cost);
    }
}

TEST_F(HackingTargetsTest, TooLittleMoneyBuysNothing) {
    for (const ToolCase& tool : kToolCases) {
        SCOPED_TRACE(tool.name);
        // One short of the price, nothing at all, and a debt: a negative balance must be refused
        // like any other shortage and stay unchanged.
        for (std::int64_t money : {std::int64_t{tool.cost - 1}, std::int64_t{0}, std::int64_t{-700}}) {
            dialogs.messages.clear();
            s.d = money;
            ASSERT_TRUE(game.click(f19(tool.image)));
            EXPECT_EQ(dialogs.messages, std::vector<std::string>{kTooLittleMoney});
            EXPECT_EQ(s.d, money);
            EXPECT_FALSE(owned(tool));
        }
    }
    s.d = 500;  // the exact price is enough
    ASSERT_TRUE(game.click(f19("Image2")));
    EXPECT_EQ(s.d, 0);
    EXPECT_TRUE(owned(kToolCases[1]));
}

TEST_F(HackingTargetsTest, PointingAtAToolDescribesItBesideIt) {
    for (const ToolCase& tool : kToolCases) {
        SCOPED_TRACE(tool.name);
        // Pointing at the bare window first hides the panel, so that its appearance afterwards is
        // due to this tool and not the one before.
        ASSERT_TRUE(game.hover(win("Form19")));
        EXPECT_FALSE(f19("Panel1").visible());
        ASSERT_TRUE(game.hover(f19(tool.image)));
        EXPECT_EQ(f19(tool.image).picture(), kHover);
        EXPECT_TRUE(f19("Panel1").visible());
        // The panel moves down to the row of the tool pointed at, while its left edge stays at
        // 200.
        EXPECT_EQ(f19("Panel1").rect().top, f19(tool.image).rect().top);
        EXPECT_EQ(f19("Panel1").rect().left, 200);
        EXPECT_EQ(f19("Label16").text(), tool.description);
        EXPECT_EQ(f19("Label17").text(), tool.action);
        EXPECT_EQ(f19("Label18").text(), tool.price);
    }
    // Moving on to a target list hides the panel as well, not just moving to the bare window.
    ASSERT_TRUE(game.hover(f19("ListBox3")));
    EXPECT_FALSE(f19("Panel1").visible());
    // Back on the bare window, no tool may keep its highlighted picture.
    ASSERT_TRUE(game.hover(win("Form19")));
    for (const ToolCase& tool : kToolCases) {
        EXPECT_EQ(f19(tool.image).picture(), kNormal);
    }
}

// Only the first tool's caption answers the pointer as its picture; the others' leave the pictures and the
// panel as they were.
TEST_F(HackingTargetsTest, OnlyTheFirstToolsCaptionAnswersThePointer) {
    ASSERT_TRUE(game.hover(f19("Label1")));
    EXPECT_EQ(f19("Image1").picture(), kHover);
    EXPECT_TRUE(f19("Panel1").visible());
    EXPECT_EQ(f19("Label16").text(), "Описание: взломщик паролей");
    // Starts at the second tool and never returns to the bare window, so the first tool's picture
    // and description must survive every one of these moves.
    for (std::size_t i = 1; i < kToolCases.size(); ++i) {
        SCOPED_TRACE(kToolCases[i].name);
        ASSERT_TRUE(game.hover(f19(kToolCases[i].label)));
        EXPECT_EQ(f19(kToolCases[i].image).picture(), kNormal);
        EXPECT_EQ(f19("Image1").picture(), kHover);
        EXPECT_EQ(f19("Label16").text(), "Описание: взломщик паролей");
        EXPECT_EQ(f19("Panel1").rect().top, f19("Image1").rect().top);
    }
}

// Each level needs every tool up to its own; any one of them missing gives the level's message.
TEST_F(HackingTargetsTest, AMissingToolStopsTheAttack) {
    for (int k = 1; k <= 6; ++k) {
        const TargetLevel& level = kTargetLevels[static_cast<std::size_t>(k - 1)];
        // Takes away one required tool at a time: one case for level 1, two for level 2, up to six
        // for level 6, which makes 21.
        for (int missing = 0; missing < k; ++missing) {
            SCOPED_TRACE(::testing::Message() << "level " << k << " without " << kToolCases[missing].name);
            // The other tools are all owned, even those beyond the level, so the refusal can have
            // no other cause than the missing one.
            std::array<bool, 6> tools{true, true, true, true, true, true};
            tools[static_cast<std::size_t>(missing)] = false;
            own(tools);
            dialogs.messages.clear();
            // Cleared each round, so that a refused command which still recorded its level would
            // show below.
            s.levelofvzlom = 0;
            // The menu command itself is accepted, hence the true result; the refusal is the
            // message that follows.
            ASSERT_TRUE(game.chooseMenu(f19(level.command)));
            EXPECT_EQ(dialogs.messages, std::vector<std::string>{level.missing});
            EXPECT_TRUE(win("Form19").visible());
            EXPECT_FALSE(win("Form21").visible());
            EXPECT_EQ(s.levelofvzlom, 0);
        }
    }
}

TEST_F(HackingTargetsTest, EachLevelOpensTheAttackWithItsOwnActions) {
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(::testing::Message() << "level " << k);
        // Starts with no tools and marks the first k, the smallest set that should do: for level 3
        // these are the entries at 0, 1 and 2.
        std::array<bool, 6> tools{};
        for (int i = 0; i < k; ++i) {
            tools[static_cast<std::size_t>(i)] = true;
        }
        own(tools);
        ASSERT_TRUE(game.chooseMenu(f19(kTargetLevels[static_cast<std::size_t>(k - 1)].command)));
        EXPECT_TRUE(win("Form21").visible());
        EXPECT_FALSE(win("Form19").visible());
        EXPECT_EQ(s.levelofvzlom, k);
        EXPECT_TRUE(el("Form21.Timer1").enabled());
        for (int i = 0; i < 6; ++i) {
            for (const char* name : {kActionImages[static_cast<std::size_t>(i)], kActionLabels[static_cast<std::size_t>(i)]}) {
                // A level shows the first k actions and hides the rest, but none can be used yet;
                // they become available as the script reaches their steps.
                EXPECT_EQ(el(std::string("Form21.") + name).visible(), i < k) << name;
                EXPECT_FALSE(el(std::string("Form21.") + name).enabled()) << name;
            }
        }
        EXPECT_TRUE(el("Form21.Image6").visible());
        EXPECT_TRUE(el("Form21.Image6").enabled());
        // Leaving brings Form19 back, which the next level's command needs.
        ASSERT_TRUE(game.click(el("Form21.Label24")));  // "Отключиться"
        ASSERT_TRUE(win("Form19").visible());
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(HackingTargetsTest, TheCommandsNeedTheScreenAndTheList) {
    own({true, true, true, true, true, true});
    // The two conditions are tried one at a time: first the list hidden on a visible window, then
    // the list shown again on a hidden window. Each refusal then has a single cause.
    f19("ListBox1").hide();
    EXPECT_FALSE(game.chooseMenu(f19("N2")));
    f19("ListBox1").show();
    win("Form19").hide();
    EXPECT_FALSE(game.chooseMenu(f19("N2")));
    EXPECT_FALSE(win("Form21").visible());
}

// The two highest levels ask for a login and a password; only the secret pair marks the level, and quietly.
TEST_F(HackingTargetsTest, TheSecretLoginOpensTheHighestLevels) {
    for (const TargetLevel* level : {&level7, &level8}) {
        SCOPED_TRACE(level->command);
        // The record of boxes grows with each login, and the comparison below expects just this
        // level's two.
        dialogs.inputs.clear();
        // A level that neither command stands for, so the 7 or 8 found afterwards must come from
        // this login.
        s.levelofvzlom = 3;
        logIn(*level, "GrayWalker", kSecret);
        EXPECT_EQ(dialogs.inputs,
                  (std::vector<std::string>{"Введите логин | Введите логин | ", "Введите пароль | Введите пароль | "}));
        EXPECT_EQ(s.levelofvzlom, level->level);
        EXPECT_EQ(s.login, "GrayWalker");
        EXPECT_EQ(s.hackPassword, kSecret);
        EXPECT_FALSE(f19("Panel2").visible());
        EXPECT_FALSE(f19("Timer1").enabled());
        EXPECT_TRUE(win("Form19").visible());
        // Unlike the tool levels, a correct login sets the level but opens no attack window.
        EXPECT_FALSE(win("Form21").visible());
        EXPECT_TRUE(dialogs.messages.empty());
    }
}

TEST_F(HackingTargetsTest, AnyOtherAnswerIsDenied) {
    struct Case {
        const char* login;
        const char* password;
    };
    const std::string secret = kSecret;
    // Near misses come first, differing by letter case, a trailing space or a missing part. They
    // show that both texts are compared whole and exactly, and that one correct half is not
    // enough.
    const std::vector<Case> cases{
        {"GrayWalker", "www.zorbatik.example/norway418"},   // letter case counts
        {"graywalker", kSecret},
        {"GrayWalker", "www.zorbatik.example/Norway418 "},  // the whole text
        {"GrayWalker ", kSecret},
        {"GrayWalker", "Norway418"},
        {"", ""},
        {"", kSecret},
        {"GrayWalker", ""},
        {"Серый странник", "пароль"},
        {"12345", "67890"},
    };
    for (const TargetLevel* level : {&level7, &level8}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << level->command << " " << c.login << " / " << c.password);
            // Puts away the panel and timer of the previous refusal; otherwise the checks below
            // would pass on what that one left behind.
            f19("Panel2").hide();
            f19("Timer1").disable();
            s.levelofvzlom = 2;
            logIn(*level, std::string(c.login), std::string(c.password));
            // Whatever was answered is stored, even when refused; only the level keeps its earlier
            // value.
            EXPECT_EQ(s.login, c.login);
            EXPECT_EQ(s.hackPassword, c.password);
            EXPECT_EQ(s.levelofvzlom, 2);
            EXPECT_TRUE(f19("Panel2").visible());
            EXPECT_EQ(f19("Panel2").text(), kDenied);
            EXPECT_TRUE(f19("Timer1").enabled());
            EXPECT_TRUE(dialogs.messages.empty());
        }
    }
}

// A cancelled box gives up the attempt: no panel, and nothing but what was answered changes.
TEST_F(HackingTargetsTest, CancellingGivesUpTheAttempt) {
    // Recognisable old values, so the checks can tell which of the three a cancelled attempt
    // overwrote.
    s.login = "прежний";
    s.hackPassword = "прежний пароль";
    s.levelofvzlom = 4;
    // With the login cancelled the second argument is never queued.
    logIn(level8, std::nullopt, std::nullopt);
    EXPECT_EQ(dialogs.inputs.size(), 1u) << "no password is asked without a login";
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{kCancelled});
    EXPECT_EQ(s.login, "прежний");
    EXPECT_EQ(s.hackPassword, "прежний пароль");
    EXPECT_FALSE(f19("Panel2").visible());

    dialogs.messages.clear();
    logIn(level7, "GrayWalker", std::nullopt);
    // The record was not cleared in between: one box from the first attempt and two from this one.
    EXPECT_EQ(dialogs.inputs.size(), 3u);
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{kCancelled});
    // The login is stored before the password is asked for, so cancelling the second box leaves
    // the new login beside the old password.
    EXPECT_EQ(s.login, "GrayWalker");
    EXPECT_EQ(s.hackPassword, "прежний пароль");
    EXPECT_EQ(s.levelofvzlom, 4);
    EXPECT_FALSE(f19("Panel2").visible());
    EXPECT_FALSE(f19("Timer1").enabled());
}

// Text, empty, text, empty, text, then gone at the fifth second; a second refusal plays the same.
TEST_F(HackingTargetsTest, AccessDeniedFlashesForFiveSecondsEachTime) {
    // One entry for each second the panel is visible: the text at counts 0, 2 and 4, blank at 1
    // and 3.
    const std::vector<std::string> expected{kDenied, "", kDenied, "", kDenied};
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(::testing::Message() << "attempt " << attempt);
        logIn(level8, "GrayWalker", "угадал?");
        std::vector<std::string> seen;
        for (int second = 0; second < 5; ++second) {
            EXPECT_TRUE(f19("Panel2").visible()) << "second " << second;
            seen.push_back(f19("Panel2").text());
            EXPECT_EQ(s.access, second);
            // Checks the panel again just before the second is up, so a change is tied to the full
            // second and not to some moment within it.
            advance(999);
            EXPECT_EQ(f19("Panel2").text(), seen.back()) << "second " << second;
            advance(1);
        }
        EXPECT_EQ(seen, expected);
        EXPECT_FALSE(f19("Panel2").visible());
        EXPECT_FALSE(f19("Timer1").enabled());
        // The counter is back at zero when the flash ends, which lets the second attempt play the
        // same sequence from its start.
        EXPECT_EQ(s.access, 0);
        advance(3000);
    }
}

TEST_F(HackingTargetsTest, ARefusalDuringTheFlashStartsItAfresh) {
    logIn(level7, "x", "y");
    advance(3000);
    // Three seconds in, the first flash is in one of its blank phases, so the text seen after the
    // next refusal must be new.
    EXPECT_EQ(s.access, 3);
    logIn(level7, "x", "y");
    EXPECT_EQ(s.access, 0);
    EXPECT_EQ(f19("Panel2").text(), kDenied);
    // Counted from the second refusal. Had the first flash simply run on, the panel would have
    // vanished two seconds after it.
    advance(4999);
    EXPECT_TRUE(f19("Panel2").visible());
    advance(1);
    EXPECT_FALSE(f19("Panel2").visible());
}

TEST_F(HackingTargetsTest, BackRefreshesTheStatusAndRestartsTime) {
    s.d = 1200;
    ASSERT_TRUE(game.click(f19("Image4")));  // Advanced HackMask: 1000$
    // Experience is set directly and the purchase leaves 1200 - 1000 = 200, the two numbers the
    // main window has to show on return.
    s.o = 77;
    ASSERT_TRUE(game.click(f19("Label6")));
    EXPECT_TRUE(testing::backOnMainScreen(game, "Form19", 200, 77));
    // A day goes by again, so leaving Form19 has restarted the clock that opening it stopped.
    advance(kDay);
    EXPECT_EQ(s.day, 1);
    ASSERT_TRUE(game.click(el("Form1.Label53")));
    EXPECT_TRUE(owned(kToolCases[3])) << "a tool stays owned";
}

}  // namespace
}  // namespace zorb
