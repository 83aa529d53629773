/*
 * Plays the attack on Form21 through clicks, typed text and simulated time, and checks what the
 * script shows, where it waits and what it pays. The script's position is s.processvzloma, and
 * Timer1 moves it on a step a second until it has to wait for the player. The fixture buys the
 * tools and its helpers drive the script in order: begin a level, get past the password, scan,
 * mask, then take the level's last action. Random draws are queued just before the event that
 * consumes them, since an earlier draw would otherwise take the value.
 */
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <ostream>
#include <string>
#include <vector>

#include "core/Game.h"
#include "engine/Platform.h"
#include "engine/RecordingDialogs.h"
#include "GameFixture.h"

namespace zorb {
namespace {

using testing::kSecond;

// The level commands of Form19, level 1 first.
constexpr std::array<const char*, 6> kCommands{"N2", "N3", "N4", "N5", "N6", "N7"};
// The action buttons of Form21, in the order the script offers them.
constexpr std::array<const char*, 6> kActions{"Image1", "Image2", "Image3", "Image4", "Image5", "Image7"};
// These names mix pictures and captions, so pressing them exercises both kinds of click target;
// Label20, for instance, stands for the same action as Image2.
constexpr const char* kGuess = "Image1";
constexpr const char* kScan = "Label20";
constexpr const char* kMask = "Image3";
constexpr const char* kBetterMask = "Label22";
constexpr const char* kCoverTracks = "Image5";
constexpr const char* kTrojan = "Label25";
constexpr const char* kDisconnect = "Image6";

// The rows expected in ListBox2, eighteen in all; the open port is named in the ninth and tenth.
std::vector<std::string> kTrojanListing(int port) {
    return {"program yes;", "uses crt;", "type t=array[1..128] of integer;", "var i,j,port:integer;", "a:t;",
            "begin", "clrscr;", "scanning ports;", "free port " + std::to_string(port),
            "connect to port " + std::to_string(port), "for i:=1 to 128 do", "begin", "a[i]:=windows.version;",
            "end;", "windowsdefend.destroy;", "trojan.destroy;", "//остальная часть программы скрыта//", "end."};
}

// A game on Form19 with every tool bought, no money and no experience left.
class HackingAttackTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.start();
        ASSERT_TRUE(game.type(el("Form28.Edit1"), "Хакер"));
        ASSERT_TRUE(game.click(el("Form28.Image1")));
        ASSERT_TRUE(game.click(el("Form1.Image12")));
        // The six tools cost 5000 together, so this covers them. Money and experience go back to
        // zero after the shopping, which lets the tests compare rewards as plain totals.
        s.d = 10000;
        for (const char* tool : {"Image1", "Image2", "Image3", "Image4", "Image5", "Image7"}) {
            ASSERT_TRUE(game.click(el(std::string("Form19.") + tool)));
        }
        s.d = 0;
        s.o = 0;
        // Purchases leave messages behind and the game may already have drawn numbers; both
        // records are emptied because the tests compare them whole.
        dialogs.messages.clear();
        random.ranges.clear();
    }

    Element& el(std::string_view path) { return game.element(path); }
    Element& f21(const std::string& name) { return el("Form21." + name); }
    // runTimers takes a point in time, not a span, so the span is added to the current clock.
    void advance(std::int64_t ms) { game.screens.runTimers(game.screens.now() + ms); }
    std::int64_t step() const { return s.processvzloma; }
    // Timer1 drives the script: it is off while the script waits for the player or for another
    // timer, and after the end.
    bool running() { return f21("Timer1").enabled(); }
    // A failed ASSERT leaves just this helper, not the test that called it, and it compiles only
    // in a function returning void. That is why the helpers below return nothing and check the
    // step again after their actions.
    void press(const char* action) { ASSERT_TRUE(game.click(f21(action))) << action; }

    // Levels count from 1 and the array from 0, so level 1 picks N2. Form19 has to be on screen,
    // which holds after SetUp and after a disconnect.
    void begin(int level) { ASSERT_TRUE(game.chooseMenu(el(std::string("Form19.") + kCommands[level - 1]))); }

