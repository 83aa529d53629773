#include "core/Game.h"

#include "core/Windows.h"
#include "engine/Cp1251.h"

namespace zorb {

namespace {

// A picture button's caption answers the player as its picture does, unless it has a handler of its own.
const Element& answering(const Element& element, std::function<void()> Element::*handler) {
    if (element.*handler) {
        return element;
    }
    const PictureButton* button = element.window().pictureButtonOf(element);
    return button != nullptr && button->label == &element ? *button->image : element;
}

void run(const Element& element, std::function<void()> Element::*handler) {
    if (const auto& action = answering(element, handler).*handler; action) {
        action();
    }
}

bool isTextField(ElementKind kind) {
    return kind == ElementKind::Edit || kind == ElementKind::Memo || kind == ElementKind::RichEdit ||
           kind == ElementKind::ComboBox;
}

}  // namespace

const char* const Game::kUnsavableText =
    "В тексте есть знаки, которые игра не может сохранить. Используйте русские и латинские буквы, цифры и "
    "обычные знаки препинания";

std::optional<std::string> Game::CheckedDialogs::input(const std::string& title, const std::string& prompt,
                                                       const std::string& preset) {
    std::optional<std::string> answer = platform_.input(title, prompt, preset);
    if (answer && !cp1251::encodable(*answer)) {
        platform_.message(kUnsavableText);
        return std::nullopt;
    }
    return answer;
}

Game::Game(Dialogs& dialogs, RandomSource& random)
    : checkedDialogs_(dialogs), dialogs(checkedDialogs_), random(random) {}

void Game::start(const std::function<void(Window&)>& onSplash) {
    createAllWindows(*this, onSplash);
    started_ = true;
}

void Game::endProgram() {
    if (ended_) {
        return;
    }
    ended_ = true;
    screens.stopClock();
    if (onEnded) {
        onEnded();
    }
}

bool Game::reachable(const Element& element) const {
    if (ended_ || !element.window().visible() || !element.window().enabled()) {
        return false;
    }
    for (const Element* e = &element; e != nullptr; e = e->parent()) {
        if (!e->visible() || !e->enabled()) {
            return false;
        }
    }
    return element.kind() != ElementKind::Timer;
}

bool Game::click(Element& element) {
    if (!reachable(element) || element.kind() == ElementKind::MenuItem ||
        element.kind() == ElementKind::PopupMenuItem) {
        return false;
    }
    run(element, &Element::onClick);
    return true;
}

bool Game::chooseMenu(Element& item) {
    if (!reachable(item) ||
        (item.kind() != ElementKind::MenuItem && item.kind() != ElementKind::PopupMenuItem)) {
        return false;
    }
    if (item.onClick) {
        item.onClick();
    }
    return true;
}

bool Game::hover(Element& element) {
    if (!reachable(element) || element.kind() == ElementKind::MenuItem ||
        element.kind() == ElementKind::PopupMenuItem) {
        return false;
    }
    if (!element.hint().empty() && !element.spec().look.tooltip) {
        writeHint(element.hint());
    }
    if (const PictureButton* button = element.window().pictureButtonOf(element); button != nullptr) {
        button->image->loadPicture(button->hover);
    }
    run(element, &Element::onHover);
    return true;
}

bool Game::hover(Window& window) {
    if (ended_ || !window.visible()) {
        return false;
    }
    window.restorePictures();
    if (window.onHover) {
        window.onHover();
    }
    return true;
}

bool Game::select(Element& list, int row) {
    if (!reachable(list) || list.kind() != ElementKind::ListBox || row < 0 ||
        row >= static_cast<int>(list.items().size())) {
        return false;
    }
    list.setItemIndex(row);
    if (list.onClick) {
        list.onClick();
    }
    return true;
}

bool Game::type(Element& field, std::string text) {
    if (!reachable(field) || !isTextField(field.kind())) {
        return false;
    }
    if (!cp1251::encodable(text)) {
        message(kUnsavableText);
        return true;  // typed, and refused: the field keeps its text
    }
    field.setText(std::move(text));
    if (field.onChange) {
        field.onChange();
    }
    return true;
}

bool Game::pick(Element& combo, std::string_view row) {
    if (!reachable(combo) || combo.kind() != ElementKind::ComboBox) {
        return false;
    }
    const auto& items = combo.items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i] == row) {
            combo.setItemIndex(static_cast<int>(i));
            combo.setText(items[i]);
            if (combo.onChange) {
                combo.onChange();
            }
            return true;
        }
    }
    return false;
}

bool Game::closeByPlayer(Window& window) {
    if (ended_ || !window.visible() || window.spec().border != Border::Single) {
        return false;
    }
    window.close();
    return true;
}

void Game::writeHint(const std::string& text) {
    if (Element* target = screens.hintTarget(); target != nullptr) {
        target->setText(text);
    }
}

}  // namespace zorb
