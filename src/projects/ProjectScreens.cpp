#include "projects/ProjectScreens.h"

#include "core/Game.h"
#include "engine/Layout.h"

namespace zorb {

using namespace layout;

namespace {

constexpr Rect kStart{480, 372, 169, 65};

// The progress line is shown while a project runs; the day tick advances it.
constexpr ElementSpec kElements[] = {
    listBox("ListBox1", {16, 32, 150, 120}),
    listBox("ListBox2", {176, 32, 150, 120}),
    listBox("ListBox3", {336, 32, 150, 120}),
    listBox("ListBox4", {496, 32, 150, 120}),
    label("Label7", "", {16, 200, 400, 16}),
    label("Label8", "", {16, 220, 400, 16}),
    label("Label9", "", {16, 240, 400, 16}),
    label("Label10", "", {16, 260, 400, 16}).hidden(),
    image("Image2", kStart),
    caption("Label6", "", kStart),
};

constexpr WindowSpec kWindow{
    .name = "Form15", .caption = "Разработка", .rect = {4, 120, 672, 455}, .background = kSkyBlue, .ready = false};

}  // namespace

void createDevelopmentScreen(Game& game) {
    game.screens.addWindow(kWindow, kElements);
}

}  // namespace zorb
