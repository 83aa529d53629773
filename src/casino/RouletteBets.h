#pragma once

#include <array>
#include <string_view>

#include "state/GameState.h"

// The roulette's bets as the table's right-click menu offers them.
namespace zorb::casino {

// Whether a number stands in one of the game's number tables (the red, the black, a column).
template <int Last>
bool listed(const GameArray<GameInt, Last>& numbers, int number) {
    for (int i = 1; i <= Last; ++i) {
        if (numbers[i] == number) {
            return true;
        }
    }
    return false;
}

// A bet on a group of numbers: one of twelve kinds, each with its own flag and stake in the game state.
struct BetKind {
    std::string_view item;      // its item in the table's menu
    std::string_view caption;   // the item's caption
    std::string_view title;     // the stake box's caption
    std::string_view prompt;    // the stake box's question
    GameInt GameState::*flag;   // 1 while a bet of this kind waits for the spin
    GameInt GameState::*stake;  // the chips that bet stands to win on
    bool (*wins)(const GameState&, int drawn);
    int payFactor;                // chips paid per chip staked, the stake itself included
    std::string_view kindText;    // ends the "Вы поставили ..." confirmation
    std::string_view winMessage;  // followed by the win and "$"
};

// In the order of the menu.
inline constexpr std::array<BetKind, 12> kBetKinds{{
    {"N2", "Поставить на первую дюжину", "Поставить ставку на 1-ую дюжину",
     "Укажите ставку в долларах, которую вы хотите ставить на 1-ую дюжину", &GameState::duzina1,
     &GameState::stavkaduzina1, [](const GameState&, int n) { return n >= 1 && n <= 12; }, 3,
     "на 1-ую дюжину", "Поздравляю, вы выиграли(1-ая дюжина) "},
    {"N3", "Поставить на вторую дюжину", "Поставить ставку на 2-ую дюжину",
     "Укажите ставку в долларах, которую вы хотите ставить на 2-ую дюжину", &GameState::duzina2,
     &GameState::stavkaduzina2, [](const GameState&, int n) { return n >= 13 && n <= 24; }, 3,
     "на 2-ую дюжину", "Поздравляю, вы выиграли(2-ая дюжина) "},
    {"N4", "Поставить на третью дюжину", "Поставить ставку на 3-ую дюжину",
     "Укажите ставку в долларах, которую вы хотите ставить на 3-ую дюжину", &GameState::duzina3,
     &GameState::stavkaduzina3, [](const GameState&, int n) { return n >= 25 && n <= 36; }, 3,
     "на 3-ую дюжину", "Поздравляю, вы выиграли(3-ая дюжина) "},
    {"N5", "Поставить на красное", "Поставить ставку на красное",
     "Укажите ставку в долларах, которую вы хотите ставить на красное", &GameState::krasnoe,
     &GameState::stavkakrasnoe, [](const GameState& s, int n) { return listed(s.krasnye, n); }, 2,
     "на красное", "Поздравляю, вы выиграли(Красное) "},
    {"N6", "Поставить на черное", "Поставить ставку на черное",
     "Укажите ставку в долларах, которую вы хотите ставить на черное", &GameState::zernoe,
     &GameState::stavkazernoe, [](const GameState& s, int n) { return listed(s.zernye, n); }, 2, "на черное",
     "Поздравляю, вы выиграли(Черное) "},
    // Zero counts as even.
    {"N7", "Поставить на четное", "Поставить ставку на четное",
     "Укажите ставку в долларах, которую вы хотите ставить на четное", &GameState::zetnoe,
     &GameState::stavkazetnoe, [](const GameState&, int n) { return n % 2 == 0; }, 2, "на четное",
     "Поздравляю, вы выиграли(Четное) "},
    {"N8", "Поставить на нечетное", "Поставить ставку на нечетное",
     "Укажите ставку в долларах, которую вы хотите ставить на нечетное", &GameState::nezetnoe,
     &GameState::stavkanezetnoe, [](const GameState&, int n) { return n % 2 == 1; }, 2, "на нечетное",
     "Поздравляю, вы выиграли(Нечетное) "},
    {"N1181", "Поставить от 1 до 18", "Поставить ставку на числа от 1 до 18",
     "Укажите ставку в долларах, которую вы хотите ставить на числа от 1 до 18", &GameState::odinvosem,
     &GameState::stavkaodinvosem, [](const GameState&, int n) { return n >= 1 && n <= 18; }, 2,
     "на числа от 1 до 18", "Поздравляю, вы выиграли(1-18) "},
    {"N19361", "Поставить от 19 до 36", "Поставить ставку на числа от 19 до 36",
     "Укажите ставку в долларах, которую вы хотите ставить на числа от 19 до 36", &GameState::trishest,
     &GameState::stavkatrishest, [](const GameState&, int n) { return n >= 19 && n <= 36; }, 2,
     "на числа от 19 до 36", "Поздравляю, вы выиграли(19-36) "},
    // The game's own spelling of the first two columns' captions and wins.
    {"N9", "Поставить на первый стоблец", "Поставить ставку на 1-ый столбец",
     "Укажите ставку в долларах, которую вы хотите ставить на 1-ый столбец", &GameState::stolbec1,
     &GameState::stavkastolbec1, [](const GameState& s, int n) { return listed(s.stolbec10, n); }, 3,
     "на 1-ый столбец", "Поздравляю, вы выиграли(1-ы столбец) "},
    {"N10", "Поставить на второй стоблец", "Поставить ставку на 2-ый столбец",
     "Укажите ставку в долларах, которую вы хотите ставить на 2-ый столбец", &GameState::stolbec2,
     &GameState::stavkastolbec2, [](const GameState& s, int n) { return listed(s.stolbec20, n); }, 3,
     "на 2-ый столбец", "Поздравляю, вы выиграли(2-ы столбец) "},
    {"N11", "Поставить на третий столбец", "Поставить ставку на 3-ый столбец",
     "Укажите ставку в долларах, которую вы хотите ставить на 3-ый столбец", &GameState::stolbec3,
     &GameState::stavkastolbec3, [](const GameState& s, int n) { return listed(s.stolbec30, n); }, 3,
     "на 3-ый столбец", "Поздравляю, вы выиграли(3-ы столбец) "},
}};

// A bet on one number, 0 to 36; several numbers may carry a bet at the same time.
struct NumberBet {
    std::string_view item = "N1";
    std::string_view caption = "Поставить на число";
    std::string_view title = "Поставить ставку на число";
    std::string_view numberPrompt = "Укажите число, на которое ставить ставку";
    std::string_view stakePrompt =
        "Укажите ставку в долларах, которую вы хотите ставить на число ";  // + number
    int payFactor = 36;
    std::string_view kindText = "на число ";                         // + number
    std::string_view winMessage = "Поздравляю, вы выиграли(Число ";  // + number, ") ", the win and "$"
};
inline constexpr NumberBet kNumberBet{};

inline constexpr int kHighestNumber = 36;

// The spin pays the kinds in this order, and the number last.
inline constexpr std::array<std::string_view, 12> kPayOrder{"N2",     "N3", "N4",  "N7",  "N8", "N1181",
                                                            "N19361", "N9", "N10", "N11", "N5", "N6"};

constexpr const BetKind& betKind(std::string_view item) {
    for (const BetKind& kind : kBetKinds) {
        if (kind.item == item) {
            return kind;
        }
    }
    throw "no such bet";  // a misspelt item in a constant stops the build
}

constexpr bool paysEveryKindOnce() {
    for (const BetKind& kind : kBetKinds) {
        int times = 0;
        for (std::string_view item : kPayOrder) {
            times += betKind(item).item == kind.item ? 1 : 0;
        }
        if (times != 1) {
            return false;
        }
    }
    return true;
}
static_assert(paysEveryKindOnce());

}  // namespace zorb::casino
