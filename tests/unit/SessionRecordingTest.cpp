#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "core/Game.h"
#include "core/SessionRecording.h"
#include "engine/RecordingDialogs.h"
#include "runner/ScriptRunner.h"
#include "state/GameState.h"

namespace zorb {
namespace {

// A session played on a desktop of its own making: its boxes stand open as long as the test says, with the
// timers firing meanwhile, and its random source is the game's own generator with another seed than the
// runner's. What it records must play in the runner to the same game, variable by variable.
class RecordedPlay : public ::testing::Test {
protected:
    RecordedPlay() : recording_(script_, desktop_, random_), game_(recording_.dialogs(), recording_.random()) {
        random_.seed(12345);
        desktop_.onHold = [this](std::int64_t ms) { game_.screens.runTimers(game_.screens.now() + ms); };
        game_.onEnded = [this] { recording_.finish(); };
        game_.start();
        recording_.start(game_, "# a test session");
    }

    Element& element(const char* path) { return game_.element(path); }
    void wait(std::int64_t ms) { game_.screens.runTimers(game_.screens.now() + ms); }
    void holdNextBox(std::int64_t ms) { desktop_.holds.push_back({ms}); }

    void startPlaying(const std::string& name) {
        game_.type(element("Form28.Edit1"), name);
        game_.click(element("Form28.Image1"));
        ASSERT_TRUE(game_.window("Form1").visible());
    }

    // The recorded script, followed by an expectation of every variable the recorded game has now.
    std::string scriptExpectingThisGame() {
        std::string script = script_.str();
        for (const VariableInfo& info : gameVariables()) {
            for (int i = info.last == 0 ? 0 : 1; i <= info.last; ++i) {
                VariableRef value(game_.state, info, i);
                const std::string name = info.last == 0 ? std::string(info.name)
                                                        : std::string(info.name) + "[" + std::to_string(i) + "]";
                const std::string shown = value.isText() ? RecordingDialogs::oneLine(value.asText())
                                                         : std::to_string(value.asInt());
                script += "expect " + name + " " + SessionRecording::quoted(shown) + "\n";
            }
        }
        return script;
    }

    // The runner's transcript of the recorded script; the replay must end with every expectation held.
    std::string replayed() {
        std::istringstream script(scriptExpectingThisGame());
        std::ostringstream transcript;
        ScriptRunner runner(transcript);
        EXPECT_EQ(runner.run(script), ScriptRunner::kPassed) << transcript.str() << "\n--- the script:\n"
                                                             << script_.str();
        return transcript.str();
    }

    std::ostringstream script_;
    RecordingDialogs desktop_;
    LinearRandom random_;
    SessionRecording recording_;
    Game game_;
};

TEST_F(RecordedPlay, ALostGameReplaysToItsEnd) {
    startPlaying("Унылый");
    holdNextBox(2500);  // "Вы проиграли", read for a while: the program ends once it is closed
    wait(500 * 1000);
    ASSERT_TRUE(game_.ended());
    const std::string transcript = replayed();
    EXPECT_NE(transcript.find("message: Вы проиграли\nended\n"), std::string::npos) << transcript;
}

TEST_F(RecordedPlay, TheExitQuestionEndsTheRecording) {
    startPlaying("Вася");
    wait(7200);
    game_.chooseMenu(element("Form1.N4"));
    wait(300);
    game_.click(element("Form28.Label13"));  // "ДА"
    ASSERT_TRUE(game_.ended());
    EXPECT_TRUE(script_.str().ends_with("wait 300\nclick Form28.Label13\n")) << script_.str();
    EXPECT_NE(replayed().find("ended"), std::string::npos);
}

TEST_F(RecordedPlay, TheCloseBoxIsNoted) {
    wait(1500);
    game_.closeByPlayer(game_.window("Form28"));
    ASSERT_TRUE(game_.ended());
    EXPECT_TRUE(script_.str().ends_with("wait 1500\n# Form28 closed with its close box\n")) << script_.str();
}

// Quotes and backslashes in what the player types go into the script as the runner reads them back.
TEST_F(RecordedPlay, TypedTextIsQuoted) {
    startPlaying("Ва\"ся\\ \\n");
    replayed();
    EXPECT_NE(script_.str().find("type Form28.Edit1 \"Ва\\\"ся\\\\ \\\\n\"\n"), std::string::npos) << script_.str();
}

// The experience reached, then a message held open for two days and more, during which the day tick announces
// the victory, read for a while: both boxes keep their holds in the order they opened, and the days they held
// are the same in the replay.
TEST_F(RecordedPlay, BoxesOpenedWhileABoxIsOpenKeepTheirOrder) {
    game_.type(element("Form28.Edit1"), "Победитель");
    game_.click(element("Form28.Button3"));  // experience
    game_.type(element("Form28.Edit2"), "50000");
    game_.click(element("Form28.Image4"));
    game_.click(element("Form28.Image1"));
    wait(1000);
    game_.click(element("Form1.Label58"));
    game_.type(element("Form1.Edit1"), "Stone 7:Keeper in Vast Plain");
    holdNextBox(100);
    game_.click(element("Form1.Button1"));
    game_.click(element("Form1.Label58"));
    game_.type(element("Form1.Edit1"), "Gold runs deep..");
    holdNextBox(12000);
    holdNextBox(2200);
    game_.click(element("Form1.Button1"));
    EXPECT_EQ(game_.state.pobeda, 1);
    EXPECT_NE(script_.str().find("hold 12000\nhold 2200\nclick Form1.Button1\n"), std::string::npos)
        << script_.str();
    replayed();
}

// The pointer: a move that changes something is kept, the same move again changes nothing and is left out.
TEST_F(RecordedPlay, OnlyPointerMovesThatChangeSomethingAreKept) {
    startPlaying("Вася");
    game_.hover(element("Form1.Label31"));
    wait(100);
    game_.hover(element("Form1.Label31"));
    wait(100);
    game_.hover(game_.window("Form1"));
    const std::string script = script_.str();
    EXPECT_NE(script.find("hover Form1.Label31\nwait 200\nhover Form1\n"), std::string::npos) << script;
    replayed();
}

// Draws are written as they are drawn; dialogs answered on the desktop are answered the same in the replay.
TEST_F(RecordedPlay, DrawsAndAnswersReplay) {
    startPlaying("Игрок");
    game_.click(element("Form1.Label22"));  // the casino
    desktop_.answers.push_back({std::string("200")});
    holdNextBox(700);
    game_.click(element("Form30.Image4"));
    game_.click(element("Form30.Label2"));
    desktop_.answers.push_back({std::string("25")});
    game_.chooseMenu(element("Form30.N5"));
    game_.chooseMenu(element("Form30.N12"));
    wait(4000);
    game_.click(element("Form30.Label6"));  // back to the lobby
    desktop_.answers.push_back({std::nullopt});
    game_.click(element("Form30.Image4"));
    const std::string script = script_.str();
    EXPECT_NE(script.find("hold 700\nanswer \"200\"\nclick Form30.Image4\n"), std::string::npos) << script;
    EXPECT_NE(script.find("\nrandom "), std::string::npos) << script;
    EXPECT_NE(script.find("\ncancel\n"), std::string::npos) << script;
    EXPECT_TRUE(script.ends_with("click Form30.Image4\n")) << script;
    replayed();
}

}  // namespace
}  // namespace zorb
