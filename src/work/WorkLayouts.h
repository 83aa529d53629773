/*
 * Declares read-only access to the entertainment window's specification and its elements.
 */
#pragma once

#include <span>

#include "engine/Screen.h"

namespace zorb {

const WindowSpec& entertainmentWindow();
std::span<const ElementSpec> entertainmentElements();

}  // namespace zorb
