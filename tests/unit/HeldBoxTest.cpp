#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "GameFixture.h"

namespace zorb {
namespace {

namespace fs = std::filesystem;
using testing::GameTest;

using testing::kLost;

// A game whose boxes can be held open: game time passes while a held box is open, as on the desktop, and
// every box is noted with the money `d` at the moment it opens (an input box and a file dialog when they
// return). Two timers the game leaves stopped at the start stand in for any timer's tick.
class HeldBoxTest : public GameTest {
protected:
    HeldBoxTest() : first(el("Form19.Timer1")), second(el("Form21.Timer3")) {
        dialogs.onHold = [this](std::int64_t ms) { advance(ms); };
        dialogs.onLine = [this](const std::string& line) { seen.emplace_back(line, s.d.value()); };
        game.onEnded = [this] { seen.emplace_back("ended", s.d.value()); };
        game.setBrowser(&browser);
    }

    void SetUp() override { startNewGame(); }

    void holdNext(std::int64_t ms) { dialogs.holds.push_back({ms}); }

    // `timer` runs `tick` once, `ms` from now, and then stops.
    void once(Element& timer, std::function<void()> tick, int ms = 1000) {
        timer.setInterval(ms);
        timer.onTimer = [&timer, tick = std::move(tick)] {
            timer.disable();
            tick();
        };
        timer.enable();
    }

    // The lines seen, without the money.
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        for (const auto& [line, money] : seen) {
            out.push_back(line);
        }
        return out;
    }

    // Mood 0 with the countdown one tick short of the loss: the next countdown tick, a second from now, loses.
    void aSecondFromLosing() {
        s.l = 0;
        s.l1 = 28;
        el("Form1.Timer4").enable();
        advance(1000);
        ASSERT_EQ(s.l1, 29);
        seen.clear();
    }

    Element& first;
    Element& second;
    RecordingBrowser browser;
    std::vector<std::pair<std::string, std::int64_t>> seen;
};

// The tick's messages wait until its steps are done, and come in the order the tick gave them.
TEST_F(HeldBoxTest, ATicksMessagesComeAfterItsSteps) {
    once(first, [this] {
        game.message("раз");
        s.d = 1;
        game.message("два");
        s.d = 2;
    });
    advance(1000);
    const std::vector<std::pair<std::string, std::int64_t>> expected{{"message: раз", 2}, {"message: два", 2}};
    EXPECT_EQ(seen, expected);
}

// A day with the victory and a finished project: both messages wait until the whole day is done, the
// calendar included, and come in the day's order; the first, held open, sees the next day pass before the
// second shows.
TEST_F(HeldBoxTest, ADaysMessagesComeOnceTheDayIsDone) {
    s.variantofvictory = 2;
    s.ytuyg = 0;
    el("Form15.Label10").show();
    s.procentraz = 95;
    s.opisraz = 10;
    std::vector<std::string> shown;
    dialogs.onLine = [this, &shown](const std::string& line) {
        shown.push_back(line + " | " + text("Form1.Label5") + " | " + std::to_string(s.onpeut.value()));
    };
    holdNext(5000);
    days(1);
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "message: Поздравляю, вы победили!!! Игра продолжится, пока вы сами не захотите выйти "
                         "| День: 1 | 1",
                         "message: Вы разработали проект. Теперь вы можете продать его в интернете | День: 2 | 1"}));
}

// An input box the tick needs answered opens where the tick asks it, after the tick's messages so far; the
// messages after it wait for the tick's end again.
TEST_F(HeldBoxTest, AnInputBoxInATickShowsTheMessagesBeforeIt) {
    dialogs.answers.push_back({"7"});
    once(first, [this] {
        game.message("раз");
        s.d = 1;
        s.d = std::stoi(game.dialogs.input("Вопрос", "Сколько?", "").value_or("0"));
        game.message("два");
        s.d = 8;
    });
    advance(1000);
    const std::vector<std::pair<std::string, std::int64_t>> expected{
        {"message: раз", 1}, {"input: Вопрос | Сколько? |  -> 7", 1}, {"message: два", 8}};
    EXPECT_EQ(seen, expected);
}

