#pragma once

#include "engine/Screen.h"

namespace zorb::companies::grid {

// The company screens lay their picture buttons out alike: columns of six buttons under a line for group
// headers, filled column by column.
inline constexpr int kColumnStep = 176;
inline constexpr int kRowStep = 72;
inline constexpr int kTop = 32;

// The place of the button at `index`, counted down the first column, then down the next.
constexpr Rect slot(int index) {
    return {8 + (index / 6) * kColumnStep, kTop + (index % 6) * kRowStep, 169, 65};
}

}  // namespace zorb::companies::grid
