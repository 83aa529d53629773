#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "engine/Screen.h"

// Builders for the element tables that declare each window.
namespace zorb::layout {

// Whether `r` lies whole inside a window's client area or a panel of `width` x `height`: the layout tables
// assert it of the places they compute.
constexpr bool inside(Rect r, int width, int height) {
    return r.left >= 0 && r.top >= 0 && r.width >= 0 && r.height >= 0 && r.left + r.width <= width &&
           r.top + r.height <= height;
}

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

// A picture button: the picture and the caption label on top of it, declared together. Either answers a click
// and the pointer as the picture does.
struct PictureButtonSpec {
    ElementSpec picture;
    ElementSpec caption;

    constexpr PictureButtonSpec hidden() const { return {picture.hidden(), caption.hidden()}; }
    constexpr PictureButtonSpec disabled() const { return {picture.disabled(), caption.disabled()}; }
    constexpr PictureButtonSpec in(std::string_view panel) const { return {picture.in(panel), caption.in(panel)}; }
    // A caption label of its own making instead of the one centred on the picture; its name stays.
    constexpr PictureButtonSpec withCaption(ElementSpec label) const {
        label.name = caption.name;
        return {picture, label};
    }
    constexpr PictureButtonSpec withHint(std::string_view text) const {
        return {picture.withHint(text), caption.withHint(text)};
    }
    constexpr PictureButtonSpec withFont(Font f) const { return {picture, caption.withFont(f)}; }
    // The caption stays a label of its own on the picture: the pointer over it leaves the picture as it is,
    // and a click on it runs only the label's own handler.
    constexpr PictureButtonSpec withPlainCaption() const {
        ElementSpec alone = picture;
        alone.captionLabel = {};
        return {alone, caption};
    }
};

constexpr PictureButtonSpec pictureButton(std::string_view image, std::string_view label, std::string_view text,
                                          Rect rect, const ButtonPictures& pictures) {
    ElementSpec picture{.name = image, .kind = ElementKind::Image, .rect = rect, .look = {.stretch = true}};
    picture.button = &pictures;
    picture.captionLabel = label;
    return {picture, caption(label, text, rect)};
}

// A picture button for each row of a game table (rows with `image`, `label` and `caption`), the row at
// `index` placed at `slot(index)`.
template <class Row, std::size_t N, class Slot>
constexpr std::array<PictureButtonSpec, N> pictureButtons(const std::array<Row, N>& rows, Slot slot,
                                                          const ButtonPictures& pictures) {
    std::array<PictureButtonSpec, N> buttons{};
    for (std::size_t i = 0; i < N; ++i) {
        buttons[i] = pictureButton(rows[i].image, rows[i].label, rows[i].caption, slot(static_cast<int>(i)), pictures);
    }
    return buttons;
}

constexpr ElementSpec button(std::string_view name, std::string_view text, Rect rect) {
    return {.name = name, .kind = ElementKind::Button, .text = text, .rect = rect};
}

constexpr ElementSpec edit(std::string_view name, std::string_view text, Rect rect) {
    return {.name = name, .kind = ElementKind::Edit, .text = text, .rect = rect};
}

// A drop-down list whose field also takes typing; `text` shows until a row is chosen, `items` are the rows
// separated by '|'.
constexpr ElementSpec comboBox(std::string_view name, std::string_view text, Rect rect, std::string_view items) {
    return {.name = name, .kind = ElementKind::ComboBox, .text = text, .rect = rect, .items = items};
}

constexpr ElementSpec memo(std::string_view name, std::string_view text, Rect rect) {
    return {.name = name, .kind = ElementKind::Memo, .text = text, .rect = rect, .look = {.readOnly = true}};
}

// A read-only box of formatted lines.
constexpr ElementSpec richEdit(std::string_view name, Rect rect) {
    return {.name = name, .kind = ElementKind::RichEdit, .rect = rect, .look = {.readOnly = true}};
}

constexpr ElementSpec listBox(std::string_view name, Rect rect) {
    return {.name = name, .kind = ElementKind::ListBox, .rect = rect};
}

// A panel holds other elements, and may carry a caption of its own in its middle.
constexpr ElementSpec panel(std::string_view name, Rect rect, std::string_view caption = {}) {
    return {.name = name, .kind = ElementKind::Panel, .text = caption, .rect = rect, .look = {.frame = true}};
}

// The embedded web browser of the internet screen.
constexpr ElementSpec browser(std::string_view name, Rect rect) {
    return {.name = name, .kind = ElementKind::Browser, .rect = rect};
}

// Timers start stopped.
constexpr ElementSpec timer(std::string_view name, int milliseconds) {
    return {.name = name, .kind = ElementKind::Timer, .enabled = false, .interval = milliseconds};
}

// A menu item; `parent` is the item whose submenu holds it, empty for the menu bar.
constexpr ElementSpec menuItem(std::string_view name, std::string_view text, std::string_view parent = {}) {
    return {.name = name, .kind = ElementKind::MenuItem, .text = text, .parent = parent};
}

// A window's element table from rows of elements, picture buttons and arrays of either, in this order.
namespace detail {

template <class Row>
struct RowSize;
template <>
struct RowSize<ElementSpec> {
    static constexpr std::size_t value = 1;
};
template <>
struct RowSize<PictureButtonSpec> {
    static constexpr std::size_t value = 2;
};
template <class Row, std::size_t N>
struct RowSize<std::array<Row, N>> {
    static constexpr std::size_t value = N * RowSize<Row>::value;
};
template <class Row, std::size_t N>
struct RowSize<Row[N]> {
    static constexpr std::size_t value = N * RowSize<Row>::value;
};

template <std::size_t Size>
constexpr void append(std::array<ElementSpec, Size>& all, std::size_t& n, const ElementSpec& row) {
    all[n++] = row;
}
template <std::size_t Size>
constexpr void append(std::array<ElementSpec, Size>& all, std::size_t& n, const PictureButtonSpec& row) {
    all[n++] = row.picture;
    all[n++] = row.caption;
}
template <std::size_t Size, class Row, std::size_t N>
constexpr void append(std::array<ElementSpec, Size>& all, std::size_t& n, const std::array<Row, N>& rows) {
    for (const Row& row : rows) {
        append(all, n, row);
    }
}
template <std::size_t Size, class Row, std::size_t N>
constexpr void append(std::array<ElementSpec, Size>& all, std::size_t& n, const Row (&rows)[N]) {
    for (const Row& row : rows) {
        append(all, n, row);
    }
}

}  // namespace detail

template <class... Rows>
constexpr auto elements(const Rows&... rows) {
    std::array<ElementSpec, (detail::RowSize<std::remove_cvref_t<Rows>>::value + ... + 0)> all{};
    std::size_t n = 0;
    (detail::append(all, n, rows), ...);
    return all;
}

// An item of the right-click menu of the element `owner`.
constexpr ElementSpec popupItem(std::string_view name, std::string_view text, std::string_view owner) {
    return {.name = name, .kind = ElementKind::PopupMenuItem, .text = text, .parent = owner};
}

}  // namespace zorb::layout
