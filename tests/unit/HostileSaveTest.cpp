// Saved games that hold a value no game of its own reaches: loading takes it as it is, and the rule that uses
// it later takes the nearest value it can use, with the game going on. Each file holds only the few keys of
// its case; the tests play the move that uses them.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "engine/Cp1251.h"

namespace zorb {
namespace {

namespace fs = std::filesystem;

using testing::kMin;
using testing::kMax;
using testing::kSecond;
using testing::kDay;

using testing::kFinished;
using testing::kLost;

// A game started with a name that has loaded, from the main screen's menu, a file of the given lines: the
// lines go under "[Значения]" until a line names another section. Every draw is 0: no connection fails, no
// pest is caught, the reels show 1-1-1 and a development pays off.
class Loaded {
  public:
    Loaded(const fs::path& folder, const std::vector<std::string>& lines) {
        game.start();
        EXPECT_TRUE(game.type(game.element("Form28.Edit1"), "Вася"));
        EXPECT_TRUE(game.click(game.element("Form28.Image1")));
        std::string text = "[Значения]\r\n";
        for (const std::string& line : lines) {
            text += line + "\r\n";
        }
        const fs::path file = folder / "hostile.velmorazorb";
        std::ofstream(file, std::ios::binary) << cp1251::encode(text).value();
        dialogs.files.push_back({file.string()});
        EXPECT_TRUE(game.chooseMenu(game.element("Form1.N3")));
        EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front();
    }

    Element& el(std::string_view path) { return game.element(path); }
    void advance(std::int64_t ms) { game.screens.runTimers(game.screens.now() + ms); }
    void click(std::string_view path) { ASSERT_TRUE(game.click(el(path))) << path; }
    bool said(const std::string& text) const {
        return std::find(dialogs.messages.begin(), dialogs.messages.end(), text) != dialogs.messages.end();
    }

