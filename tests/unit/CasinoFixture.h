#pragma once

// A new game standing in the casino's lobby, with the random draws a test queues and the answers it gives
// to the input boxes.

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "core/Game.h"
#include "engine/Platform.h"
#include "engine/RecordingDialogs.h"
#include "GameFixture.h"

namespace zorb::testing {

inline constexpr const char* kRouletteChips = "У вас фишек на сумму: ";
inline constexpr const char* kSlotChips = "У вас фишек(монеток) на сумму: ";
inline constexpr const char* kNoChips = "Вы не можете играть в казино без денег/фишек";

class CasinoTest : public ::testing::Test {
protected:
    CasinoTest() { game.start(); }

    void SetUp() override {
        ASSERT_TRUE(game.type(el("Form28.Edit1"), "Вася"));
        ASSERT_TRUE(game.click(el("Form28.Image1")));
        ASSERT_TRUE(game.click(el("Form1.Image11")));
        ASSERT_TRUE(game.window("Form30").visible());
        dialogs.messages.clear();
    }

    Element& el(std::string_view path) { return game.element(path); }
    Element& f30(const std::string& name) { return el("Form30." + name); }
    const std::string& text(const std::string& name) { return f30(name).text(); }

    void advance(std::int64_t ms) { game.screens.runTimers(game.screens.now() + ms); }

    // The next input boxes get these answers, in order; nothing queued cancels.
    void answer(std::initializer_list<const char*> texts) {
        for (const char* t : texts) {
            dialogs.answers.push_back({std::string(t)});
        }
    }
    void cancelNext() { dialogs.answers.push_back({std::nullopt}); }
    // Every queued answer was asked for.
    void expectAllAnswered() {
        EXPECT_TRUE(dialogs.answers.empty()) << dialogs.answers.size() << " answers left";
    }

    // The messages shown since the last call.
    std::vector<std::string> takeMessages() {
        std::vector<std::string> shown = std::move(dialogs.messages);
        dialogs.messages.clear();
        return shown;
    }
    std::vector<std::string> takeInputs() {
        std::vector<std::string> asked = std::move(dialogs.inputs);
        dialogs.inputs.clear();
        return asked;
    }

    // The roulette table with this many chips.
    void enterRoulette(int chips) {
        s.fishki = chips;
        ASSERT_TRUE(game.click(f30("Image1")));
        ASSERT_EQ(s.proverkacasino, 1);
        takeMessages();
    }
    // A bet through the table's menu, answering its boxes.
    void bet(const std::string& item, std::initializer_list<const char*> answers) {
        answer(answers);
        ASSERT_TRUE(game.chooseMenu(f30(item)));
        expectAllAnswered();
    }
    // The spin, the ball landing on `number`.
    void spin(int number) {
        random.queued.push_back(number);
        ASSERT_TRUE(game.chooseMenu(f30("N12")));
        EXPECT_TRUE(random.queued.empty());
    }

    RecordingDialogs dialogs;
    testing::QueuedRandom random;
    Game game{dialogs, random};
    GameState& s = game.state;
};

}  // namespace zorb::testing
