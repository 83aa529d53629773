#pragma once

#include <vector>

#include "engine/Screen.h"

namespace zorb::ui {

// The keyboard's way through a window. Tab stops at every picture button and every control the player
// uses: push buttons, fields, lists, drop-down lists, the links and panels that are pressed like buttons, and
// the pictures that answer a click or a right click. Read-only texts and plain captions are passed over.
bool tabStop(const Element& element);

// The stops of a window in reading order: top to bottom, then left to right, by where the elements stand on
// the window now; stops at one place in the order the window declares them.
std::vector<Element*> readingOrder(const std::vector<Element*>& stops);
// Whether `a` comes before `b` in reading order.
bool readsBefore(const Element& a, const Element& b);

}  // namespace zorb::ui
