/*
 * Covers the window Form28 in its two roles: the settings before a game, with name, victory
 * variant and experience target, and the exit question during one. The settings tests type and
 * click on Form28, then look at the state, the messages and whether Form1 has taken over. Starting
 * a game checks the target first and the name second, and only when both pass are the windows
 * swapped and the timers started. The exit tests start from a running game and open the question
 * from the menu.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "GameFixture.h"

namespace zorb {
namespace {

using testing::GameTest;
using testing::kDay;

constexpr const char* kNoName = "Вы не ввели имя";
constexpr const char* kRange = "Победное количество опыта должно быть не меньше 50000 и не больше 100000";
constexpr const char* kNoTarget = "Вы не ввели победное количество опыта";

// Looks for the UTF-8 lead bytes 0xD0 and 0xD1, which begin all Russian letters: "а" is D0 B0 and
// "р" is D1 80. The loop variable must be unsigned, because a signed char would hold these bytes
// as negative numbers and never match. Empty text gives false.
bool hasCyrillic(const std::string& text) {
    for (unsigned char c : text) {
        if (c == 0xD0 || c == 0xD1) {
            return true;
        }
    }
    return false;
}

// Does not call `startNewGame`, so these tests begin on the settings window with no game running.
class PreGameTest : public GameTest {};

TEST_F(PreGameTest, NameOkWithoutANameOnlyComplains) {
    // A click counts as handled even when it only leads to a complaint, so the return value does
    // not tell whether the name was taken. Picture and caption each add one message.
    EXPECT_TRUE(game.click(el("Form28.Image3")));
    EXPECT_TRUE(game.click(el("Form28.Label11")));
    EXPECT_EQ(dialogs.messages, (std::vector<std::string>{kNoName, kNoName}));
    for (const char* name : {"Form28.Image3", "Form28.Edit1", "Form28.Label1", "Form28.Label11"}) {
        EXPECT_TRUE(el(name).visible()) << name;
    }
    EXPECT_EQ(text("Form1.Label29"), "Ваше имя(ник): ");
}

TEST_F(PreGameTest, NameOkTakesTheNameAndHidesTheNameEntry) {
    ASSERT_TRUE(game.type(el("Form28.Edit1"), "Вася Пупкин"));
    ASSERT_TRUE(game.click(el("Form28.Label11")));
    EXPECT_TRUE(dialogs.messages.empty());
    for (const char* name : {"Form28.Image3", "Form28.Edit1", "Form28.Label1", "Form28.Label11"}) {
        EXPECT_FALSE(el(name).visible()) << name;
    }
    EXPECT_EQ(text("Form1.Label29"), "Ваше имя(ник): Вася Пупкин");
    // Confirming the name only fills the label on the main screen; the settings stay open until
    // the game is started.
    EXPECT_TRUE(win("Form28").visible());
    EXPECT_FALSE(win("Form1").visible());
}

struct VariantCase {
    const char* button;
    int variant;
};
// Test names show the case, not its bytes.
void PrintTo(const VariantCase& c, std::ostream* os) {
    *os << c.button;
}

class VariantTest : public GameTest, public ::testing::WithParamInterface<VariantCase> {};

TEST_P(VariantTest, ChoosingAVariantHidesTheChoice) {
    const VariantCase& c = GetParam();
    // Both positions are copied before the click, because variant 2 moves these elements and the
    // others must leave them exactly where they were.
    const Rect loadBefore = el("Form28.Image7").rect();
    const Rect loadLabelBefore = el("Form28.Label14").rect();
    ASSERT_TRUE(game.click(el(std::string("Form28.") + c.button)));
    EXPECT_EQ(s.variantofvictory, c.variant);
    for (const char* name : {"Label2", "Button2", "Button3", "Button4", "Button9", "Label3", "Label4", "Label5",
                             "Label8"}) {
        EXPECT_FALSE(el(std::string("Form28.") + name).visible()) << name;
    }
    // Only the second variant needs an experience target, so only it shows the entry with its OK
    // button. The load button and its caption move to fixed places at the same time, without
    // changing size.
    const bool target = c.variant == 2;
    for (const char* name : {"Label6", "Edit2", "Image4", "Label12"}) {
        EXPECT_EQ(el(std::string("Form28.") + name).visible(), target) << name;
    }
    const Rect load = el("Form28.Image7").rect();
    const Rect loadLabel = el("Form28.Label14").rect();
    if (target) {
        EXPECT_EQ(load.left, 304);
        EXPECT_EQ(load.top, 112);
        EXPECT_EQ(loadLabel.left, 362);
        EXPECT_EQ(loadLabel.top, 144);
        EXPECT_EQ(load.width, loadBefore.width);
    } else {
        EXPECT_EQ(load.left, loadBefore.left);
        EXPECT_EQ(load.top, loadBefore.top);
        EXPECT_EQ(loadLabel.left, loadLabelBefore.left);
        EXPECT_EQ(loadLabel.top, loadLabelBefore.top);
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(AllVariants, VariantTest,
                         ::testing::Values(VariantCase{"Button2", 1}, VariantCase{"Button3", 2},
                                           VariantCase{"Button4", 3}, VariantCase{"Button9", 4}),
                         [](const auto& info) { return std::string(info.param.button); });

// The experience target of the second variant.
struct TargetCase {
    const char* typed;
    enum { Accepted, RangeMessage, NumberError } outcome;
    // A number that parses is stored even when the range check refuses it, so 49999 ends up here.
    // Empty or unreadable input leaves the old value.
    int storedTarget;  // the value left in ytuyg (777 before)
};
// Test names show the case, not its bytes.
void PrintTo(const TargetCase& c, std::ostream* os) {
    *os << c.typed;
}

class TargetTest : public GameTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(TargetTest, TargetOkChecksTheTypedExperience) {
    const TargetCase& c = GetParam();
    SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
    ASSERT_TRUE(game.click(el("Form28.Button3")));
    // A marker outside the accepted range that no case types, so finding it afterwards proves that
    // nothing was stored. It is set after the variant click and before the OK.
    s.ytuyg = 777;
    ASSERT_TRUE(game.type(el("Form28.Edit2"), c.typed));
    ASSERT_TRUE(game.click(el("Form28.Image4")));
    EXPECT_EQ(s.ytuyg, c.storedTarget);
    const bool accepted = c.outcome == TargetCase::Accepted;
    switch (c.outcome) {
    case TargetCase::Accepted:
        EXPECT_TRUE(dialogs.messages.empty());
        break;
    case TargetCase::RangeMessage:
        EXPECT_EQ(dialogs.messages, std::vector<std::string>{kRange});
        break;
    case TargetCase::NumberError:
        ASSERT_EQ(dialogs.messages.size(), 1u);
        // The exact wording is left open here; the message only has to be in Russian and differ
        // from the range message.
        EXPECT_NE(dialogs.messages[0], kRange);
        EXPECT_TRUE(hasCyrillic(dialogs.messages[0])) << dialogs.messages[0];
        break;
    }
    // The start button stays visible in every outcome, while the entry and its OK disappear only
    // when the target is accepted.
    EXPECT_TRUE(el("Form28.Image1").visible());
    for (const char* name : {"Form28.Image4", "Form28.Label6", "Form28.Label12", "Form28.Edit2"}) {
        EXPECT_EQ(el(name).visible(), !accepted) << name;
    }
    EXPECT_EQ(text("Form28.Edit2"), c.typed);
}

// The rows sit on both sides of each limit: 49999 and 50000, 100000 and 100001, and the ends of
// the 32-bit range. 2147483647 still parses and fails on the range, while 2147483648 is already a
// number error. Empty text gets the range message but stores nothing, unlike "0", which stores 0.
INSTANTIATE_TEST_SUITE_P(
    TypedTargets, TargetTest,
    ::testing::Values(TargetCase{"", TargetCase::RangeMessage, 777}, TargetCase{"abc", TargetCase::NumberError, 777},
                      TargetCase{"12.5", TargetCase::NumberError, 777},
                      TargetCase{"60 000", TargetCase::NumberError, 777},
                      TargetCase{"70000$", TargetCase::NumberError, 777},
                      TargetCase{"-", TargetCase::NumberError, 777},
                      TargetCase{"2147483648", TargetCase::NumberError, 777},
                      TargetCase{"99999999999999999999", TargetCase::NumberError, 777},
                      TargetCase{"0", TargetCase::RangeMessage, 0},
                      TargetCase{"49999", TargetCase::RangeMessage, 49999},
                      TargetCase{"100001", TargetCase::RangeMessage, 100001},
                      TargetCase{"-60000", TargetCase::RangeMessage, -60000},
                      TargetCase{"2147483647", TargetCase::RangeMessage, 2147483647},
                      TargetCase{"-2147483648", TargetCase::RangeMessage, -2147483647 - 1},
                      TargetCase{"-2147483649", TargetCase::NumberError, 777},
                      TargetCase{"50000", TargetCase::Accepted, 50000},
                      TargetCase{"77777", TargetCase::Accepted, 77777},
                      TargetCase{"100000", TargetCase::Accepted, 100000}));

TEST_F(PreGameTest, TargetOkWorksFromItsCaptionToo) {
    ASSERT_TRUE(game.click(el("Form28.Button3")));
    ASSERT_TRUE(game.type(el("Form28.Edit2"), "60000"));
    ASSERT_TRUE(game.click(el("Form28.Label12")));
    EXPECT_EQ(s.ytuyg, 60000);
    EXPECT_FALSE(el("Form28.Edit2").visible());
}

// With neither target nor name given, only the target is asked for, and entering a name does not
// change that. An empty entry gets its own message here, not the range message that the OK button
// gives.
TEST_F(PreGameTest, StartAsksForTheTargetBeforeTheName) {
    ASSERT_TRUE(game.click(el("Form28.Button3")));
    ASSERT_TRUE(game.click(el("Form28.Image1")));
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{kNoTarget});
    ASSERT_TRUE(game.type(el("Form28.Edit1"), "Вася"));
    ASSERT_TRUE(game.click(el("Form28.Label9")));
    EXPECT_EQ(lastMessage(), kNoTarget);
    EXPECT_TRUE(win("Form28").visible());
    EXPECT_FALSE(win("Form1").visible());
    EXPECT_FALSE(el("Form1.Timer1").enabled());
}

// "Начать игру" with a target typed but not confirmed runs the target's "OK" first: the game starts only
// with a target the player can have meant, and a refused one keeps the entry open with its own message.
struct UnconfirmedTargetCase {
    const char* typed;
    const char* name;
    std::vector<std::string> messages;
    bool starts;
    std::int64_t target;  // ytuyg afterwards (777 before)
};
// Cyrillic input is printed as "letters" so the test names stay readable, and a missing name is
// added to the text: "75000" with an empty name prints as "75000 without a name".
void PrintTo(const UnconfirmedTargetCase& c, std::ostream* os) {
    *os << (hasCyrillic(c.typed) ? "letters" : c.typed) << (*c.name == '\0' ? " without a name" : "");
}

class UnconfirmedTargetTest : public GameTest, public ::testing::WithParamInterface<UnconfirmedTargetCase> {};

TEST_P(UnconfirmedTargetTest, StartConfirmsTheTypedTargetFirst) {
    const UnconfirmedTargetCase& c = GetParam();
    s.ytuyg = 777;
    ASSERT_TRUE(game.type(el("Form28.Edit1"), c.name));
    ASSERT_TRUE(game.click(el("Form28.Button3")));
    ASSERT_TRUE(game.type(el("Form28.Edit2"), c.typed));
    ASSERT_TRUE(game.click(el("Form28.Image1")));

    // The whole list is compared, so a refused target must not be followed by a complaint about
    // the name: "abc" without a name yields one message only.
    EXPECT_EQ(dialogs.messages, c.messages);
    EXPECT_EQ(s.ytuyg, c.target);
    EXPECT_EQ(win("Form1").visible(), c.starts);
    EXPECT_EQ(win("Form28").visible(), !c.starts);
    EXPECT_EQ(el("Form1.Timer1").enabled(), c.starts);
    // Acceptance of the target and the start of the game are separate. For 75000 without a name
    // the target is taken and its entry closes, yet the settings stay open; for 49999 the number
    // is stored but the entry remains visible.
    const bool taken = c.target >= 50000 && c.target <= 100000;
    EXPECT_EQ(el("Form28.Edit2").visible(), !taken && !c.starts) << "a refused target keeps its entry open";

    // A started game is not won on its first day: the target is the one typed.
    if (c.starts) {
        days(1);
        EXPECT_EQ(s.pobeda, 0);
        EXPECT_TRUE(dialogs.messages == c.messages);
    }
}

// The first rows start the game at both limits and between them, and the rest are refused. Letters
// and an overlong number get different messages, and both leave the 777 in place.
INSTANTIATE_TEST_SUITE_P(
    TypedTargets, UnconfirmedTargetTest,
    ::testing::Values(
        UnconfirmedTargetCase{"75000", "Вася", {}, true, 75000},
        UnconfirmedTargetCase{"50000", "Вася", {}, true, 50000},
        UnconfirmedTargetCase{"100000", "Вася", {}, true, 100000},
        UnconfirmedTargetCase{"49999", "Вася", {kRange}, false, 49999},
        UnconfirmedTargetCase{"100001", "Вася", {kRange}, false, 100001},
        UnconfirmedTargetCase{"-75000", "Вася", {kRange}, false, -75000},
        UnconfirmedTargetCase{"семьдесят", "Вася", {"«семьдесят» - это не целое число"}, false, 777},
        UnconfirmedTargetCase{"99999999999", "Вася", {"Число «99999999999» слишком велико"}, false, 777},
        // The name comes after the target: a good target is taken and its entry closed, then the name is
        // asked for.
        UnconfirmedTargetCase{"75000", "", {kNoName}, false, 75000},
        UnconfirmedTargetCase{"abc", "", {"«abc» - это не целое число"}, false, 777}));

TEST_F(PreGameTest, StartWithoutANameComplains) {
    // This variant needs no target, so the missing name is the only thing left to complain about.
    ASSERT_TRUE(game.click(el("Form28.Button4")));
    ASSERT_TRUE(game.click(el("Form28.Image1")));
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{kNoName});
    EXPECT_TRUE(win("Form28").visible());
    EXPECT_FALSE(win("Form1").visible());
    EXPECT_FALSE(el("Form1.Timer1").enabled());
    EXPECT_FALSE(el("Form1.Timer2").enabled());
}

TEST_F(PreGameTest, StartBeginsTheGameAndTheFirstDayComesFiveSecondsLater) {
    // Puts the clock at 2500 before the game starts. If the day timer counted from the opening of
    // the program, the first day would come that much too early.
    advance(2500);  // time spent on the settings
    ASSERT_TRUE(game.click(el("Form28.Button3")));
    ASSERT_TRUE(game.type(el("Form28.Edit2"), "50000"));
    ASSERT_TRUE(game.click(el("Form28.Image4")));
    ASSERT_TRUE(game.type(el("Form28.Edit1"), "Петя"));
    ASSERT_TRUE(game.click(el("Form28.Label9")));

    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(text("Form1.Label29"), "Ваше имя(ник): Петя");
    EXPECT_EQ(text("Form1.Label30"), "Ваш статус: новичок");
    // The settings window is given its exit title at the start, since the same window later asks
    // the exit question.
    EXPECT_EQ(win("Form28").caption(), "Зорбатик v1.3 - Выход");
    EXPECT_FALSE(win("Form28").visible());
    EXPECT_TRUE(win("Form1").visible());
    EXPECT_TRUE(el("Form1.Timer1").enabled());
    EXPECT_TRUE(el("Form1.Timer2").enabled());
    EXPECT_FALSE(el("Form1.Timer4").enabled());
    EXPECT_EQ(s.variantofvictory, 2);
    EXPECT_EQ(s.ytuyg, 50000);

    // `runTimers` expects a point on the clock, so the 2500 ms spent on the settings are part of
    // the sum. The day must still be 0 one millisecond before the full period.
    game.screens.runTimers(2500 + kDay - 1);
    EXPECT_EQ(s.day, 0);
    EXPECT_EQ(s.l, 99);  // the mood ticks after four seconds
    game.screens.runTimers(2500 + kDay);
    EXPECT_EQ(s.day, 1);
}

class ExitTest : public GameTest {
protected:
    void SetUp() override {
        startNewGame();
        // The assertion is fatal: if the menu item is refused, the test body does not run, so no
        // test works on a window that never opened.
        ASSERT_TRUE(game.chooseMenu(el("Form1.N4")));
    }
};

TEST_F(ExitTest, ExitAsksTheQuestionWhileTimeGoesOn) {
    EXPECT_TRUE(win("Form28").visible());
    EXPECT_FALSE(win("Form1").visible());
    for (const char* name : {"Form28.Image5", "Form28.Image6", "Form28.Label13", "Form28.Label15"}) {
        EXPECT_TRUE(el(name).visible()) << name;
    }
    EXPECT_FALSE(el("Form28.Label10").visible());
    EXPECT_FALSE(game.ended());
    // Unlike the pause, the exit question leaves both main timers on, so a day passes and the mood
    // falls while the player decides.
    EXPECT_TRUE(el("Form1.Timer1").enabled());
    EXPECT_TRUE(el("Form1.Timer2").enabled());
    advance(kDay);
    EXPECT_EQ(s.day, 1);
    EXPECT_EQ(s.l, 99);
}

// The parameter is the name of an element on Form28. The question is already open when the body
// runs, because ExitTest opens it in `SetUp`.
class ExitAnswerTest : public ExitTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ExitAnswerTest, YesEndsTheProgram) {
    ASSERT_TRUE(game.click(el(std::string("Form28.") + GetParam())));
    EXPECT_TRUE(game.ended());
    // Ten day lengths go by without a single day being counted, so ending the program also stops
    // the timers that ran during the question.
    advance(10 * kDay);
    EXPECT_EQ(s.day, 0);
}

INSTANTIATE_TEST_SUITE_P(PictureOrCaption, ExitAnswerTest, ::testing::Values("Image5", "Label13"));

// Refuses once through the caption and once through the picture, which also shows that the
// question can be opened again after a refusal.
TEST_F(ExitTest, NoGoesBackToTheGame) {
    ASSERT_TRUE(game.click(el("Form28.Label15")));
    EXPECT_TRUE(win("Form1").visible());
    EXPECT_FALSE(win("Form28").visible());
    EXPECT_FALSE(game.ended());
    ASSERT_TRUE(game.chooseMenu(el("Form1.N4")));
    ASSERT_TRUE(game.click(el("Form28.Image6")));
    EXPECT_TRUE(win("Form1").visible());
    EXPECT_FALSE(win("Form28").visible());
    advance(kDay);
    EXPECT_EQ(s.day, 1);
}

// Closing the window counts as an answer: it ends the program directly, without needing the yes
// button.
TEST_F(ExitTest, TheCloseBoxEndsTheProgram) {
    EXPECT_TRUE(game.closeByPlayer(win("Form28")));
    EXPECT_TRUE(game.ended());
}

TEST_F(PreGameTest, TheCloseBoxEndsTheProgramBeforeAGameToo) {
    EXPECT_TRUE(game.closeByPlayer(win("Form28")));
    EXPECT_TRUE(game.ended());
    // Once the program has ended, clicks are refused, even on the start button.
    EXPECT_FALSE(game.click(el("Form28.Image1")));
}

}  // namespace
}  // namespace zorb
