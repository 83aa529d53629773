#pragma once

#include <array>
#include <string_view>

namespace zorb {
class Element;
class Game;
class Window;
struct GameState;
}

namespace zorb::companies {

// The result lines of the statistics screen, top to bottom.
inline constexpr std::array<std::string_view, 8> kResultLines{"Label4", "Label5",  "Label6",  "Label7",
                                                               "Label8", "Label9", "Label10", "Label12"};

// The statistics screen and the company economy that its timer computes every five seconds, whether the
// screen is shown or not.
class Statistics {
public:
    explicit Statistics(Game& game);

    void attach();

    // The company list, made anew from the founded companies, and the number of workers counted again: the
    // economy counts workers only as of this moment.
    void refresh() const;

    // The economy runs from the first hire to the end of the game. Its mark says so from this moment, so that
    // a pause right away still finds it running on resume.
    void startTicking() const;

    // One computation of the day's profit, expenses, clients and popularity.
    void tick() const;

private:
    void showResults() const;

    Game& game_;
    GameState& state_;
    Window& window_;
    Element& companies_;  // ListBox1
    Element& timer_;      // Timer1
    std::array<Element*, kResultLines.size()> results_{};
};

}  // namespace zorb::companies
