#pragma once

#include "core/Subsystem.h"

namespace zorb {

// The screens of the help menu: "Что нового?" (Form23), the thanks (Form3) and "О программе" (Form5).
extern const ScreenDecl kWhatsNewScreen;
extern const ScreenDecl kThanksScreen;
extern const ScreenDecl kAboutScreen;

}  // namespace zorb
