#pragma once

#include <QRect>

namespace zorb::ui {

// Where a window that goes with the game screen shown (the hint window) stands on the desktop, as the frame
// rectangle of the window: `own` is its frame at the game's place, `shown` the frame of the screen shown
// (null while none is), `available` the part of the desktop that windows may take. It keeps its own place
// while that is on the desktop and clear of the screen shown; otherwise it goes below that screen, else
// beside it (right, then left), else above it, each time whole on the desktop and clear of the screen.
// Where the desktop has room for none of these, it stands at the bottom of the desktop.
QRect companionPlace(const QRect& own, const QRect& shown, const QRect& available);

}  // namespace zorb::ui
