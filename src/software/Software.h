#pragma once

#include "core/Subsystem.h"

// Installing programs on the computer.
namespace zorb::software {

extern const ScreenDecl kInstallScreen;  // Form6

}  // namespace zorb::software