    // The script up to its first wait, the password guessed from an empty field, and on to step 7.
    void throughPassword() {
        // Steps 1 to 4 come at one a second, and the script stops at the fourth to ask for the
        // password.
        advance(4 * kSecond);
        ASSERT_EQ(step(), 4);
        // The field keeps its text from an earlier attack. Without emptying it the guesser would
        // finish sooner than the ten seconds allowed below.
        ASSERT_TRUE(game.type(f21("Edit1"), ""));
        press(kGuess);
        advance(10 * kSecond);
        ASSERT_TRUE(running());
        // Steps 5, 6 and 7 follow once the guesser has let the script go on.
        advance(3 * kSecond);
        ASSERT_EQ(step(), 7);
    }

    // Plays an attack of `level` to its end: each action as soon as it is offered.
    void play(int level, int port) {
        begin(level);
        throughPassword();
        if (level >= 2) {
            // Queued only now because the dialled number has already used up its seven draws; put
            // in earlier, the port would become a digit of that number.
            random.queued.push_back(port);
            press(kScan);
            // The scan takes a millisecond for each port, and a drawn 0 still opens port 1, so it
            // lasts at least one millisecond. Port 12 needs 12 ms, after which Timer1 runs again
            // and two seconds bring steps 8 and 9.
            advance(std::max(port, 1));
            ASSERT_TRUE(running());
            advance(2 * kSecond);
            ASSERT_EQ(step(), 9);
        }
        // Masking carries the script from step 9 to 11 and the better mask from 11 to 14, again at
        // a second a step.
        if (level >= 3) {
            press(kMask);
            advance(2 * kSecond);
            ASSERT_EQ(step(), 11);
        }
        if (level >= 4) {
            press(kBetterMask);
            advance(3 * kSecond);
            ASSERT_EQ(step(), 14);
        }
        // Equality rather than >= from here on: covering the tracks and the trojan are two
        // different ways from step 14 to 16, one for level 5 and one for level 6.
        if (level == 5) {
            press(kCoverTracks);
            advance(2 * kSecond);
        }
        if (level == 6) {
            press(kTrojan);
            // Eighteen seconds write the eighteen rows, then two more take steps 15 and 16.
            advance(18 * kSecond);
            advance(2 * kSecond);
        }
    }

    // No action is offered and the script has stopped.
    void expectOver() {
        EXPECT_FALSE(running());
        for (const char* timer : {"Timer2", "Timer3", "Timer4"}) {
            EXPECT_FALSE(f21(timer).enabled()) << timer;
        }
        // kActions leaves out Image6, the disconnect button, which may stay reachable after the
        // end.
        for (const char* action : kActions) {
            EXPECT_FALSE(game.reachable(f21(action))) << action;
        }
    }

    // Visibility of the log lines Label1 to Label18, with Label1 at index 0, so that a whole
    // screen can be compared at once.
    std::vector<bool> shownLines() {
        std::vector<bool> shown;
        for (int i = 1; i <= 18; ++i) {
            shown.push_back(f21("Label" + std::to_string(i)).visible());
        }
        return shown;
    }

    // Members are built in the order they are declared: the game needs dialogs and random at
    // construction, and s refers into the game. Reordering them would use objects before they
    // exist.
    RecordingDialogs dialogs;
    testing::QueuedRandom random{testing::QueuedRandom::WhenEmpty::Zero};
    Game game{dialogs, random};
    GameState& s = game.state;
};

// One level's outcome. lastStep is where the script must stay, and money and experience are totals
// as well as rewards, because the fixture starts both at zero.
struct RewardCase {
    int level;
    int lastStep;
    int money;
    int experience;
    const char* message;
};

// GoogleTest finds this through the argument's namespace and prints, say, "level 3" for a case
// instead of its raw bytes.
void PrintTo(const RewardCase& c, std::ostream* os) {
    *os << "level " << c.level;
}

