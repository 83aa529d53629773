#pragma once

#include "core/Subsystem.h"

// Hacking: the tools and targets, and the attack itself.
namespace zorb::hacking {

extern const ScreenDecl kTargetsScreen;  // Form19
extern const ScreenDecl kAttackScreen;   // Form21

}  // namespace zorb::hacking
