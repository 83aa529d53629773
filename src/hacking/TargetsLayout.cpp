#include <array>

#include "core/Pictures.h"
#include "engine/Layout.h"
#include "hacking/AttackScreen.h"
#include "hacking/Hacking.h"
#include "hacking/HackingTables.h"

namespace zorb::hacking {

using namespace layout;

namespace {

constexpr Font kBold{.bold = true};

// The tools in a column on the left; the price panel opens beside the tool under the pointer.
constexpr Rect toolSlot(int index) {
    return {8, 8 + 72 * index, 169, 65};
}

// Of the tools' captions only Password Checker's, the first, answers the pointer as its picture does; the
// others are labels of their own on their pictures, which the pointer over them leaves alone.
constexpr auto kToolButtons = [] {
    auto buttons = pictureButtons(kTools, toolSlot, pictures::kMainButton);
    for (std::size_t i = 1; i < buttons.size(); ++i) {
        buttons[i] = buttons[i].withPlainCaption();
    }
    return buttons;
}();

// The levels in three columns: 1 to 3, 4 to 6, 7 and 8. The first column is the widest, for the longest
// names of targets. Each list has a right-click menu with the level's attack.
struct Column {
    int left;
    int width;
};
constexpr Column kColumns[] = {{192, 240}, {440, 232}, {680, 233}};
constexpr int kWindowWidth = 921;
constexpr int kWindowHeight = 456;
constexpr int kRowStep = 144;
constexpr int kListHeight = 121;

constexpr Rect heading(const TargetLevel& level) {
    const Column& column = kColumns[(level.level - 1) / 3];
    return {column.left, 8 + ((level.level - 1) % 3) * kRowStep, column.width, 16};
}
constexpr Rect list(const TargetLevel& level) {
    const Rect above = heading(level);
    return {above.left, above.top + 18, above.width, kListHeight};
}
static_assert(layout::inside(list(kLevels.back()), kWindowWidth, kWindowHeight));
static_assert(layout::inside(list(kLevels[5]), kWindowWidth, kWindowHeight), "the lowest list");
static_assert(layout::inside(toolSlot(static_cast<int>(kTools.size()) - 1), kWindowWidth, kWindowHeight));

constexpr auto kLevelRows = [] {
    std::array<ElementSpec, kLevels.size() * 3> rows{};
    std::size_t n = 0;
    for (const TargetLevel& level : kLevels) {
        rows[n++] = label(level.heading, level.headingText, heading(level)).withFont(kBold);
        rows[n++] = listBox(level.list, list(level));
        rows[n++] = popupItem(level.command, level.commandText, level.list);
    }
    return rows;
}();

constexpr Look kPanelLook{.background = 0xFFF8DC, .frame = true};

constexpr auto kElements = elements(
    kToolButtons, pictureButton("Image6", "Label6", "Назад", {744, 383, 169, 65}, pictures::kMainButton),
    kLevelRows,
    panel("Panel1", {200, 8, 225, 65}).hidden().withLook(kPanelLook),
    label("Label16", "Описание: ", {8, 4, 209, 18}).in("Panel1").withFont(kBold),
    label("Label17", "Действие: ", {8, 23, 209, 18}).in("Panel1").withFont(kBold),
    label("Label18", "Цена: ", {8, 42, 209, 18}).in("Panel1").withFont(kBold),
    // Over everything else, so that nothing can be reached while it shows.
    panel("Panel2", {0, 0, kWindowWidth, kWindowHeight}, kAccessDenied)
        .hidden()
        .withFont({.size = 64, .bold = true, .color = 0xFF0000})
        .withLook({.background = 0x000000}),
    timer("Timer1", 1000));

constexpr WindowSpec kWindow{.name = "Form19",
                             .caption = "Взлом(хакерская атака)",
                             .rect = {4, 120, kWindowWidth, kWindowHeight},
                             .background = kSkyBlue,
                             .back = "Image6"};

}  // namespace

constinit const ScreenDecl kTargetsScreen{&kWindow, kElements, createTargetsScreen};

}  // namespace zorb::hacking