// The fixture already derives from ::testing::Test, so only the parameter interface is added;
// together they allow TEST_P and GetParam.
class HackingRewardTest : public HackingAttackTest, public ::testing::WithParamInterface<RewardCase> {};

// Each level's attack from the first step to its reward, paid once; afterwards nothing moves.
TEST_P(HackingRewardTest, AnAttackPaysItsLevelsRewardOnce) {
    const RewardCase& c = GetParam();
    // Level 1 ends before the scan, so the port matters from level 2 on.
    play(c.level, 12);
    EXPECT_EQ(step(), c.lastStep);
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{c.message});
    EXPECT_EQ(s.d, c.money);
    EXPECT_EQ(s.o, c.experience);
    // Picks the last log line the level reaches. Line numbers run ahead of the steps after the
    // scan: step 9 shows Label10, step 11 Label12, step 14 Label15 and step 16 Label18.
    EXPECT_TRUE(f21(c.lastStep == 16 ? "Label18" : c.lastStep == 14 ? "Label15"
                    : c.lastStep == 11                          ? "Label12"
                    : c.lastStep == 9                           ? "Label10"
                                                                : "Label7")
                    .visible());
    expectOver();
    // A further minute would expose a timer left running or a reward paid a second time.
    advance(60 * kSecond);
    EXPECT_EQ(step(), c.lastStep);
    EXPECT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(s.d, c.money);
}

INSTANTIATE_TEST_SUITE_P(
    EveryLevel, HackingRewardTest,
    ::testing::Values(RewardCase{1, 7, 5, 25, "Вы взломали систему первого уровня, за что получили 5$"},
                      RewardCase{2, 9, 15, 50, "Вы взломали систему второго уровня, за что получили 15$"},
                      RewardCase{3, 11, 30, 100, "Вы взломали систему третьего уровня, за что получили 30$"},
                      RewardCase{4, 14, 50, 150, "Вы взломали систему четвертого уровня, за что получили 50$"},
                      RewardCase{5, 16, 75, 250, "Вы взломали систему пятого уровня, за что получили 75$"},
                      RewardCase{6, 16, 100, 0, "Вы взломали систему шестого уровня, за что получили 100$"}));

TEST_F(HackingAttackTest, TheLogOpensLineByLineFromADialledNumber) {
    begin(1);
    // The digits are drawn at the first step, not when the level is chosen, so queuing them after
    // begin is early enough. They appear in order as 8031725.
    random.queued = {8, 0, 3, 1, 7, 2, 5};
    EXPECT_EQ(shownLines(), std::vector<bool>(18, false));
    // One millisecond short of the first tick nothing may have happened; the next millisecond
    // brings step 1.
    advance(kSecond - 1);
    EXPECT_EQ(step(), 0);
    advance(1);
    EXPECT_EQ(f21("Label1").text(), "Набор номера 8031725 ...");
    EXPECT_EQ(random.ranges, std::vector<int>(7, 9));
    // Each pass checks before it advances, so the passes see steps 1, 2 and 3, and the last
    // advance leads into step 4.
    for (int shown = 1; shown <= 3; ++shown) {
        std::vector<bool> expected(18, false);
        std::fill(expected.begin(), expected.begin() + shown, true);
        EXPECT_EQ(shownLines(), expected) << "step " << shown;
        advance(kSecond);
    }
    // Step 4: the password prompt, and the script waits.
    EXPECT_EQ(step(), 4);
    EXPECT_TRUE(f21("Edit1").visible());
    EXPECT_TRUE(f21("Button1").visible());
    EXPECT_TRUE(game.reachable(f21(kGuess)));
    EXPECT_EQ(f21("Edit1").text(), "");
    // Half a minute of waiting must not move the script, since only the player can take it past
    // the prompt.
    advance(30 * kSecond);
    EXPECT_EQ(step(), 4);
    EXPECT_FALSE(f21("Label5").visible());
}

