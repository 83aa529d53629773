#include "hacking/HackingScreens.h"

#include "core/Game.h"
#include "engine/Layout.h"

namespace zorb {

using namespace layout;

namespace {

constexpr ElementSpec kHackingElements[] = {
    timer("Timer1", 1000),
};

constexpr WindowSpec kHacking{.name = "Form19",
                              .caption = "Взлом(хакерская атака)",
                              .rect = {4, 120, 921, 456},
                              .background = kSkyBlue,
                              .ready = false};

constexpr ElementSpec kProcessElements[] = {
    timer("Timer1", 1000),
    timer("Timer2", 1),
    timer("Timer3", 1000),
    timer("Timer4", 1000),
};

constexpr WindowSpec kProcess{.name = "Form21",
                              .caption = "Процесс взлома",
                              .rect = {4, 120, 698, 515},
                              .background = kSkyBlue,
                              .ready = false};

}  // namespace

void createHackingScreen(Game& game) {
    game.screens.addWindow(kHacking, kHackingElements);
}

void createHackProcessScreen(Game& game) {
    game.screens.addWindow(kProcess, kProcessElements);
}

}  // namespace zorb
