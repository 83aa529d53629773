#pragma once

// A whole game run without windows: a dialog stub that records what the game says, the game's own
// random generator, and shortcuts for the player's usual moves.

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/Game.h"
#include "engine/Platform.h"

namespace zorb::testing {

class RecordingDialogs : public Dialogs {
public:
    std::vector<std::string> messages;
    std::deque<std::optional<std::string>> answers;  // for input boxes, in order

    void message(const std::string& text) override { messages.push_back(text); }
    std::optional<std::string> input(const std::string&, const std::string&, const std::string&) override {
        if (answers.empty()) {
            return std::nullopt;
        }
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::optional<std::string> openFileName() override { return std::nullopt; }
    std::optional<std::string> saveFileName() override { return std::nullopt; }
    void openDocument(const std::string&) override {}
};

// The main button pictures as the game names them.
inline constexpr const char* kNormal = "Pictures/Buttons/mainbutton9.gif";
inline constexpr const char* kHover = "Pictures/Buttons/mainbutton10.gif";

inline constexpr std::int64_t kDay = 5000;   // Form1.Timer1
inline constexpr std::int64_t kMood = 4000;  // Form1.Timer2

class GameTest : public ::testing::Test {
protected:
    GameTest() { game.start(); }

    Element& el(std::string_view path) { return game.element(path); }
    Window& win(std::string_view name) { return game.window(name); }
    const std::string& text(std::string_view path) { return el(path).text(); }

    // The program as it is right after "Начать игру" with a name and no victory variant.
    void startNewGame(const std::string& name = "Вася") {
        ASSERT_TRUE(game.type(el("Form28.Edit1"), name));
        ASSERT_TRUE(game.click(el("Form28.Image1")));
        ASSERT_TRUE(win("Form1").visible());
        dialogs.messages.clear();
    }

    void advance(std::int64_t ms) { game.screens.runTimers(game.screens.now() + ms); }

    // Day ticks only: the mood timer is stopped first so that long runs cannot lose the game.
    void days(int count) {
        el("Form1.Timer2").disable();
        advance(count * kDay);
    }

    std::string lastMessage() const { return dialogs.messages.empty() ? "" : dialogs.messages.back(); }

    RecordingDialogs dialogs;
    LinearRandom random;
    Game game{dialogs, random};
    GameState& s = game.state;
};

}  // namespace zorb::testing
