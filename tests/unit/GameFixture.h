#pragma once

// A whole game run without windows: dialogs that record what the game says (input boxes and file dialogs
// are cancelled unless answers are queued), the game's own random generator, and shortcuts for the player's
// usual moves.

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "core/Game.h"
#include "engine/Platform.h"
#include "engine/RecordingDialogs.h"

namespace zorb::testing {

// The game's generator, except that the values a test queues come first; the range of every draw is
// noted. With nothing queued a draw comes from the generator (seeded with 0), is 0, or is a failure of the
// test, as the test chooses.
class QueuedRandom : public RandomSource {
public:
    enum class WhenEmpty { Generator, Zero, Fail };

    explicit QueuedRandom(WhenEmpty mode = WhenEmpty::Generator) : whenEmpty(mode) {}
    void seed(std::uint32_t seed) override { generator_.seed(seed); }
    void randomize() override { generator_.seed(0); }
    int draw(int n) override {
        ranges.push_back(n);
        if (queued.empty()) {
            if (whenEmpty == WhenEmpty::Fail) {
                ADD_FAILURE() << "a draw of 0 .. " << n - 1 << " with nothing queued";
            }
            return whenEmpty == WhenEmpty::Generator ? generator_.draw(n) : 0;
        }
        const int value = queued.front();
        queued.pop_front();
        EXPECT_TRUE(value >= 0 && value < n) << value << " drawn from 0 .. " << n - 1;
        return value;
    }

    std::deque<int> queued;
    std::vector<int> ranges;
    WhenEmpty whenEmpty;

private:
    LinearRandom generator_;
};

// The main button pictures as the game names them.
inline constexpr const char* kNormal = "Pictures/Buttons/mainbutton9.gif";
inline constexpr const char* kHover = "Pictures/Buttons/mainbutton10.gif";

// The ends of a game integer's range.
inline constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
inline constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();

inline constexpr std::int64_t kDay = 5000;   // Form1.Timer1
inline constexpr std::int64_t kMood = 4000;  // Form1.Timer2
inline constexpr std::int64_t kSecond = 1000;

// The game's messages that several screens show.
inline constexpr const char* kLost = "Вы проиграли";
inline constexpr const char* kNoMoney = "Не хватает денег";
inline constexpr const char* kRefused = "Не все условия выполнены";
inline constexpr const char* kFinished = "Вы разработали проект. Теперь вы можете продать его в интернете";

// The main screen back in front of `from`, with its money and experience lines written anew and its day and
// mood clocks running again: what every screen's "Назад" leaves.
inline ::testing::AssertionResult backOnMainScreen(Game& game, std::string_view from, std::int64_t money,
                                                   std::int64_t experience) {
    const std::string moneyLine = "Деньги: " + std::to_string(money) + "$";
    const std::string experienceLine = "Опыт: " + std::to_string(experience);
    const std::string& shownMoney = game.element("Form1.Label4").text();
    const std::string& shownExperience = game.element("Form1.Label3").text();
    if (!game.window("Form1").visible() || game.window(from).visible()) {
        return ::testing::AssertionFailure() << "the main screen is not back in front of " << from;
    }
    if (shownMoney != moneyLine || shownExperience != experienceLine) {
        return ::testing::AssertionFailure() << "the main screen shows \"" << shownMoney << "\" and \""
                                             << shownExperience << "\", not \"" << moneyLine << "\" and \""
                                             << experienceLine << "\"";
    }
    if (!game.element("Form1.Timer1").enabled() || !game.element("Form1.Timer2").enabled()) {
        return ::testing::AssertionFailure() << "the main screen's clocks are not running again";
    }
    return ::testing::AssertionSuccess();
}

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
