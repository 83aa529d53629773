#include "casino/SlotMachine.h"

#include "casino/CasinoLayout.h"
#include "casino/SlotTable.h"
#include "core/Game.h"
#include "core/Text.h"

namespace zorb::casino {

namespace {

// The seconds of a pull as Timer2 counts them: the reels turn from the first on; the left one stops at the
// second, the middle at the third, the right at the fourth, and the next tick of Timer1 pays.
constexpr int kLeftStops = 2;
constexpr int kMiddleStops = 3;
constexpr int kPullEnds = 4;

}  // namespace

SlotMachine::SlotMachine(Game& game)
    : game_(game),
      view_(game.component<CasinoView>()),
      machine_(view_.window(),
               {"Label5", "Label10", "Image8", "Image9", "Image10", "Image11", "Label11", "Image12"}),
      reels_{{{&view_.window()["Image9"], &GameState::kartinka1},
              {&view_.window()["Image10"], &GameState::kartinka2},
              {&view_.window()["Image11"], &GameState::kartinka3}}},
      turning_(view_.window()["Timer1"]),
      seconds_(view_.window()["Timer2"]) {}

void SlotMachine::attach() {
    view_.window()[kPullItem].onClick = [this] { pull(); };
    seconds_.onTimer = [this] { countSecond(); };
    turning_.onTimer = [this] { turnReels(); };
}

void SlotMachine::enter() const {
    for (const Reel& reel : reels_) {
        turn(reel);
    }
    game_.state.proverkacasino = 2;
    view_.placeBack(kBackBesideMachine);
    view_.hideLobby();
    view_.showChips(kSlotChips);
    machine_.show();
}

void SlotMachine::leave() const {
    machine_.hide();
    view_.placeBack(0);
    view_.showLobby();
    game_.state.proverkacasino = 0;
}

// Never refused: at 0 chips the player owes one, which leaving the casino takes from his money. A pull while
// the reels turn takes its chip but starts nothing new.
void SlotMachine::pull() const {
    game_.state.fishki -= 1;
    view_.showChips(kSlotChips);
    seconds_.enable();
}

void SlotMachine::countSecond() const {
    GameState& s = game_.state;
    // A count no pull reaches (a saved game may hold one) would keep the reels still for good: the pull
    // starts afresh.
    if (s.timerinteger < 0 || s.timerinteger > kPullEnds) {
        s.timerinteger = 0;
    }
    if (s.timerinteger == 0) {
        turning_.enable();
    }
    s.timerinteger += 1;
}

void SlotMachine::turnReels() const {
    GameState& s = game_.state;
    if (s.timerinteger >= kPullEnds) {
        turning_.disable();
        seconds_.disable();
        s.timerinteger = 0;
        pay();
        return;
    }
    const int stopped = s.timerinteger >= kMiddleStops ? 2 : (s.timerinteger >= kLeftStops ? 1 : 0);
    for (int i = stopped; i < static_cast<int>(reels_.size()); ++i) {
        turn(reels_[static_cast<std::size_t>(i)]);
    }
}

void SlotMachine::turn(const Reel& reel) const {
    int symbol = game_.random.draw(kReelDraw);
    if (symbol == 0) {
        symbol = 1;
    }
    game_.state.*reel.symbol = symbol;
    reel.picture->loadPicture(symbolPicture(symbol));
}

void SlotMachine::pay() const {
    GameState& s = game_.state;
    for (const SlotWin& win : kSlotWins) {
        if (win.matches(static_cast<int>(s.kartinka1), static_cast<int>(s.kartinka2),
                        static_cast<int>(s.kartinka3))) {
            game_.message("Поздравляю, вы выиграли " + str(win.chips) + "$");
            s.o += 1;
            s.fishki += win.chips;
            view_.showChips(kSlotChips);
        }
    }
}

}  // namespace zorb::casino
