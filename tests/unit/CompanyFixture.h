#pragma once

// A whole game for the company screens: as the usual game fixture, but with a random source whose draws the
// test can force one by one, and the moves that lead to the company screens.

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "core/Game.h"
#include "engine/Platform.h"
#include "engine/RecordingDialogs.h"
#include "GameFixture.h"

namespace zorb::testing {

inline constexpr const char* kNormalPicture = "Pictures/Buttons/mainbutton9.gif";
inline constexpr const char* kHoverPicture = "Pictures/Buttons/mainbutton10.gif";

class CompanyTest : public ::testing::Test {
protected:
    static constexpr std::int64_t kTick = 5000;  // the day, the economy and the developments alike

    CompanyTest() { game.start(); }

    Element& el(std::string_view path) { return game.element(path); }
    Window& win(std::string_view name) { return game.window(name); }
    const std::string& text(std::string_view path) { return el(path).text(); }

    // Right after "Начать игру", with the mood timer stopped so that long runs cannot lose the game.
    void startNewGame() {
        ASSERT_TRUE(game.type(el("Form28.Edit1"), "Делец"));
        ASSERT_TRUE(game.click(el("Form28.Image1")));
        ASSERT_TRUE(win("Form1").visible());
        el("Form1.Timer2").disable();
        dialogs.messages.clear();
    }

    void advance(std::int64_t ms) { game.screens.runTimers(game.screens.now() + ms); }

    // Opens a screen from the main screen by its button's picture there.
    void openFromMain(const std::string& image, std::string_view screen) {
        ASSERT_TRUE(game.click(el("Form1." + image)));
        ASSERT_TRUE(win(screen).visible());
    }

    // From the main screen, founds `count` kiosks named by `name` with the money and experience they need, and
    // comes back; a kiosk opens the hiring of sellers.
    void foundKiosks(int count, const std::string& name = "Ларёк") {
        openFromMain("Image9", "Form24");
        for (int i = 0; i < count; ++i) {
            s.d = 5000;
            s.o = 2500;
            dialogs.answers.push_back({name});
            ASSERT_TRUE(game.click(el("Form24.Image9")));
        }
        ASSERT_TRUE(game.click(el("Form24.Image18")));
        dialogs.messages.clear();
        dialogs.inputs.clear();
    }

    // From the main screen, hires `count` sellers with the money they need, and comes back.
    void hireSellers(int count) {
        openFromMain("Image8", "Form25");
        for (int i = 0; i < count; ++i) {
            s.d = 40;
            ASSERT_TRUE(game.click(el("Form25.Image3")));
        }
        ASSERT_TRUE(game.click(el("Form25.Image1")));
    }

    // Opens the statistics screen (which counts the workers) and comes back.
    void countWorkers() {
        openFromMain("Image7", "Form26");
        ASSERT_TRUE(game.click(el("Form26.Image1")));
    }

    std::string lastMessage() const { return dialogs.messages.empty() ? "" : dialogs.messages.back(); }

    RecordingDialogs dialogs;
    testing::QueuedRandom random;
    Game game{dialogs, random};
    GameState& s = game.state;
};

}  // namespace zorb::testing
