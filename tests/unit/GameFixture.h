#pragma once

// A whole game run without windows: dialogs that record what the game says (input boxes and file dialogs
// are cancelled unless answers are queued), the game's own random generator, and shortcuts for the player's
// usual moves.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/Game.h"
#include "engine/Platform.h"
#include "engine/RecordingDialogs.h"

namespace zorb::testing {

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
