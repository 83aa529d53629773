#pragma once

#include <span>
#include <string_view>

#include "engine/Screen.h"
#include "state/GameState.h"

// What a subsystem gives the core: its windows with their creation steps and the timers the pause stops, its
// step of the day tick, and the steps a main-screen button runs around opening one of its screens. The core
// keeps the two lists whose order matters across subsystems, the window creation order and the day tick's
// steps; everything else a subsystem declares in its own folder.
namespace zorb {

class Game;

// A timer that the main screen's pause stops, and how the resume treats it.
struct PausedTimer {
    enum class Resume {
        Always,    // the resume starts it again
        Never,     // it stays stopped until its own screen starts it
        IfMarked,  // the resume starts it again only if `mark` is 1: its screen sets the mark while it runs
    };
    std::string_view timer;
    Resume resume = Resume::Always;
    GameInt GameState::*mark = nullptr;
};

constexpr PausedTimer resumed(std::string_view timer) {
    return {timer, PausedTimer::Resume::Always, nullptr};
}
constexpr PausedTimer notResumed(std::string_view timer) {
    return {timer, PausedTimer::Resume::Never, nullptr};
}
constexpr PausedTimer resumedIfMarked(std::string_view timer, GameInt GameState::*mark) {
    return {timer, PausedTimer::Resume::IfMarked, mark};
}

// A window of the game as its subsystem declares it. The tables must have static storage: the windows keep
// references to their rows for the whole run.
struct ScreenDecl {
    const WindowSpec* window;
    std::span<const ElementSpec> elements;
    // The creation step: it attaches the handlers, loads the pictures and sets the start values. It runs once
    // at program start, in the creation order, after every window has been made from its table, so it may
    // resolve the elements of any window.
    void (*create)(Game&) = nullptr;
    std::span<const PausedTimer> pausedTimers{};
};

// One step of the day tick.
using DayStep = void (*)(Game&);

// What a main-screen button does besides stopping the day, hiding the main screen and showing its screen.
struct OpeningSteps {
    void (*before)(Game&) = nullptr;  // before the screen is shown
    void (*after)(Game&) = nullptr;   // after it is shown
};

}  // namespace zorb
