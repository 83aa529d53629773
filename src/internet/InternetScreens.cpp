#include "core/Game.h"
#include "engine/Layout.h"
#include "internet/Internet.h"

namespace zorb::internet {

using namespace layout;

namespace {

constexpr ElementSpec kInternetElements[] = {
    timer("Timer1", 1000),
    timer("Timer2", 1000),
    timer("Timer3", 1000),
};

// The dial-up script and the connection clock go on after a pause if they ran before it.
constexpr PausedTimer kInternetPausedTimers[] = {
    resumedIfMarked("Timer1", &GameState::provform10timer1),
    resumedIfMarked("Timer2", &GameState::provform10timer2),
};

constexpr WindowSpec kInternet{
    .name = "Form10", .caption = "Интернет", .rect = {4, 120, 672, 456}, .background = kSkyBlue, .ready = false};

constexpr ElementSpec kSiteElements[] = {
    timer("Timer1", 5000),
};

// The site's visitors go on after a pause if they came before it.
constexpr PausedTimer kSitePausedTimers[] = {resumedIfMarked("Timer1", &GameState::provform27timer1)};

constexpr WindowSpec kSite{
    .name = "Form27", .caption = "Сайты", .rect = {4, 120, 689, 440}, .background = kSkyBlue, .ready = false};

void createSiteScreen(Game& game) {
    game.random.randomize();
    game.state.szetzikcount = 0;
}

}  // namespace

constinit const ScreenDecl kInternetScreen{&kInternet, kInternetElements, nullptr, kInternetPausedTimers};
constinit const ScreenDecl kSiteScreen{&kSite, kSiteElements, createSiteScreen, kSitePausedTimers};

}  // namespace zorb::internet
