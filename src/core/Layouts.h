#pragma once

#include <span>

#include "engine/Screen.h"

// The windows of the game core, declared as tables.
namespace zorb {

const WindowSpec& splashWindow();
std::span<const ElementSpec> splashElements();
const WindowSpec& preGameWindow();
std::span<const ElementSpec> preGameElements();
const WindowSpec& mainWindow();
std::span<const ElementSpec> mainElements();
const WindowSpec& hintWindow();
std::span<const ElementSpec> hintElements();
const WindowSpec& whatsNewWindow();
std::span<const ElementSpec> whatsNewElements();
const WindowSpec& thanksWindow();
std::span<const ElementSpec> thanksElements();
const WindowSpec& aboutWindow();
std::span<const ElementSpec> aboutElements();

}  // namespace zorb
