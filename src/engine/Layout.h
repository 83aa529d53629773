#pragma once

#include "engine/Screen.h"

// Builders for the element tables that declare each window.
namespace zorb::layout {

constexpr ElementSpec label(std::string_view name, std::string_view text, Rect rect) {
    return {.name = name, .kind = ElementKind::Label, .text = text, .rect = rect};
}

// A multi-line label that wraps its text within its width.
constexpr ElementSpec textBlock(std::string_view name, std::string_view text, Rect rect) {
    return {.name = name, .kind = ElementKind::Label, .text = text, .rect = rect, .look = {.wordWrap = true}};
}

// An underlined text that acts as a link.
constexpr ElementSpec link(std::string_view name, std::string_view text, Rect rect) {
    return {.name = name,
            .kind = ElementKind::Label,
            .text = text,
            .rect = rect,
            .font = {.underline = true},
            .look = {.link = true}};
}

constexpr ElementSpec image(std::string_view name, Rect rect) {
    return {.name = name, .kind = ElementKind::Image, .rect = rect, .look = {.stretch = true}};
}

// The caption label of a picture button, centred on the picture's rectangle.
constexpr ElementSpec caption(std::string_view name, std::string_view text, Rect picture) {
    return {.name = name,
            .kind = ElementKind::Label,
            .text = text,
            .rect = {picture.left + 4, picture.top + picture.height / 2 - 9, picture.width - 8, 18},
            .font = {.bold = true},
            .look = {.align = Align::Center}};
}

constexpr ElementSpec button(std::string_view name, std::string_view text, Rect rect) {
    return {.name = name, .kind = ElementKind::Button, .text = text, .rect = rect};
}

constexpr ElementSpec edit(std::string_view name, std::string_view text, Rect rect) {
    return {.name = name, .kind = ElementKind::Edit, .text = text, .rect = rect};
}

constexpr ElementSpec memo(std::string_view name, std::string_view text, Rect rect) {
    return {.name = name, .kind = ElementKind::Memo, .text = text, .rect = rect, .look = {.readOnly = true}};
}

constexpr ElementSpec listBox(std::string_view name, Rect rect) {
    return {.name = name, .kind = ElementKind::ListBox, .rect = rect};
}

constexpr ElementSpec panel(std::string_view name, Rect rect) {
    return {.name = name, .kind = ElementKind::Panel, .rect = rect, .look = {.frame = true}};
}

// Timers start stopped.
constexpr ElementSpec timer(std::string_view name, int milliseconds) {
    return {.name = name, .kind = ElementKind::Timer, .enabled = false, .interval = milliseconds};
}

// A menu item; `parent` is the item whose submenu holds it, empty for the menu bar.
constexpr ElementSpec menuItem(std::string_view name, std::string_view text, std::string_view parent = {}) {
    return {.name = name, .kind = ElementKind::MenuItem, .text = text, .parent = parent};
}

}  // namespace zorb::layout