// Whatever the player types is wrong; the field is emptied and the script still waits.
TEST_F(HackingAttackTest, ATypedPasswordIsNeverRight) {
    begin(2);
    advance(4 * kSecond);
    // The ten ones are what the guesser itself produces from an empty field, yet submitted by hand
    // they are refused too.
    for (const char* typed : {"qwerty", "", "1111111111", "пароль"}) {
        SCOPED_TRACE(typed);
        dialogs.messages.clear();
        ASSERT_TRUE(game.type(f21("Edit1"), typed));
        press("Button1");
        EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Неправильный пароль"});
        EXPECT_EQ(f21("Edit1").text(), "");
        EXPECT_EQ(step(), 4);
        EXPECT_FALSE(running());
    }
    press(kGuess);
    // Once guessing has begun, neither a typed password nor a second guess can interfere with it.
    EXPECT_FALSE(f21("Button1").visible());
    EXPECT_FALSE(game.reachable(f21(kGuess)));
}

// The guesser types "1" a second after what the field holds, until it has ten characters.
TEST_F(HackingAttackTest, GuessingGoesOnFromAPartlyTypedField) {
    // seconds is how many ones the guesser adds: ten minus the characters already there, but at
    // least one.
    struct Case {
        const char* typed;
        int seconds;
    };
    // Length counts characters, not bytes: the three Cyrillic letters take 7 seconds and the nine
    // characters of the fourth case take 1. A text already longer than ten still gets a single one
    // before the guesser notices.
    for (const Case& c : {Case{"", 10}, Case{"12345", 5}, Case{"абв", 7}, Case{"пароль123", 1},
                          Case{"очень длинный пароль", 1}}) {
        SCOPED_TRACE(c.typed);
        begin(1);
        advance(4 * kSecond);
        ASSERT_TRUE(game.type(f21("Edit1"), c.typed));
        press(kGuess);
        // Stops one second early to show the guesser still at work; the second after that must
        // finish it.
        advance((c.seconds - 1) * kSecond);
        EXPECT_TRUE(f21("Timer3").enabled());
        EXPECT_FALSE(running());
        advance(kSecond);
        EXPECT_FALSE(f21("Timer3").enabled());
        EXPECT_TRUE(running());
        EXPECT_EQ(f21("Edit1").text(), c.typed + std::string(static_cast<std::size_t>(c.seconds), '1'));
        advance(kSecond);
        EXPECT_EQ(step(), 5);
        // Returns to Form19, where the next round's level command can be chosen.
        press(kDisconnect);
    }
}

// One port a millisecond, each listed and selected, up to the drawn one (or 1 when 0 is drawn).
TEST_F(HackingAttackTest, TheScanListsEveryPortUpToTheOpenOne) {
    struct Case {
        int drawn;
        int open;
    };
    for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{7, 7}, Case{4999, 4999}}) {
        SCOPED_TRACE(c.drawn);
        begin(2);
        throughPassword();
        // Drops the draws made for the dialled number, so the comparison below sees the scan's
        // draw alone.
        random.ranges.clear();
        random.queued = {c.drawn};
        press(kScan);
        EXPECT_EQ(random.ranges, std::vector<int>{5000});
        // The state keeps the number as drawn, 0 included, although the port that opens is then 1.
        EXPECT_EQ(s.invalidport, c.drawn);
        EXPECT_TRUE(f21("Label8").visible());
        EXPECT_TRUE(f21("ListBox1").visible());
        EXPECT_FALSE(game.reachable(f21(kScan)));
        // Looks closely at ports 1, 2 and 3, then jumps to the open port, which ends the loop;
        // 4999 ports would otherwise mean thousands of passes. When port 1 is the open one the
        // body is skipped.
        for (int ms = 1; ms < c.open; ms = ms < 3 ? ms + 1 : c.open) {
            // s.porty holds how many ports have been scanned, so the difference is the time left
            // until port ms.
            advance(ms - static_cast<int>(s.porty));
            ASSERT_EQ(f21("ListBox1").items().size(), static_cast<std::size_t>(ms));
            EXPECT_EQ(f21("ListBox1").items().back(), std::to_string(ms));
            EXPECT_EQ(f21("ListBox1").itemIndex(), ms - 1);
            EXPECT_TRUE(f21("Timer2").enabled());
            EXPECT_FALSE(running());
        }
        advance(c.open - static_cast<int>(s.porty));
        // A reference to the live list, so the size check after ten more milliseconds would notice
        // rows added once the scan is over.
        const std::vector<std::string>& rows = f21("ListBox1").items();
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(c.open));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            ASSERT_EQ(rows[i], std::to_string(i + 1));
        }
        EXPECT_EQ(f21("ListBox1").itemIndex(), c.open - 1);
        EXPECT_EQ(s.porty, c.open);
        EXPECT_FALSE(f21("Timer2").enabled());
        EXPECT_TRUE(running());
        advance(10);
        EXPECT_EQ(rows.size(), static_cast<std::size_t>(c.open));
        // Takes off the ten milliseconds already spent, so that exactly two seconds have passed
        // since the scan ended and the script is at step 9.
        advance(2 * kSecond - 10);
        EXPECT_EQ(step(), 9);
        EXPECT_EQ(f21("Label9").text(), "Найден незащищенный порт №" + std::to_string(c.open) + ". Получение доступа...");
        EXPECT_EQ(f21("Label10").text(), "Доступ к порту №" + std::to_string(c.open) + " получен...");
        press(kDisconnect);
    }
}

