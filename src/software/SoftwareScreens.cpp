/*
 * Declares the program installation window as constant data, with its caption, rectangle and
 * background, and exports it for use elsewhere as kInstallScreen.
 */
#include "software/Software.h"

namespace zorb::software {

namespace {

constexpr WindowSpec kInstall{.name = "Form6",
                              .caption = "Установка программ",
                              .rect = {4, 120, 717, 449},
                              .background = kSkyBlue,
                              .ready = false};

}  // namespace

constinit const ScreenDecl kInstallScreen{&kInstall, {}};

}  // namespace zorb::software
