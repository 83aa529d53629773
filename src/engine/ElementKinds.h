#pragma once

#include <string_view>

#include "engine/Screen.h"

namespace zorb {

// What the player can do with an element of each kind, and which of its properties mean something. The
// game's actions, the script runner's names and the window layer all read this one table.
struct KindTraits {
    std::string_view name;    // as messages name the kind
    bool drawn = true;        // a widget on the window (a timer only runs on the clock)
    bool clicked = false;     // the player clicks it
    bool pointed = false;     // the pointer over it counts
    bool typed = false;       // its text is typed into
    bool rowClicked = false;  // the player clicks one of its rows
    bool rowPicked = false;   // the player chooses one of its rows from a drop-down
    bool menuItem = false;    // chosen from a menu, the main one or a right-click one
    bool caption = false;     // its text is a caption
    bool text = false;        // its text is the player's (`Text`)
    bool placed = true;       // it has a place and a size on its window
    bool picture = false;     // it shows a picture file
    bool rows = false;        // it holds rows
    bool interval = false;    // it fires at an interval
};

// One row per kind. The switch has no default, so a new kind does not build until it has its row.
constexpr KindTraits kindTraits(ElementKind kind) {
    switch (kind) {
    case ElementKind::Label:
        return {.name = "label", .clicked = true, .pointed = true, .caption = true};
    case ElementKind::Image:
        return {.name = "picture", .clicked = true, .pointed = true, .picture = true};
    case ElementKind::Button:
        return {.name = "button", .clicked = true, .pointed = true, .caption = true};
    case ElementKind::Edit:
        return {.name = "edit field", .clicked = true, .pointed = true, .typed = true, .text = true};
    case ElementKind::Memo:
        return {.name = "memo", .clicked = true, .pointed = true, .typed = true, .text = true};
    case ElementKind::RichEdit:
        return {.name = "rich-text box", .clicked = true, .pointed = true, .typed = true, .text = true};
    case ElementKind::ListBox:
        return {.name = "list box", .clicked = true, .pointed = true, .rowClicked = true, .rows = true};
    case ElementKind::ComboBox:
        return {.name = "combo box", .clicked = true, .pointed = true, .typed = true, .rowPicked = true,
                .text = true, .rows = true};
    case ElementKind::Panel:
        return {.name = "panel", .clicked = true, .pointed = true, .caption = true};
    case ElementKind::Timer:
        return {.name = "timer", .drawn = false, .placed = false, .interval = true};
    case ElementKind::MenuItem:
        return {.name = "menu item", .menuItem = true, .caption = true, .placed = false};
    case ElementKind::PopupMenuItem:
        return {.name = "right-click menu item", .menuItem = true, .caption = true, .placed = false};
    case ElementKind::Browser:
        return {.name = "browser", .clicked = true, .pointed = true};
    }
    return {};
}

}  // namespace zorb