// Eighteen lines, one a second, naming the open port; the last pays the level 6 reward, then the script ends.
TEST_F(HackingAttackTest, TheTrojanIsWrittenLineByLine) {
    begin(6);
    throughPassword();
    random.queued = {42};
    press(kScan);
    advance(42 + 2 * kSecond);
    press(kMask);
    advance(2 * kSecond);
    press(kBetterMask);
    advance(3 * kSecond);
    ASSERT_EQ(step(), 14);
    EXPECT_TRUE(dialogs.messages.empty()) << "steps 7 to 14 pay a level 6 attack nothing";
    EXPECT_FALSE(game.reachable(f21(kCoverTracks))) << "covering the tracks is the level 5 way on";
    press(kTrojan);
    EXPECT_TRUE(f21("Label16").visible());
    EXPECT_TRUE(f21("ListBox2").visible());
    const std::vector<std::string> listing = kTrojanListing(42);
    // line is a count of rows, not an index, so begin() + line ends the expected prefix just after
    // the newest row.
    for (std::size_t line = 1; line <= listing.size(); ++line) {
        advance(kSecond);
        ASSERT_EQ(f21("ListBox2").items(), std::vector<std::string>(listing.begin(), listing.begin() + line));
        EXPECT_EQ(s.trojancreate, static_cast<int>(line));
        // Up to the seventeenth row nothing is paid and the script stays stopped; both change with
        // the last row.
        if (line < listing.size()) {
            EXPECT_TRUE(dialogs.messages.empty());
            EXPECT_FALSE(running());
        }
    }
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Вы взломали систему шестого уровня, за что получили 100$"});
    EXPECT_FALSE(f21("Timer4").enabled());
    EXPECT_TRUE(running());
    EXPECT_EQ(s.d, 100);
    EXPECT_EQ(s.o, 0);
    advance(kSecond);
    EXPECT_TRUE(f21("Label17").visible());
    advance(kSecond);
    EXPECT_TRUE(f21("Label18").visible());
    EXPECT_EQ(dialogs.messages.size(), 1u);
}

