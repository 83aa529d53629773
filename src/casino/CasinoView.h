#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Screen.h"

namespace zorb {
class Game;
}

namespace zorb::casino {

// The chips line as each game words it.
inline constexpr std::string_view kRouletteChips = "У вас фишек на сумму: ";
inline constexpr std::string_view kSlotChips = "У вас фишек(монеток) на сумму: ";

inline constexpr std::string_view kNoChips = "Вы не можете играть в казино без денег/фишек";

// What the casino's two games share on Form30: the lobby they hide while they are played, the chips line
// and the back button.
class CasinoView {
public:
    explicit CasinoView(Game& game);

    Window& window() const { return window_; }
    void showLobby() const { lobby_.show(); }
    void hideLobby() const { lobby_.hide(); }

    // The chips line with the chips the player has now.
    void showChips(std::string_view heading) const;
    Element& chips() const { return chips_; }

    // The back button, `offset` pixels to the right of its own place.
    void placeBack(int offset) const;

private:
    Game& game_;
    Window& window_;
    ElementGroup lobby_;
    Element& chips_;        // Label5
    Element& back_;         // Image7
    Element& backCaption_;  // Label6
};

// The player's answer to an input box that asks for a whole number.
struct TypedAnswer {
    enum class Kind {
        Number,     // a whole number the game can hold, in `value`
        Empty,      // OK with nothing typed
        Cancelled,  // the box was cancelled
        Invalid,    // no whole number, or one too large; the player has been told why
    };
    Kind kind = Kind::Cancelled;
    std::int32_t value = 0;
    std::string text;  // as typed
};

// Asks with an empty input box.
TypedAnswer askNumber(Game& game, std::string_view title, std::string_view prompt);

}  // namespace zorb::casino