// A tick that fires while another tick's message is held open holds its own messages until its own steps are
// done and shows them on top, before the first tick's next message.
TEST_F(HeldBoxTest, ATickInsideAHeldBoxHoldsItsOwn) {
    once(first, [this] {
        game.message("первый: раз");
        game.message("первый: два");
        s.d = 10;
    });
    advance(500);
    once(second, [this] {
        game.message("второй: раз");
        s.d += 5;
        game.message("второй: два");
    });
    holdNext(2000);
    advance(500);
    const std::vector<std::pair<std::string, std::int64_t>> expected{
        {"message: первый: раз", 10}, {"message: второй: раз", 15}, {"message: второй: два", 15},
        {"message: первый: два", 15}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(game.screens.now(), 3000);
}

// While any box is open, one of a tick or of a click, no window answers the player; once it is closed they do.
TEST_F(HeldBoxTest, NothingAnswersThePlayerWhileABoxIsOpen) {
    for (const char* shown : {"Form15", "Form27", "Form27.Panel1", "Form28", "Form1.Edit1", "Form1.Button1"}) {
        if (std::string(shown).find('.') == std::string::npos) {
            win(shown).show();
        } else {
            el(shown).show();
        }
    }
    auto everything = [this] {
        return std::vector<bool>{game.click(el("Form1.Label58")),
                                 game.hover(el("Form1.Image1")),
                                 game.hover(win("Form1")),
                                 game.type(el("Form1.Edit1"), "Gold runs deep.."),
                                 game.select(el("Form15.ListBox3"), 0),
                                 game.pick(el("Form27.ComboBox1"), "Narod"),
                                 game.chooseMenu(el("Form1.N17")),
                                 game.closeByPlayer(win("Form28"))};
    };
    std::vector<std::vector<bool>> whileOpen;
    dialogs.onHold = [this, &everything, &whileOpen](std::int64_t ms) {
        whileOpen.push_back(everything());
        advance(ms);
    };

    once(first, [this] { game.message("раз"); });
    holdNext(100);
    advance(1000);
    EXPECT_EQ(text("Form1.Edit1"), "Здесь можете ввести коды") << "nothing was typed while the box was open";
    ASSERT_TRUE(game.type(el("Form1.Edit1"), "We own the moon"));
    holdNext(100);
    ASSERT_TRUE(game.click(el("Form1.Button1")));
    const std::vector<bool> refused(8, false);
    EXPECT_EQ(whileOpen, (std::vector<std::vector<bool>>{refused, refused}));
    EXPECT_TRUE(win("Form28").visible());

    el("Form1.Button1").show();
    EXPECT_EQ(everything(), std::vector<bool>(8, true));
}

// The loss said while another box is open ends the program there: the messages still waiting behind that box
// are never shown.
TEST_F(HeldBoxTest, TheLossInsideAHeldBoxIsTheLastThingShown) {
    aSecondFromLosing();
    once(
        first,
        [this] {
            game.message("раз");
            game.message("два");
        },
        500);
    holdNext(5000);
    advance(1000);
    EXPECT_EQ(lines(), (std::vector<std::string>{"message: раз", "message: " + std::string(kLost), "ended"}));
    EXPECT_TRUE(game.ended());
}

// Held open itself, the loss lets no timer fire: the program has ended before the message shows.
TEST_F(HeldBoxTest, TheLossHeldOpenRunsNothingMore) {
    aSecondFromLosing();
    bool ran = false;
    once(second, [&ran] { ran = true; }, 3000);
    holdNext(20000);
    advance(1000);
    EXPECT_EQ(lines(), (std::vector<std::string>{"message: " + std::string(kLost), "ended"}));
    EXPECT_FALSE(ran);
    EXPECT_EQ(s.day, 0) << "no day passed while the loss was open";
    EXPECT_EQ(s.l1, 30);
}

// A box that was open when the program ended comes back cancelled, and nothing asked after the end opens: a
// save dialog held past the loss writes no file, a founding whose name box was held open says nothing more.
TEST_F(HeldBoxTest, ABoxOpenAtTheEndComesBackCancelled) {
    const fs::path folder = fs::temp_directory_path() / ("zorbatik-held-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string chosen = (folder / "late").string();

    aSecondFromLosing();
    dialogs.files.push_back({chosen});
    holdNext(3000);
    ASSERT_TRUE(game.chooseMenu(el("Form1.N2")));
    EXPECT_TRUE(game.ended());
    EXPECT_FALSE(fs::exists(chosen + ".velmorazorb"));
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{kLost});

    EXPECT_FALSE(game.dialogs.input("Вопрос", "Сколько?", "").has_value());
    EXPECT_FALSE(game.dialogs.saveFileName().has_value());
    game.message("после конца");
    game.dialogs.openDocument("readme.txt");
    game.browser().navigate("www.zorbatik.example");
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{kLost});
    EXPECT_TRUE(dialogs.documents.empty());
    EXPECT_TRUE(browser.orders.empty());
    fs::remove_all(folder);
}

TEST_F(HeldBoxTest, AFoundingHeldPastTheLossSaysNothingMore) {
    ASSERT_TRUE(game.click(el("Form1.Image9")));
    s.d = 5000;
    s.o = 2500;
    aSecondFromLosing();
    dialogs.answers.push_back({"Ларёк"});
    holdNext(3000);
    ASSERT_TRUE(game.click(el("Form24.Label11")));
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{kLost});
    EXPECT_EQ(s.nameofcompany, "") << "the name typed after the end counts for nothing";
}

}  // namespace
}  // namespace zorb
