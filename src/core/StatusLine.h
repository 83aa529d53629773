#pragma once

#include <string>

#include "state/GameState.h"

// The line under an activity screen that keeps the player's state in view while the main screen is away,
// and the warning under the main screen while the mood is at 0. The desktop shows these texts; it makes none.
namespace zorb::status {

// Seconds at mood 0 after which the game is lost.
inline constexpr int kSecondsToLose = 30;

// "Деньги: 500$   Настроение: 100%   Опыт: 0   День 5, январь 2000": the money, the mood, the experience
// and the date as the main screen counts them.
std::string activityLine(const GameState& state);

// "До проигрыша: 17 с" while the mood is 0, the seconds the countdown leaves; empty otherwise.
std::string loseCountdown(const GameState& state);

}  // namespace zorb::status