    RecordingDialogs dialogs;
    testing::QueuedRandom random{testing::QueuedRandom::WhenEmpty::Zero};
    Game game{dialogs, random};
    GameState& s = game.state;
};

class HostileSaveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');  // the cases of a table
        folder_ = fs::temp_directory_path() / ("zorbatik-hostile-" + std::to_string(::getpid()) + "-" + name);
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path folder_;
};

std::string line(const char* key, std::int64_t value) {
    return std::string(key) + "=" + std::to_string(value);
}

// ---------------------------------------------------------------------------------------------------------
// The count of companies is where the next name goes

TEST_F(HostileSaveTest, FoundingTakesACountBelowZeroForNoCompanyAndAFullListForFull) {
    struct Case {
        std::int64_t kolizfirm;
        std::int64_t after;  // the count after a founding; the loaded count again when it is refused
        bool founded;
    };
    for (const Case& c : {Case{-1, 1, true}, Case{kMin, 1, true}, Case{-1000000, 1, true}, Case{0, 1, true},
                          Case{49, 50, true}, Case{50, 50, false}, Case{kMax, kMax, false}}) {
        SCOPED_TRACE("kolizfirm " + std::to_string(c.kolizfirm));
        Loaded g(folder_, {line("kolizfirm", c.kolizfirm), "d=5000", "o=2500"});
        g.click("Form1.Image9");
        g.dialogs.answers.push_back({"Ларёк"});
        g.click("Form24.Image9");
        EXPECT_EQ(g.s.kolizfirm, c.after);
        if (c.founded) {
            EXPECT_EQ(g.dialogs.messages, std::vector<std::string>{"Вы удачно основали киоск Ларёк"});
            EXPECT_EQ(g.s.companys[c.after], "Ларёк");
            EXPECT_EQ(g.s.d, 0);
            EXPECT_TRUE(g.el("Form1.Image7").enabled()) << "the company screens open";
        } else {
            EXPECT_EQ(g.dialogs.messages,
                      std::vector<std::string>{"Вы уже основали 50 компаний: больше основать нельзя"});
            EXPECT_EQ(g.s.d, 5000);
        }
        if (c.founded) {
            // The statistics screen lists the names there are.
            g.click("Form24.Image18");
            g.click("Form1.Image7");
            EXPECT_EQ(static_cast<std::int64_t>(g.el("Form26.ListBox1").items().size()), c.after);
            EXPECT_EQ(g.el("Form26.ListBox1").items().back(), "Ларёк");
        }
    }
}

// ---------------------------------------------------------------------------------------------------------
// The development screen's lines, which the file places, move up at a start and down at the finish

TEST_F(HostileSaveTest, ProjectLinesMoveAsFarAsTheRangeAllows) {
    struct Case {
        std::int64_t top;
        std::int64_t started;  // while the project runs
        std::int64_t finished;
    };
    for (const Case& c : {Case{kMin, kMin, kMin + 8}, Case{kMin + 3, kMin, kMin + 8},
                          Case{kMax, kMax - 8, kMax}, Case{-1, -9, -1}, Case{100, 92, 100}}) {
        SCOPED_TRACE("top " + std::to_string(c.top));
        Loaded g(folder_, {line("form15.label7.top", c.top), line("form15.label8.top", c.top),
                           line("form15.label9.top", c.top), "o=100", "obuzprog 2=1"});
        g.click("Form1.Image6");
        ASSERT_TRUE(g.game.select(g.el("Form15.ListBox3"), 0));  // three days
        g.click("Form15.Label6");
        for (const char* label : {"Form15.Label7", "Form15.Label8", "Form15.Label9"}) {
            EXPECT_EQ(g.el(label).rect().top, c.started) << label;
        }
        g.click("Form15.Label5");
        g.el("Form1.Timer2").disable();
        g.advance(4 * kDay);
        EXPECT_TRUE(g.said(kFinished));
        for (const char* label : {"Form15.Label7", "Form15.Label8", "Form15.Label9"}) {
            EXPECT_EQ(g.el(label).rect().top, c.finished) << label;
        }
    }
}

// ---------------------------------------------------------------------------------------------------------
// Counts that a connection, a scan, a development, a pull or the countdown at mood 0 goes on from: one below
// 0 starts from 0, a scan stops at the last port there is, a pull starts afresh from a count no pull reaches,
// and what runs comes to its end in the time a game of its own takes

struct CountCase {
    std::string name;
    std::vector<std::string> lines;
    std::function<void(Loaded&)> play;
    std::function<void(Loaded&)> expect;
};

void PrintTo(const CountCase& c, std::ostream* os) {
    *os << c.name;
}

class HostileCountTest : public HostileSaveTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(HostileCountTest, WhatRunsComesToItsEnd) {
    const CountCase& c = GetParam();
    Loaded g(folder_, c.lines);
    c.play(g);
    c.expect(g);
    EXPECT_FALSE(g.game.ended() && !g.said(kLost));
}

// A project chosen and started on the development screen, then the days of the main screen.
void startCalculator(Loaded& g) {
    g.s.o = 100;
    g.s.obuzprog[2] = 1;  // QuickBasic, the first language
    g.click("Form1.Image6");
    ASSERT_TRUE(g.game.select(g.el("Form15.ListBox3"), 0));
    g.click("Form15.Label6");
    g.click("Form15.Label5");
    g.el("Form1.Timer2").disable();
    g.advance(3 * kDay);
    EXPECT_FALSE(g.said(kFinished)) << "33% a day finish on the fourth day";
    g.advance(kDay);
}

void expectProjectFinished(Loaded& g) {
    EXPECT_TRUE(g.said(kFinished));
    EXPECT_EQ(g.s.procentraz, 0);
    EXPECT_EQ(g.s.onpeut, 1);
}

// A company development of the cheapest kind, twenty ticks of its timer.
void developSystemProgram(Loaded& g) {
    g.el("Form1.Image16").enable();
    g.el("Form1.Label8").enable();
    g.s.d = 1000;
    g.click("Form1.Image16");
    g.click("Form31.Image7");
    g.random.queued.push_back(9);  // the draw at the end: a success
    g.advance(19 * 5 * kSecond);
    EXPECT_TRUE(g.el("Form31.Timer1").enabled()) << "twenty ticks make it";
    g.advance(5 * kSecond);
}

void expectDevelopmentPaid(Loaded& g) {
    EXPECT_TRUE(g.said("Ваша разработка принесла вам 600 $"));
    EXPECT_FALSE(g.el("Form31.Timer1").enabled());
    EXPECT_TRUE(g.el("Form31.Image7").enabled());
}

void connect(Loaded& g) {
    g.el("Form1.Image3").enable();
    g.el("Form1.Label33").enable();
    g.click("Form1.Image3");
    g.click("Form10.Image3");
    g.advance(5 * kSecond);
    EXPECT_EQ(g.s.proverkapodkl, 0) << "online at the sixth second";
    g.advance(kSecond);
}

void expectOnline(Loaded& g) {
    EXPECT_EQ(g.s.proverkapodkl, 1);
    EXPECT_EQ(g.el("Form10.Label10").text(), "Подключено. 29.2 Кбит/сек");
    EXPECT_FALSE(g.el("Form10.Timer1").enabled());
}

// The scanner or the trojan writer running in the background, as the file has them.
void waitSeconds(Loaded& g, std::int64_t seconds) {
    g.el("Form1.Timer2").disable();
    g.advance(seconds * kSecond);
}

void expectScanOver(Loaded& g, std::size_t ports) {
    EXPECT_FALSE(g.el("Form21.Timer2").enabled());
    EXPECT_TRUE(g.el("Form21.Timer1").enabled()) << "the script goes on";
    EXPECT_EQ(g.el("Form21.ListBox1").items().size(), ports);
    EXPECT_EQ(g.el("Form21.ListBox1").items().front(), "1");
}

// A pull of the slot machine with chips from the file.
void pull(Loaded& g) {
    g.click("Form1.Image11");
    g.click("Form30.Image3");
    ASSERT_TRUE(g.game.chooseMenu(g.el("Form30.N14")));
    g.advance(5 * kSecond);
}

void expectPaid(Loaded& g) {
    EXPECT_TRUE(g.said("Поздравляю, вы выиграли 200$"));
    EXPECT_EQ(g.s.timerinteger, 0);
    EXPECT_FALSE(g.el("Form30.Timer1").enabled());
    EXPECT_FALSE(g.el("Form30.Timer2").enabled());
}

// The countdown at mood 0 that the file leaves running.
void countdown(Loaded& g, std::int64_t seconds) {
    g.el("Form1.Timer1").disable();
    g.advance(seconds * kSecond - 1);
    EXPECT_FALSE(g.game.ended());
    g.advance(1);
}

void expectLost(Loaded& g) {
    EXPECT_TRUE(g.said(kLost));
    EXPECT_TRUE(g.game.ended());
}

std::vector<CountCase> countCases() {
    std::vector<CountCase> cases;
    for (std::int64_t value : {std::int64_t{-1}, kMin, std::int64_t{0}}) {
        const std::string v = std::to_string(value);
        cases.push_back(
            {"procentraz" + v, {line("procentraz", value)}, startCalculator, expectProjectFinished});
        cases.push_back(
            {"gotovnost" + v, {line("gotovnost", value)}, developSystemProgram, expectDevelopmentPaid});
        cases.push_back({"podkl" + v, {line("podkl", value)}, connect, expectOnline});
        cases.push_back({"trojancreate" + v,
                         {line("trojancreate", value), "form21.timer4.enabled=1"},
                         [](Loaded& g) { waitSeconds(g, 18); },
                         [](Loaded& g) {
                             EXPECT_FALSE(g.el("Form21.Timer4").enabled());
                             EXPECT_EQ(g.el("Form21.ListBox2").items().size(), 18u);
                         }});
    }
    // The scan counts from port 0 and stops at the open port, at the latest at the last port there is.
    cases.push_back({"portyBelowZero",
                     {line("porty", kMin), "invalidport=3", "form21.timer2.enabled=1"},
                     [](Loaded& g) { waitSeconds(g, 1); },
                     [](Loaded& g) { expectScanOver(g, 3); }});
    for (std::int64_t open : {kMax, std::int64_t{1000000}, std::int64_t{5000}}) {
        cases.push_back({"invalidport" + std::to_string(open),
                         {line("invalidport", open), "form21.timer2.enabled=1"},
                         [](Loaded& g) { waitSeconds(g, 6); },
                         [](Loaded& g) { expectScanOver(g, 4999); }});
    }
    cases.push_back({"invalidport4999",
                     {"invalidport=4999", "form21.timer2.enabled=1"},
                     [](Loaded& g) { waitSeconds(g, 6); },
                     [](Loaded& g) { expectScanOver(g, 4999); }});
    // A pull starts afresh from a count no pull reaches.
    for (std::int64_t value : {kMin, std::int64_t{-1}, std::int64_t{0}, std::int64_t{5}, kMax}) {
        cases.push_back({"timerinteger" + std::to_string(value),
                         {line("timerinteger", value), "fishki=10"},
                         pull,
                         expectPaid});
    }
    // The seconds at mood 0: the game is lost at the 30th, or at once past it.
    struct Countdown {
        std::int64_t l1;
        std::int64_t seconds;
    };
    for (const Countdown& c : {Countdown{kMin, 30}, Countdown{-1, 30}, Countdown{0, 30}, Countdown{29, 1},
                               Countdown{31, 1}, Countdown{kMax, 1}}) {
        cases.push_back({"l1" + std::to_string(c.l1),
                         {line("l1", c.l1), "l=0", "form1.timer4.enabled=1"},
                         [c](Loaded& g) { countdown(g, c.seconds); },
                         expectLost});
    }
    return cases;
}

std::string caseName(const ::testing::TestParamInfo<CountCase>& info) {
    std::string name = info.param.name;
    for (char& ch : name) {
        if (ch == '-') {
            ch = 'm';
        }
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Counts, HostileCountTest, ::testing::ValuesIn(countCases()), caseName);

// ---------------------------------------------------------------------------------------------------------
// The casino's view: "Назад" leaves the nearest one, so the casino can always be left

TEST_F(HostileSaveTest, TheCasinoCanBeLeftWhateverViewTheFileNames) {
    struct Case {
        std::int64_t view;
        int clicks;  // "Назад" until the main screen is back
    };
    for (const Case& c : {Case{kMin, 1}, Case{-1, 1}, Case{0, 1}, Case{2, 2}, Case{3, 2}, Case{kMax, 2}}) {
        SCOPED_TRACE("proverkacasino " + std::to_string(c.view));
        Loaded g(folder_, {line("proverkacasino", c.view), "fishki=7", "d=100"});
        g.click("Form1.Image11");
        for (int i = 1; i < c.clicks; ++i) {
            g.click("Form30.Image7");
            EXPECT_TRUE(g.game.window("Form30").visible());
            EXPECT_EQ(g.s.proverkacasino, 0);
        }
        g.click("Form30.Image7");
        EXPECT_TRUE(g.game.window("Form1").visible());
        EXPECT_FALSE(g.game.window("Form30").visible());
        EXPECT_EQ(g.s.d, 107) << "the chips are changed back";
        EXPECT_EQ(g.s.fishki, 0);
    }
}

}  // namespace
}  // namespace zorb
