/*
 * Runs the roulette from the bet menus to the payout. Placing a bet asks for a stake, marks the
 * bet in the game state and takes the chips at once; the spin then draws a number, pays each
 * marked bet that wins and clears them all. Two flags link these steps: proverkastavka is set
 * while a bet waits and blocks the way out, and defeat is set by a payout so that the spin knows
 * whether to announce a loss.
 */
#include "casino/Roulette.h"

#include <string>

#include "casino/CasinoLayout.h"
#include "core/Game.h"
#include "core/Text.h"

namespace zorb::casino {

namespace {

constexpr int kWheelNumbers = kHighestNumber + 1;  // 0 to 36

constexpr const char* kNoStake = "Вы не указали ставку";
constexpr const char* kStakeNotPositive = "Ставка должна быть больше нуля";
constexpr const char* kTooFewChips = "Не хватает фишек";
constexpr const char* kNoNumber = "Вы не указали число";
constexpr const char* kNumberTooHigh = "Числа больше 36 не существует на поле рулетки";
constexpr const char* kNumberNegative = "Отрицательных чисел не существует на поле рулетки";
constexpr const char* kLost = "К сожалению, вы проиграли";

}  // namespace

Roulette::Roulette(Game& game)
    : game_(game),
      view_(game.component<CasinoView>()),
      table_(view_.window(), {"Label5", "Label8", "Image5", "Label9", "Image6"}) {}

void Roulette::attach() {
    Window& w = view_.window();
    w[kNumberBet.item].onClick = [this] { placeNumberBet(); };
    for (const BetKind& kind : kBetKinds) {
        // The reference stays valid after the loop because kBetKinds has static storage.
        w[kind.item].onClick = [this, &kind] { placeBet(kind); };
    }
    w[kSpinItem].onClick = [this] { spin(); };
}

void Roulette::enter() const {
    view_.hideLobby();
    view_.showChips(kRouletteChips);
    table_.show();
    // The lobby's back button reads this value to send its click to the roulette.
    game_.state.proverkacasino = 1;
}

void Roulette::leave() const {
    view_.showLobby();
    table_.hide();
    game_.state.proverkacasino = 0;
}

bool Roulette::betWaiting() const {
    return game_.state.proverkastavka == 1;
}

// One path serves all twelve kinds, as the member pointers in kind name the flag and the stake to
// write. Nothing is marked until askStake returns a stake.
void Roulette::placeBet(const BetKind& kind) const {
    const std::optional<int> chips = askStake(kind.title, std::string(kind.prompt));
    if (!chips) {
        return;
    }
    GameState& s = game_.state;
    // A second bet of the same kind before the spin takes its stake too, but the spin pays on the last one.
    s.*kind.flag = 1;
    s.*kind.stake = *chips;
    stake(*chips, std::string(kind.kindText));
}

void Roulette::placeNumberBet() const {
    GameState& s = game_.state;
    int number = 0;
    while (true) {
        const TypedAnswer answer = askNumber(game_, kNumberBet.title, kNumberBet.numberPrompt);
        if (answer.kind == TypedAnswer::Kind::Cancelled) {
            return;
        }
        s.stavkastring = answer.text;
        if (answer.kind == TypedAnswer::Kind::Invalid) {
            return;
        }
        if (answer.kind == TypedAnswer::Kind::Empty) {
            game_.message(kNoNumber);
            continue;
        }
        // Stored before the range checks, so a refused number stays here; the bet itself uses the
        // local number, which has passed them.
        s.zislocasino = answer.value;
        if (answer.value > kHighestNumber) {
            game_.message(kNumberTooHigh);
            continue;
        }
        if (answer.value < 0) {
            game_.message(kNumberNegative);
            continue;
        }
        number = answer.value;
        break;
    }
    const std::optional<int> chips =
        askStake(kNumberBet.title, std::string(kNumberBet.stakePrompt) + str(number));
    if (!chips) {
        return;
    }
    // The arrays count from 1 and the wheel from 0, so number 0 uses element 1 and number 36
    // element 37.
    s.zislacasino[number + 1] = 1;
    s.dengicasino[number + 1] = *chips;
    stake(*chips, std::string(kNumberBet.kindText) + str(number));
}

// Unlike the exchange, an empty answer is asked again; cancelled or unreadable input gives up. The
// player may stake all his chips, but not more.
std::optional<int> Roulette::askStake(std::string_view title, const std::string& prompt) const {
    GameState& s = game_.state;
    while (true) {
        const TypedAnswer answer = askNumber(game_, title, prompt);
        if (answer.kind == TypedAnswer::Kind::Cancelled) {
            return std::nullopt;
        }
        s.stavkastring1 = answer.text;
        if (answer.kind == TypedAnswer::Kind::Invalid) {
            return std::nullopt;
        }
        if (answer.kind == TypedAnswer::Kind::Empty) {
            game_.message(kNoStake);
            continue;
        }
        s.stavka = answer.value;
        if (answer.value <= 0) {
            game_.message(kStakeNotPositive);
            continue;
        }
        if (s.stavka > s.fishki) {
            game_.message(kTooFewChips);
            continue;
        }
        return answer.value;
    }
}

// Does not check the chips again, so the amount must come from askStake.
void Roulette::stake(int chips, const std::string& kindText) const {
    GameState& s = game_.state;
    s.fishki -= chips;
    s.proverkastavka = 1;
    game_.message("Вы поставили " + str(chips) + "$ " + kindText);
    view_.showChips(kRouletteChips);
}

// One number can win several bets, each paid and announced on its own. Drawing 12 pays, in this
// order, the first dozen, even, 1 to 18, the third column and red, as far as they were bet on, and
// then a bet on 12 itself.
void Roulette::spin() const {
    GameState& s = game_.state;
    s.zapusk = game_.random.draw(kWheelNumbers);
    const int drawn = static_cast<int>(s.zapusk);
    game_.message("Выпало число " + str(drawn));
    for (std::string_view item : kPayOrder) {
        const BetKind& kind = betKind(item);
        if (s.*kind.flag == 1 && kind.wins(s, drawn)) {
            // The stake left fishki when the bet was placed, and the factor includes it: 10 chips
            // on red pay 20, a gain of 10.
            const GameInt win = (s.*kind.stake) * kind.payFactor;
            pay(win, std::string(kind.winMessage) + str(win) + "$");
        }
    }
    if (s.zislacasino[drawn + 1] == 1) {
        // A stake of 5 pays 180, a gain of 175.
        const GameInt win = s.dengicasino[drawn + 1] * kNumberBet.payFactor;
        pay(win, std::string(kNumberBet.winMessage) + str(drawn) + ") " + str(win) + "$");
    }
    // Has to follow the payouts, which read the flags and stakes it resets.
    clearBets();
    if (s.defeat != 1) {
        game_.message(kLost);
    }
    // Reset for the next spin, or an earlier win would hide its loss message.
    s.defeat = 0;
}

// Called once per winning bet, so o grows by one for each of them, not once per spin.
void Roulette::pay(GameInt win, const std::string& message) const {
    GameState& s = game_.state;
    game_.message(message);
    s.o += 1;
    s.fishki += win;
    view_.showChips(kRouletteChips);
    s.defeat = 1;
}

void Roulette::clearBets() const {
    GameState& s = game_.state;
    for (int i = 1; i <= kWheelNumbers; ++i) {
        s.zislacasino[i] = 0;
        s.dengicasino[i] = 0;
    }
    for (const BetKind& kind : kBetKinds) {
        s.*kind.flag = 0;
        s.*kind.stake = 0;
    }
    // With no bet waiting, the back button works again.
    s.proverkastavka = 0;
}

}  // namespace zorb::casino
