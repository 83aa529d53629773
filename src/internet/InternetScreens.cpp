#include "internet/InternetScreens.h"

#include "core/Game.h"
#include "engine/Layout.h"

namespace zorb {

using namespace layout;

namespace {

constexpr ElementSpec kInternetElements[] = {
    timer("Timer1", 1000),
    timer("Timer2", 1000),
    timer("Timer3", 1000),
};

constexpr WindowSpec kInternet{
    .name = "Form10", .caption = "Интернет", .rect = {4, 120, 672, 456}, .background = kSkyBlue, .ready = false};

constexpr ElementSpec kSiteElements[] = {
    timer("Timer1", 5000),
};

constexpr WindowSpec kSite{
    .name = "Form27", .caption = "Сайты", .rect = {4, 120, 689, 440}, .background = kSkyBlue, .ready = false};

}  // namespace

void createInternetScreen(Game& game) {
    game.screens.addWindow(kInternet, kInternetElements);
}

void createSiteScreen(Game& game) {
    game.screens.addWindow(kSite, kSiteElements);
    game.random.randomize();
    game.state.szetzikcount = 0;
}

}  // namespace zorb