TEST_F(HackingAttackTest, DisconnectingMidScanStartsTheNextAttackAfresh) {
    // Amounts other than zero show that the main window's texts are refreshed on leaving and that
    // a broken-off attack pays nothing.
    s.d = 40;
    s.o = 9;
    begin(3);
    throughPassword();
    random.queued = {4000};
    press(kScan);
    // At a port a millisecond this stops the scan of 4000 ports after 1500, with Timer2 still
    // active.
    advance(1500);
    ASSERT_EQ(f21("ListBox1").items().size(), 1500u);
    press(kDisconnect);

    EXPECT_TRUE(game.window("Form19").visible());
    EXPECT_FALSE(game.window("Form21").visible());
    EXPECT_EQ(game.element("Form1.Label4").text(), "Деньги: 40$");
    EXPECT_EQ(game.element("Form1.Label3").text(), "Опыт: 9");
    EXPECT_TRUE(f21("ListBox1").items().empty());
    EXPECT_TRUE(f21("ListBox2").items().empty());
    // The script's counters return to zero; a leftover step or port count would make the next
    // attack start in the middle.
    for (GameInt value : {s.porty, s.processvzloma, s.invalidport, s.trojancreate, s.ozistlistbox}) {
        EXPECT_EQ(value, 0);
    }
    for (const char* timer : {"Timer1", "Timer2", "Timer3", "Timer4"}) {
        EXPECT_FALSE(f21(timer).enabled()) << timer;
    }
    EXPECT_EQ(shownLines(), std::vector<bool>(18, false));
    for (const char* hidden : {"Edit1", "Button1", "ListBox1", "ListBox2", "Image1", "Label19", "Image3", "Label21",
                               "Image7", "Label25"}) {
        EXPECT_FALSE(f21(hidden).visible()) << hidden;
    }
    EXPECT_TRUE(f21("Image6").visible());
    EXPECT_EQ(f21("Edit1").text(), "1111111111") << "the field keeps its text";

    // The next attack starts at step 1, and the kept text lets the guesser in at once.
    advance(5 * kSecond);
    // Five seconds after leaving, the interrupted scan has not gone on filling the list.
    EXPECT_TRUE(f21("ListBox1").items().empty());
    begin(2);
    advance(kSecond);
    EXPECT_EQ(step(), 1);
    EXPECT_TRUE(f21("Label1").visible());
    EXPECT_FALSE(f21("Image3").visible()) << "a level 2 attack offers no masking";
    advance(3 * kSecond);
    press(kGuess);
    // The kept field already holds ten ones, so the first tick adds an eleventh and lets the
    // script go on at once.
    advance(kSecond);
    EXPECT_EQ(f21("Edit1").text(), "11111111111");
    EXPECT_TRUE(running());
}

// A level 5 attack would wait at step 14 for a trojan it cannot make: covering the tracks takes it on.
TEST_F(HackingAttackTest, CoveringTheTracksCompletesALevel5Attack) {
    begin(5);
    throughPassword();
    random.queued = {3};
    press(kScan);
    advance(3 + 2 * kSecond);
    press(kMask);
    advance(2 * kSecond);
    EXPECT_FALSE(game.reachable(f21(kCoverTracks)));
    press(kBetterMask);
    advance(3 * kSecond);
    ASSERT_EQ(step(), 14);
    EXPECT_FALSE(f21("Image7").visible());
    EXPECT_TRUE(game.reachable(f21(kCoverTracks)));
    EXPECT_TRUE(dialogs.messages.empty());
    // Clicks the caption that goes with Image5, the picture the other tests press for the same
    // action.
    ASSERT_TRUE(game.click(f21("Label23")));
    EXPECT_FALSE(game.reachable(f21(kCoverTracks)));
    advance(kSecond);
    EXPECT_EQ(step(), 15);
    EXPECT_TRUE(f21("Label17").visible());
    // Label16 belongs to the trojan's way through step 14, so it stays hidden on this one.
    EXPECT_FALSE(f21("Label16").visible());
    advance(kSecond);
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Вы взломали систему пятого уровня, за что получили 75$"});
    EXPECT_EQ(s.d, 75);
    EXPECT_EQ(s.o, 250);
    expectOver();
}

TEST_F(HackingAttackTest, ARewardStopsAtTheLargestSum) {
    // Level 1 pays 5 and 25: the money has room for only 2 and stops at the limit, while the
    // experience is already there and must not wrap.
    s.d = GameInt::kMax - 2;
    s.o = GameInt::kMax;
    begin(1);
    throughPassword();
    EXPECT_EQ(s.d, GameInt::kMax);
    EXPECT_EQ(s.o, GameInt::kMax);
}

}  // namespace
}  // namespace zorb
