/*
 * Carries the player's actions into the game and the game's boxes out to the platform. An action
 * first checks that its target can be reached, then runs through act(), which tells the observer.
 * Rules speak through GameDialogs, which shows a message at once or, inside a timer's tick, holds
 * it until the tick returns. The count of open boxes joins the two: while it is above zero,
 * actions refuse. After endProgram() both do nothing.
 */
#include "core/Game.h"

#include "core/Windows.h"
#include "engine/Cp1251.h"
#include "engine/ElementKinds.h"

namespace zorb {

namespace {

// A picture button's caption answers the player as its picture does, unless it has a handler of its own.
const Element& answering(const Element& element, std::function<void()> Element::*handler) {
    if (element.*handler) {
        return element;
    }
    // Only a caption is redirected; an element of no button comes back as it is, and run() then
    // does nothing for want of a handler.
    const PictureButton* button = element.window().pictureButtonOf(element);
    return button != nullptr && button->label == &element ? *button->image : element;
}

void run(const Element& element, std::function<void()> Element::*handler) {
    if (const auto& action = answering(element, handler).*handler; action) {
        action();
    }
}

}  // namespace

const char* const Game::kUnsavableText =
    "В тексте есть знаки, которые игра не может сохранить. Используйте русские и латинские буквы, цифры и "
    "обычные знаки препинания";

// The destructor lowers the count even when `ask` throws, or the player would stay locked out.
// Boxes nest, hence a count: a tick that opens one under another takes it from 1 to 2 and back to
// 1.
template <class Ask>
auto Game::GameDialogs::opened(Ask ask) {
    ++open_;
    struct Closed {
        int& open;
        ~Closed() { --open; }
    } closed{open_};
    return ask();
}

void Game::GameDialogs::message(const std::string& text) {
    if (closed_) {
        return;
    }
    if (!held_.empty()) {
        held_.back().push_back(text);
        return;
    }
    opened([&] { platform_.message(text); });
}

// A box the rule waits for: the tick's messages so far first, and nothing once the program has ended (a
// box open at the end comes back cancelled).
template <class Ask>
std::optional<std::string> Game::GameDialogs::asked(Ask ask) {
    if (closed_) {
        return std::nullopt;
    }
    if (!held_.empty()) {
        showHeld(held_.back());
    }
    std::optional<std::string> answer = opened(ask);
    return closed_ ? std::nullopt : answer;
}

std::optional<std::string> Game::GameDialogs::askInput(const std::string& title, const std::string& prompt,
                                                       const std::string& preset, Echo echo) {
    std::optional<std::string> answer = asked([&] { return platform_.input(title, prompt, preset, echo); });
    // Shown through the platform directly, because message() would hold the refusal back until the
    // end of a tick that asked the question.
    if (answer && !cp1251::encodable(*answer)) {
        opened([&] { platform_.message(kUnsavableText); });
        return std::nullopt;
    }
    return answer;
}

std::optional<std::string> Game::GameDialogs::openFileName() {
    return asked([&] { return platform_.openFileName(); });
}

std::optional<std::string> Game::GameDialogs::saveFileName() {
    return asked([&] { return platform_.saveFileName(); });
}

void Game::GameDialogs::openDocument(const std::string& name) {
    if (!closed_) {
        platform_.openDocument(name);
    }
}

// Each tick pushes its own list and takes that one off on every way out, so a nested tick leaves
// the outer one's messages alone. A tick that throws loses its messages.
void Game::GameDialogs::runTick(const std::function<void()>& tick) {
    held_.emplace_back();
    try {
        tick();
    } catch (...) {
        held_.pop_back();
        throw;
    }
    if (held_.back().empty()) {
        held_.pop_back();  // the usual tick, which said nothing
        return;
    }
    std::vector<std::string> held = std::move(held_.back());
    held_.pop_back();
    showHeld(held);
}

// Taken out one by one before it is shown: a tick that fires while the box is open holds its own.
void Game::GameDialogs::showHeld(std::vector<std::string>& held) {
    // `held` may lie inside held_, whose storage can move when a tick starts under an open box, so
    // it is emptied first and not touched again.
    std::vector<std::string> shown = std::move(held);
    held.clear();
    for (const std::string& text : shown) {
        if (closed_) {
            return;  // the program ended while an earlier one was open
        }
        opened([&] { platform_.message(text); });
    }
}

void Game::GameDialogs::showHeldMessages() {
    // By place, not by reference: a box shown here may let a tick hold messages of its own.
    for (std::size_t i = 0; i < held_.size(); ++i) {
        showHeld(held_[i]);
    }
}

// gameDialogs_ is declared first and wraps the parameter `dialogs`; the member of that name then
// refers to the wrapper.
Game::Game(Dialogs& dialogs, RandomSource& random)
    : gameDialogs_(dialogs), dialogs(gameDialogs_), random(random) {
    screens.aroundTick = [this](const std::function<void()>& tick) { gameDialogs_.runTick(tick); };
}

void Game::start(const std::function<void(Window&)>& onSplash) {
    createAllWindows(*this, onSplash);
    started_ = true;
}

// ended_ goes up first, so a second call made while the last messages are open returns at once.
// Those messages must come before close(), which would drop them.
void Game::endProgram() {
    if (ended_) {
        return;
    }
    ended_ = true;
    screens.stopClock();
    // The game's last words (the loss) are said before it ends; after them nothing is shown or asked.
    gameDialogs_.showHeldMessages();
    gameDialogs_.close();
    if (onEnded) {
        onEnded();
    }
}

// A visible button in a hidden container fails when the walk through parent() reaches that
// container.
bool Game::reachable(const Element& element) const {
    if (ended_ || gameDialogs_.boxOpen() || !element.window().visible() || !element.window().enabled()) {
        return false;
    }
    for (const Element* e = &element; e != nullptr; e = e->parent()) {
        if (!e->visible() || !e->enabled()) {
            return false;
        }
    }
    return kindTraits(element.kind()).drawn;
}

// `action` is held by value because the observer reads it after `run`. If `run` throws,
// actionStarts() gets no matching actionDone().
template <class Act>
void Game::act(PlayerAction action, Act run) {
    if (actionObserver_ == nullptr) {
        run();
        return;
    }
    actionObserver_->actionStarts(action.kind);
    run();
    actionObserver_->actionDone(action);
}

// True means the click landed, not that anything happened: an element without a handler, or a list
// with no row chosen, gives true too.
bool Game::click(Element& element) {
    if (!reachable(element) || !kindTraits(element.kind()).clicked) {
        return false;
    }
    act({PlayerAction::Kind::Click, element.path()}, [&] {
        // A list's click is the click on one of its rows: on a list with no row chosen it does nothing.
        if (kindTraits(element.kind()).rowClicked && element.itemIndex() < 0) {
            return;
        }
        zorb::run(element, &Element::onClick);
    });
    return true;
}

bool Game::chooseMenu(Element& item) {
    if (!reachable(item) || !kindTraits(item.kind()).menuItem) {
        return false;
    }
    act({PlayerAction::Kind::Menu, item.path()}, [&] {
        if (item.onClick) {
            item.onClick();
        }
    });
    return true;
}

// The handler runs last, so it can replace the hint and the hover picture set before it.
bool Game::hover(Element& element) {
    if (!reachable(element) || !kindTraits(element.kind()).pointed) {
        return false;
    }
    act({PlayerAction::Kind::Hover, element.path()}, [&] {
        if (!element.hint().empty() && !element.spec().look.tooltip) {
            writeHint(element.hint());
        }
        if (const PictureButton* button = element.window().pictureButtonOf(element); button != nullptr) {
            button->image->loadPicture(button->hover);
        }
        zorb::run(element, &Element::onHover);
    });
    return true;
}

bool Game::hover(Window& window) {
    if (ended_ || gameDialogs_.boxOpen() || !window.visible()) {
        return false;
    }
    act({PlayerAction::Kind::HoverWindow, window.name()}, [&] {
        window.restorePictures();
        if (window.onHover) {
            window.onHover();
        }
    });
    return true;
}

// With 3 items, rows 0 to 2 pass and 3 or -1 gives false. The index is set before onClick, so the
// handler sees the new row.
bool Game::select(Element& list, int row) {
    if (!reachable(list) || !kindTraits(list.kind()).rowClicked || row < 0 ||
        row >= static_cast<int>(list.items().size())) {
        return false;
    }
    act({PlayerAction::Kind::Select, list.path(), {}, row}, [&] {
        list.setItemIndex(row);
        if (list.onClick) {
            list.onClick();
        }
    });
    return true;
}

// A refused text still gives true and still reaches the observer, whose copy is made before the
// lambda moves `text` into the field.
bool Game::type(Element& field, std::string text) {
    if (!reachable(field) || !kindTraits(field.kind()).typed) {
        return false;
    }
    act({PlayerAction::Kind::Type, field.path(), text}, [&] {
        if (!cp1251::encodable(text)) {
            message(kUnsavableText);  // typed, and refused: the field keeps its text
            return;
        }
        field.setText(std::move(text));
        if (field.onChange) {
            field.onChange();
        }
    });
    return true;
}

// Takes the first row with exactly this text. Without a match nothing changes, the observer is not
// told and the result is false.
bool Game::pick(Element& combo, std::string_view row) {
    if (!reachable(combo) || !kindTraits(combo.kind()).rowPicked) {
        return false;
    }
    const auto& items = combo.items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i] == row) {
            act({PlayerAction::Kind::Pick, combo.path(), std::string(row)}, [&] {
                combo.setItemIndex(static_cast<int>(i));
                combo.setText(items[i]);
                if (combo.onChange) {
                    combo.onChange();
                }
            });
            return true;
        }
    }
    return false;
}

bool Game::closeByPlayer(Window& window) {
    if (ended_ || gameDialogs_.boxOpen() || !window.visible() || window.spec().border != Border::Single) {
        return false;
    }
    act({PlayerAction::Kind::Close, window.name()}, [&] { window.close(); });
    return true;
}

// Without a hint target the text is dropped.
void Game::writeHint(const std::string& text) {
    if (Element* target = screens.hintTarget(); target != nullptr) {
        target->setText(text);
    }
}

}  // namespace zorb
