/*
 * Keeps the state of windows and their elements in memory, reports changes to one observer, and
 * drives element timers from a simulated clock. A setter stores the new value, then passes a
 * change kind to `Screens`, which counts it and forwards it, so the observer reads the new state.
 * Windows are built from spec tables and register their timers when they are added. Timers that
 * are on with a positive interval sit in one sorted list, which `runTimers` searches again before
 * each tick because a handler may alter it.
 */
#include "engine/Screen.h"

#include <algorithm>
#include <stdexcept>

namespace zorb {

namespace {

// Walks back over the digits at the end of the name, then reads them forwards: "Timer12" gives 12,
// and a name without final digits gives 0. Reading stops once the number reaches 100000, so the
// result has at most six digits and cannot overflow an int.
int trailingNumber(std::string_view name) {
    std::size_t start = name.size();
    while (start > 0 && name[start - 1] >= '0' && name[start - 1] <= '9') {
        --start;
    }
    int number = 0;
    for (std::size_t i = start; i < name.size() && number < 100000; ++i) {
        number = number * 10 + (name[i] - '0');
    }
    return number;
}

}  // namespace

std::vector<std::string> splitRows(std::string_view rows) {
    std::vector<std::string> result;
    if (rows.empty()) {
        return result;
    }
    std::size_t start = 0;
    while (true) {
        std::size_t bar = rows.find('|', start);
        // Empty rows between or after bars are kept: "a||b" gives "a", "" and "b", and "a|" gives
        // "a" and "". Without a further bar, the count is npos and the row takes the rest of the
        // text.
        result.emplace_back(rows.substr(start, bar == std::string_view::npos ? bar : bar - start));
        if (bar == std::string_view::npos) {
            return result;
        }
        start = bar + 1;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Element

Element::Element(Window& window, const ElementSpec& spec, Element* parent, int number)
    : window_(window),
      spec_(spec),
      parent_(parent),
      name_(spec.name),
      kind_(spec.kind),
      number_(number),
      text_(spec.text),
      visible_(spec.visible),
      enabled_(spec.enabled),
      rect_(spec.rect),
      font_(spec.font),
      items_(splitRows(spec.items)),
      hint_(spec.hint),
      interval_(spec.interval) {}

std::string Element::path() const {
    return window_.name() + "." + name_;
}

void Element::changed(Change change) {
    window_.screens().elementChanged(*this, change);
}

void Element::setText(std::string_view text) {
    if (text != text_) {
        text_.assign(text);
        // Counted before the notice goes out, so an observer that reads the count already sees
        // this change.
        ++textChanges_;
        changed(Change::Text);
    }
}

void Element::setVisible(bool visible) {
    if (visible != visible_) {
        visible_ = visible;
        changed(Change::Visible);
    }
}

void Element::setEnabled(bool enabled) {
    // Enabling a timer that is already on leaves its due time alone, so repeated calls do not put
    // off the next tick.
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    if (kind_ == ElementKind::Timer && enabled) {
        // A timer switched on ticks first one full interval later.
        due_ = window_.screens().now() + interval_;
    }
    // The clock's list is updated before the observer hears of the change, so `nextDue` already
    // takes this timer into account if the observer asks.
    if (kind_ == ElementKind::Timer) {
        window_.screens().timerChanged(*this);
    }
    changed(kind_ == ElementKind::Timer ? Change::Timer : Change::Enabled);
}

void Element::setRect(Rect rect) {
    if (rect.left != rect_.left || rect.top != rect_.top || rect.width != rect_.width ||
        rect.height != rect_.height) {
        rect_ = rect;
        changed(Change::Geometry);
    }
}

// Fonts are not compared: each call reports a change, even when the font is the same.
void Element::setFont(Font font) {
    font_ = font;
    changed(Change::Font);
}

void Element::loadPicture(std::string path, PictureBase base) {
    if (path != picture_ || base != pictureBase_) {
        picture_ = std::move(path);
        pictureBase_ = base;
        changed(Change::Picture);
    }
}

void Element::setItems(std::vector<std::string> items) {
    items_ = std::move(items);
    // The old choice may not exist in the new list, so it is dropped. This goes out with the Items
    // notice, without a separate ItemIndex one.
    itemIndex_ = -1;
    changed(Change::Items);
}

void Element::addItem(std::string item) {
    items_.push_back(std::move(item));
    changed(Change::ItemAdded);
}

void Element::setItemIndex(int index) {
    // An index outside the list means no choice: with three rows, 2 is kept while 3 or -5 becomes
    // -1.
    if (index < -1 || index >= static_cast<int>(items_.size())) {
        index = -1;
    }
    if (index != itemIndex_) {
        itemIndex_ = index;
        changed(Change::ItemIndex);
    }
}

void Element::setHint(std::string hint) {
    if (hint != hint_) {
        hint_ = std::move(hint);
        changed(Change::Hint);
    }
}

void Element::setShowHint(bool show) {
    if (show != showHint_) {
        showHint_ = show;
        changed(Change::Hint);
    }
}

void Element::setInterval(int interval) {
    if (interval == interval_) {
        return;
    }
    interval_ = interval;
    // With the clock at 5000, a change from 1000 to 200 makes the timer due at 5200, whatever was
    // left of the old interval. A timer that is off gets its due time when it is enabled.
    if (enabled_) {
        due_ = window_.screens().now() + interval_;  // a new interval starts the count again
    }
    if (kind_ == ElementKind::Timer) {
        window_.screens().timerChanged(*this);
    }
    changed(Change::Timer);
}

// ---------------------------------------------------------------------------------------------------------
// Window

Window::Window(Screens& screens, const WindowSpec& spec, std::span<const ElementSpec> elements, int order)
    : screens_(screens), spec_(spec), name_(spec.name), order_(order), caption_(spec.caption), rect_(spec.rect) {
    elements_.reserve(elements.size());
    for (const ElementSpec& element : elements) {
        Element* parent = nullptr;
        if (!element.parent.empty()) {
            // Looks among the elements made so far, so a parent's row must come before the rows of
            // its children.
            parent = find(element.parent);
            if (parent == nullptr) {
                throw std::logic_error(name_ + ": " + std::string(element.name) + " before its parent");
            }
        }
        // The element keeps a reference to its row, so the spec table must outlive the window.
        auto made = std::make_unique<Element>(*this, element, parent, trailingNumber(element.name));
        // The key is a view of the element's own name. It stays valid because the element lives on
        // the heap and does not move when the vector takes over its pointer.
        if (!byName_.emplace(made->name(), made.get()).second) {
            throw std::logic_error(name_ + ": two elements named " + made->name());
        }
        if (made->kind() == ElementKind::Timer) {
            timers_.push_back(made.get());
        }
        elements_.push_back(std::move(made));
    }
    // A second pass, because a caption label may stand later in the table than its picture.
    for (const auto& element : elements_) {
        const ElementSpec& spec = element->spec();
        if (spec.button == nullptr) {
            continue;
        }
        Element* label = nullptr;
        if (!spec.captionLabel.empty()) {
            label = find(spec.captionLabel);
            if (label == nullptr) {
                throw std::logic_error(name_ + ": the caption " + std::string(spec.captionLabel) + " of " +
                                       element->name() + " is missing");
            }
        }
        pictureButtons_.push_back(
            {element.get(), label, std::string(spec.button->normal), std::string(spec.button->hover)});
    }
    // Orders by number rather than by text, so Timer2 comes before Timer10; timers with equal
    // numbers keep their table order.
    std::stable_sort(timers_.begin(), timers_.end(),
                     [](const Element* x, const Element* y) { return x->number() < y->number(); });
}

void Window::setCaption(std::string caption) {
    if (caption != caption_) {
        caption_ = std::move(caption);
        screens_.windowChanged(*this, Change::Text);
    }
}

void Window::setRect(Rect rect) {
    rect_ = rect;
    screens_.windowChanged(*this, Change::Geometry);
}

void Window::setVisible(bool visible) {
    if (visible != visible_) {
        visible_ = visible;
        screens_.windowChanged(*this, Change::Visible);
    }
}

void Window::setEnabled(bool enabled) {
    if (enabled != enabled_) {
        enabled_ = enabled;
        screens_.windowChanged(*this, Change::Enabled);
    }
}

// The window is already hidden when the close step runs, so the step can show another one in its
// place. The step also runs if the window was hidden before the call.
void Window::close() {
    hide();
    if (onClose) {
        onClose();
    }
}

Element* Window::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

Element& Window::operator[](std::string_view name) const {
    Element* element = find(name);
    if (element == nullptr) {
        throw std::logic_error(name_ + " has no element " + std::string(name));
    }
    return *element;
}

// Accepts either half of a picture button, so the pointer on the caption finds the same pictures.
// Returns null for an element that belongs to none.
const PictureButton* Window::pictureButtonOf(const Element& element) const {
    for (const PictureButton& button : pictureButtons_) {
        if (button.image == &element || button.label == &element) {
            return &button;
        }
    }
    return nullptr;
}

void Window::restorePictures() {
    for (const PictureButton& button : pictureButtons_) {
        // `loadPicture` ignores a picture that is already loaded, so buttons that show their
        // normal one cause no notice.
        button.image->loadPicture(button.normal);
    }
}

// ---------------------------------------------------------------------------------------------------------
// ElementGroup

ElementGroup::ElementGroup(const Window& window, std::initializer_list<std::string_view> names) {
    elements_.reserve(names.size());
    for (std::string_view name : names) {
        // The lookup throws on an unknown name, so a wrong name shows up when the group is made.
        // The group holds plain pointers and must not be used after the window is gone.
        elements_.push_back(&window[name]);
    }
}

void ElementGroup::setVisible(bool visible) const {
    for (Element* element : elements_) {
        element->setVisible(visible);
    }
}

void ElementGroup::setEnabled(bool enabled) const {
    for (Element* element : elements_) {
        element->setEnabled(enabled);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Screens

Window& Screens::addWindow(const WindowSpec& spec, std::span<const ElementSpec> elements) {
    // The number of windows so far becomes the creation order, starting at 0.
    auto window = std::make_unique<Window>(*this, spec, elements, static_cast<int>(windows_.size()));
    Window* made = window.get();
    if (!byName_.emplace(made->name(), made).second) {
        throw std::logic_error("two windows named " + made->name());
    }
    windows_.push_back(std::move(window));
    order_.push_back(made);
    for (Element* timer : made->timers()) {
        // The index runs on across windows: if the first window has two timers, they get 0 and 1,
        // and the next window's first timer gets 2. It must be set before `timerChanged`, which
        // ignores a timer without one.
        timer->timerIndex_ = static_cast<int>(timers_.size());
        timers_.push_back(timer);
        timerChanged(*timer);
    }
    return *made;
}

Window* Screens::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

Window& Screens::operator[](std::string_view name) const {
    Window* window = find(name);
    if (window == nullptr) {
        throw std::logic_error("no window " + std::string(name));
    }
    return *window;
}

Element* Screens::findElement(std::string_view path) const {
    // Splits at the first dot, so any later dot belongs to the element's name. A path without a
    // dot, or with an unknown window, gives null.
    auto dot = path.find('.');
    if (dot == std::string_view::npos) {
        return nullptr;
    }
    Window* window = find(path.substr(0, dot));
    return window == nullptr ? nullptr : window->find(path.substr(dot + 1));
}

Element& Screens::element(std::string_view path) const {
    Element* element = findElement(path);
    if (element == nullptr) {
        throw std::logic_error("no element " + std::string(path));
    }
    return *element;
}

void Screens::elementChanged(Element& element, Change change) {
    // Changes are counted even while no observer is set.
    ++changes_;
    if (observer_ != nullptr) {
        observer_->elementChanged(element, change);
    }
}

void Screens::windowChanged(Window& window, Change change) {
    ++changes_;
    if (observer_ != nullptr) {
        observer_->windowChanged(window, change);
    }
}

void Screens::timerChanged(Element& timer) {
    if (timer.timerIndex_ < 0) {
        return;  // its window is still being made; it joins the clock with the window
    }
    // The interval must be positive: `runTimers` moves the due time on by it, and with 0 the same
    // timer would stay due and the loop would not end.
    const bool running = timer.enabled() && timer.interval() > 0;
    if (running == timer.running_) {
        return;
    }
    timer.running_ = running;
    // `running_` is sorted by firing index, so this finds the place to insert at or, as indexes
    // are unique, the timer to remove. With 0, 3 and 7 running, timer 5 goes in before 7.
    auto at = std::lower_bound(running_.begin(), running_.end(), timer.timerIndex_,
                               [](const Element* listed, int index) { return listed->timerIndex_ < index; });
    if (running) {
        running_.insert(at, &timer);
    } else {
        running_.erase(at);
    }
}

std::int64_t Screens::nextDue() const {
    std::int64_t next = -1;
    if (stopped_) {
        return next;
    }
    for (const Element* timer : running_) {
        // A negative `next` means no timer has been looked at yet, so the first one is taken as it
        // is.
        if (next < 0 || timer->due() < next) {
            next = timer->due();
        }
    }
    return next;
}

// The earliest due running timer, the first in firing order among equal ones, if it is due by `until`.
Element* Screens::firstDue(std::int64_t until) const {
    Element* first = nullptr;
    for (Element* timer : running_) {
        // The strict comparison keeps the earlier timer on a tie: with due times 300, 200 and 200,
        // the second one is chosen.
        if (first == nullptr || timer->due() < first->due()) {
            first = timer;
        }
    }
    return first != nullptr && first->due() <= until ? first : nullptr;
}

void Screens::runTimers(std::int64_t until) {
    // Tested before each tick, so a handler that stops the clock ends the run even if other timers
    // are due.
    while (!stopped_) {
        Element* timer = firstDue(until);
        if (timer == nullptr) {
            break;
        }
        // A handler that ran the timers from inside may have moved the clock beyond this due time;
        // the maximum keeps it from going back.
        now_ = std::max(now_, timer->due());
        // Moved on before the handler runs, so a nested run does not fire the same tick again, and
        // a due time the handler sets by a new interval stands. Counting from the old due time
        // makes up for late calls: with interval 100, due at 100 and `until` 350, it fires at 100,
        // 200 and 300 and is next due at 400.
        timer->due_ += timer->interval();
        if (timer->onTimer) {
            aroundTick ? aroundTick(timer->onTimer) : timer->onTimer();
        }
    }
    // Time reaches `until` even when nothing fired or the clock was stopped.
    now_ = std::max(now_, until);
}

}  // namespace zorb
