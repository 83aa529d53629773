#include "core/Game.h"
#include "engine/Layout.h"
#include "internet/Internet.h"

namespace zorb::internet {

using namespace layout;

namespace {

constexpr ElementSpec kElements[] = {
    timer("Timer1", 5000),
};

// The site's visitors go on after a pause if they came before it.
constexpr PausedTimer kPausedTimers[] = {resumedIfMarked("Timer1", &GameState::provform27timer1)};

constexpr WindowSpec kWindow{
    .name = "Form27", .caption = "Сайты", .rect = {4, 120, 689, 440}, .background = kSkyBlue, .ready = false};

void createSiteScreen(Game& game) {
    game.random.randomize();
    game.state.szetzikcount = 0;
}

}  // namespace

constinit const ScreenDecl kSiteScreen{&kWindow, kElements, createSiteScreen, kPausedTimers};

}  // namespace zorb::internet
