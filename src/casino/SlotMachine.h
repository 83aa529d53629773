#pragma once

#include <array>

#include "casino/CasinoView.h"
#include "engine/Screen.h"
#include "state/GameState.h"

namespace zorb {
class Game;
}

namespace zorb::casino {

// The one-armed bandit of Form30. A pull costs a chip. The reels stand still for a second, then turn, and
// stop one a second, left, middle, right; then the win table pays. The pull runs on the window's timers, so
// it finishes and pays even if the player leaves the machine or the casino meanwhile.
class SlotMachine {
public:
    explicit SlotMachine(Game& game);
    void attach();

    // From the lobby (which has checked the chips) and back.
    void enter() const;
    void leave() const;

private:
    struct Reel {
        Element* picture;
        GameInt GameState::*symbol;
    };

    void pull() const;
    void countSecond() const;  // Timer2
    void turnReels() const;    // Timer1
    void turn(const Reel& reel) const;
    void pay() const;

    Game& game_;
    CasinoView& view_;
    ElementGroup machine_;
    std::array<Reel, 3> reels_;  // left, middle, right
    Element& turning_;           // Timer1
    Element& seconds_;           // Timer2
};

}  // namespace zorb::casino
