#pragma once

#include "core/Subsystem.h"

// The casino: chips, roulette and the slot machine.
namespace zorb::casino {

extern const ScreenDecl kCasinoScreen;  // Form30

}  // namespace zorb::casino
