#include "core/Game.h"
#include "engine/Layout.h"
#include "internet/Internet.h"

namespace zorb::internet {

using namespace layout;

namespace {

constexpr ElementSpec kElements[] = {
    browser("WebBrowser1", {8, 72, 481, 377}),
    timer("Timer1", 1000),
    timer("Timer2", 1000),
    timer("Timer3", 1000),
};

// The dial-up script and the connection clock go on after a pause if they ran before it.
constexpr PausedTimer kPausedTimers[] = {
    resumedIfMarked("Timer1", &GameState::provform10timer1),
    resumedIfMarked("Timer2", &GameState::provform10timer2),
};

constexpr WindowSpec kWindow{
    .name = "Form10", .caption = "Интернет", .rect = {4, 120, 672, 456}, .background = kSkyBlue, .ready = false};

}  // namespace

constinit const ScreenDecl kInternetScreen{&kWindow, kElements, nullptr, kPausedTimers};

}  // namespace zorb::internet
