/*
 * Decides which elements take keyboard focus and in what order Tab visits them. tabStop judges by
 * kind and, for some kinds, by look, click handler or menu. readingOrder sorts the given stops
 * with readsBefore, which compares positions on the window; it does not filter them, so callers
 * pass elements already chosen.
 */
#include "ui/FocusOrder.h"

#include <algorithm>
#include <utility>

#include "engine/ElementKinds.h"

namespace zorb::ui {

namespace {

// A menu belongs to the element that is the parent of its items, so one such item in the window is
// enough.
bool hasRightClickMenu(const Element& element) {
    const auto& all = element.window().elements();
    return std::any_of(all.begin(), all.end(), [&](const auto& other) {
        return other->kind() == ElementKind::PopupMenuItem && other->parent() == &element;
    });
}

// Where the element's top left corner is on the window: an element inside a panel is placed on the panel.
std::pair<int, int> placeOnWindow(const Element& element) {
    int top = 0;
    int left = 0;
    // Adds up the offsets of the element and its parents: a button at top 10 in a panel at top 100
    // counts as 110. Parents of a kind that has no place add nothing.
    for (const Element* e = &element; e != nullptr; e = e->parent()) {
        if (kindTraits(e->kind()).placed) {
            top += e->rect().top;
            left += e->rect().left;
        }
    }
    return {top, left};
}

}  // namespace

bool tabStop(const Element& element) {
    switch (element.kind()) {
    case ElementKind::Button:
    case ElementKind::Edit:
    case ElementKind::ListBox:
    case ElementKind::ComboBox:
        return true;
    case ElementKind::Memo:
    case ElementKind::RichEdit:
        return !element.spec().look.readOnly;
    case ElementKind::Image: {
        // The picture of a picture button stands for its caption too.
        const PictureButton* button = element.window().pictureButtonOf(element);
        return (button != nullptr && button->image == &element) || element.onClick ||
               hasRightClickMenu(element);
    }
    case ElementKind::Label:
        return element.spec().look.link;
    case ElementKind::Panel:
        return static_cast<bool>(element.onClick);
    case ElementKind::Timer:
    case ElementKind::MenuItem:
    case ElementKind::PopupMenuItem:
    case ElementKind::Browser:
        break;
    }
    return false;
}

bool readsBefore(const Element& a, const Element& b) {
    // Pairs compare by top first, then left, with no tolerance: top 10, left 300 comes before top
    // 12, left 5.
    return placeOnWindow(a) < placeOnWindow(b);
}

std::vector<Element*> readingOrder(const std::vector<Element*>& stops) {
    std::vector<Element*> ordered = stops;
    // The sort must be stable to keep stops at equal positions in the order given.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Element* a, const Element* b) { return readsBefore(*a, *b); });
    return ordered;
}

}  // namespace zorb::ui
