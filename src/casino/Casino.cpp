/*
 * Builds the casino window and runs its lobby. The creation step hooks up the roulette, the slot
 * machine and the lobby, fills the number tables that the roulette's colour and column bets
 * search, and loads the pictures. After that, click handlers do the work on the shared game state:
 * an exchange moves dollars into fishki, a door opens its game when fishki is not zero, and
 * proverkacasino tells the back button which view is being left.
 */
#include "casino/Casino.h"

#include <array>
#include <string>

#include "casino/CasinoLayout.h"
#include "casino/CasinoView.h"
#include "casino/Roulette.h"
#include "casino/SlotMachine.h"
#include "casino/SlotTable.h"
#include "core/Game.h"
#include "core/MainScreen.h"
#include "core/Text.h"
#include "state/Bounded.h"

namespace zorb::casino {

namespace {

// Red and black together hold each number from 1 to 36 once. Zero stands in neither list, so both
// colour bets lose when it is drawn.
constexpr std::array<int, 18> kRed{1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};
constexpr std::array<int, 18> kBlack{2, 4, 6, 8, 10, 11, 13, 15, 17, 20, 22, 24, 26, 28, 29, 31, 33, 35};

constexpr const char* kExchangeQuestion = "Сколько долларов вы хотите обменять на фишки?";
constexpr const char* kNoAmount = "Вы не ввели количество фишек, которые вы хотите обменять";
constexpr const char* kAmountNotPositive = "Количество долларов для обмена должно быть больше нуля";
constexpr const char* kTooFewDollars = "Вы не можете купить фишек больше, чем у вас есть денег";
constexpr const char* kBetWaiting = "Вы не можете уйти, поставив ставку, но не дождавшись розыгрыша";

// Form30's lobby: the exchange counter, the doors to the two games, and the way out, which changes the
// chips back into dollars.
class Lobby {
public:
    explicit Lobby(Game& game)
        : game_(game),
          main_(game.component<MainScreen>()),
          view_(game.component<CasinoView>()),
          roulette_(game.component<Roulette>()),
          machine_(game.component<SlotMachine>()) {}

    // The handlers keep a pointer to this object, so it has to live as long as the window can call
    // them.
    void attach() {
        Window& w = view_.window();
        w["Image4"].onClick = [this] { exchange(); };
        w["Image1"].onClick = [this] {
            if (haveChips()) {
                roulette_.enter();
            }
        };
        w["Image3"].onClick = [this] {
            if (haveChips()) {
                machine_.enter();
            }
        };
        w["Image7"].onClick = [this] { back(); };
    }

private:
    // An amount out of range is asked for again, while a cancelled, empty or unreadable answer
    // ends the exchange with no money moved. One dollar buys one chip: with d at 100, typing 150
    // is refused, and typing 40 next leaves d at 60 and adds 40 to fishki.
    void exchange() const {
        GameState& s = game_.state;
        while (true) {
            const TypedAnswer answer = askNumber(game_, kExchangeQuestion, kExchangeQuestion);
            s.fishkiinput = answer.text;
            if (answer.kind == TypedAnswer::Kind::Cancelled || answer.kind == TypedAnswer::Kind::Empty) {
                game_.message(kNoAmount);
                return;
            }
            // askNumber has already shown the reason, so a message here would be a second one.
            if (answer.kind == TypedAnswer::Kind::Invalid) {
                return;
            }
            // Stored before the checks, so a refused amount stays in the state too.
            s.dollarsfishki = answer.value;
            if (answer.value <= 0) {
                game_.message(kAmountNotPositive);
                continue;
            }
            if (s.d < s.dollarsfishki) {
                game_.message(kTooFewDollars);
                continue;
            }
            s.fishki += answer.value;
            s.d -= answer.value;
            return;
        }
    }

    // Roulette::enter does not look at the chips itself, so this test has to come before it.
    bool haveChips() const {
        if (game_.state.fishki == 0) {
            game_.message(std::string(kNoChips));
            return false;
        }
        return true;
    }

    void back() const {
        GameState& s = game_.state;
        // A saved game may hold any number for the view shown: the nearest view is the one left.
        switch (bounded(s.proverkacasino, 0, 2)) {
            case 1:
                // A waiting bet has already taken its stake, so the spin must settle it before the
                // table can be left.
                if (roulette_.betWaiting()) {
                    game_.message(kBetWaiting);
                } else {
                    roulette_.leave();
                }
                return;
            case 2:
                machine_.leave();
                return;
            case 0:
                // The chips are added before they are cleared, or their worth would be lost: d at
                // 60 with 40 chips ends as 100 and 0.
                s.d += s.fishki;
                s.fishki = 0;
                main_.returnFrom(view_.window());
                main_.showMoney();
                main_.showExperience();
                return;
        }
    }

    Game& game_;
    MainScreen& main_;
    CasinoView& view_;
    Roulette& roulette_;
    SlotMachine& machine_;
};

// The win table in words, shown where its picture is missing.
std::string payTableText() {
    // Symbol 3 with besides set reads "не 3", without it plain "3".
    auto reel = [](const ReelRule& rule) {
        std::string words = rule.besides ? "не " : "";
        words += str(rule.symbol);
        return words;
    };
    std::string text = "Выигрыши:";
    for (const SlotWin& win : kSlotWins) {
        text.append("\n").append(reel(win.left)).append(" - ").append(reel(win.middle)).append(" - ");
        text.append(reel(win.right)).append(": ").append(str(win.chips)).append("$");
    }
    return text;
}

}  // namespace

void createCasinoScreen(Game& game) {
    game.component<Roulette>().attach();
    game.component<SlotMachine>().attach();
    game.component<Lobby>().attach();

    GameState& s = game.state;
    for (int i = 1; i <= 18; ++i) {
        // The state's arrays count from 1 and these lists from 0, hence the shift.
        s.krasnye[i] = kRed[static_cast<std::size_t>(i - 1)];
        s.zernye[i] = kBlack[static_cast<std::size_t>(i - 1)];
    }
    // The three columns of the table: 1, 4, 7 ..., 2, 5, 8 ... and 3, 6, 9 ...
    for (int i = 1; i <= 12; ++i) {
        // With i at 12 the columns end at 34, 35 and 36, so together they cover 1 to 36 without
        // overlap.
        s.stolbec10[i] = 1 + 3 * (i - 1);
        s.stolbec20[i] = 2 + 3 * (i - 1);
        s.stolbec30[i] = 3 + 3 * (i - 1);
    }

    // The lobby's buttons get their pictures from the pointer only.
    Window& w = game.window("Form30");
    w["Image4"].loadPicture(std::string(kExchangePicture));
    w["Image5"].loadPicture(std::string(kTablePicture));
    w["Image6"].loadPicture(std::string(kWheelPicture));
    w["Image8"].loadPicture(std::string(kMachinePicture));
    w["Image12"].loadPicture(std::string(kPayTablePicture));
    w["Label11"].setText(payTableText());
}

}  // namespace zorb::casino
