#include "work/WorkScreens.h"

#include "core/Game.h"
#include "engine/Layout.h"

namespace zorb {

using namespace layout;

namespace {

constexpr WindowSpec kJobs{
    .name = "Form7", .caption = "Работа", .rect = {4, 120, 712, 480}, .background = kSkyBlue, .ready = false};

// The level check runs every second from program start; the others slide the status and bonus groups.
constexpr ElementSpec kLevelElements[] = {
    timer("Timer1", 1000), timer("Timer2", 1), timer("Timer3", 1),
    timer("Timer4", 1),    timer("Timer5", 1), timer("Timer6", 1),
};

constexpr WindowSpec kLevel{.name = "Form29",
                            .caption = "Повышение уровня",
                            .rect = {4, 120, 704, 439},
                            .background = kSkyBlue,
                            .ready = false};

}  // namespace

void createJobsScreen(Game& game) {
    game.screens.addWindow(kJobs);
}

void createLevelScreen(Game& game) {
    Window& w = game.screens.addWindow(kLevel, kLevelElements);
    w["Timer1"].enable();
    game.state.proverkayrovnia = 1;
}

}  // namespace zorb
