#pragma once

#include <optional>
#include <string_view>

#include "casino/CasinoView.h"
#include "casino/RouletteBets.h"
#include "engine/Screen.h"

namespace zorb {
class Game;
}

namespace zorb::casino {

// The roulette of Form30: bets through the table's right-click menu, the spin through the wheel's. Bets take
// their stakes at once; the spin pays every winning bet and clears them all.
class Roulette {
public:
    explicit Roulette(Game& game);
    void attach();

    // From the lobby (which has checked the chips) and back.
    void enter() const;
    void leave() const;

    // A bet waits for the spin: the player may not leave the table.
    bool betWaiting() const;

private:
    void placeBet(const BetKind& kind) const;
    void placeNumberBet() const;
    // Asks for a stake until the player names one his chips cover; empty when he gives up.
    std::optional<int> askStake(std::string_view title, const std::string& prompt) const;
    // Takes the stake and confirms the bet.
    void stake(int chips, const std::string& kindText) const;
    void spin() const;
    void pay(GameInt win, const std::string& message) const;
    void clearBets() const;

    Game& game_;
    CasinoView& view_;
    ElementGroup table_;
};

}  // namespace zorb::casino
