#include "software/SoftwareScreens.h"

#include "core/Game.h"

namespace zorb {

namespace {

constexpr WindowSpec kInstall{.name = "Form6",
                              .caption = "Установка программ",
                              .rect = {4, 120, 717, 449},
                              .background = kSkyBlue,
                              .ready = false};

}  // namespace

void createInstallScreen(Game& game) {
    game.screens.addWindow(kInstall);
}

}  // namespace zorb
