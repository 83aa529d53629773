#include "ui/WindowLayer.h"

#include <vector>

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QShortcut>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include "core/Game.h"
#include "core/StatusLine.h"
#include "engine/ElementKinds.h"
#include "save/HistorySection.h"
#include "ui/FocusOrder.h"
#include "ui/CompanionPlace.h"
#include "ui/GameClock.h"
#include "ui/HistoryWindow.h"
#include "ui/SavedGamesDialog.h"
#include "ui/PictureCache.h"
#include "ui/kinds/ElementView.h"

namespace zorb::ui {

// The top-level widget of a game window: the menu bar, if any, over the client area.
class GameWindow : public QWidget {
public:
    // Decides whether a close request goes through; the game's windows close only when the game says so.
    std::function<bool()> onCloseRequest;
    // Run once, after the window is next painted.
    std::vector<std::function<void()>> afterPaint;
    bool painted = false;
    // Moves the keyboard's focus on to the next stop (or back to the one before); false when there is none.
    std::function<bool(bool next)> onFocusStep;

    void notePainted() {
        painted = true;
        auto hooks = std::move(afterPaint);
        afterPaint.clear();
        for (auto& hook : hooks) {
            hook();
        }
    }

protected:
    void closeEvent(QCloseEvent* event) override {
        if (onCloseRequest && onCloseRequest()) {
            event->accept();
        } else {
            event->ignore();
        }
    }
    void paintEvent(QPaintEvent* event) override {
        QWidget::paintEvent(event);
        notePainted();
    }
    // Tab and Shift+Tab from any widget of the window end here.
    bool focusNextPrevChild(bool next) override {
        return onFocusStep ? onFocusStep(next) : QWidget::focusNextPrevChild(next);
    }
};

// The client area of a game window. An opaque client covers its whole window, and Qt then spares itself
// painting the window behind it: the client tells when the window is on screen.
class ClientArea : public QWidget {
public:
    explicit ClientArea(GameWindow* window) : QWidget(window), window_(window) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        QWidget::paintEvent(event);
        window_->notePainted();
    }

private:
    GameWindow* window_;
};

struct WindowLayer::View {
    View(Window& window, WindowContext context) : window(window), context(std::move(context)) {}
    Window& window;
    WindowContext context;
    // The element views outlive the widgets they made, which go first with their window.
    std::unordered_map<const Element*, std::unique_ptr<ElementView>> elements;
    std::unique_ptr<GameWindow> top;
    QWidget* client = nullptr;  // the client area: every element is placed on it
    // The elements that Tab stops at, in the order the window declares them.
    std::vector<Element*> tabStops;
    // The picture button that the pointer was last seen over, until it leaves it.
    const PictureButton* pointedButton = nullptr;
    std::uint64_t shownAt = 0;  // when it was last shown: the screen shown last is the one in front
    // The desktop's own: the status line under the client area, and on the hub the pace's menu items.
    QLabel* status = nullptr;
    std::string statusShown;  // the core's texts the status line was last written from
    std::vector<QAction*> speeds;
    QAction* autosave = nullptr;
};

// Sees every pointer move of the program once, whichever widget it went to first, and the pointer leaving a
// game window.
class WindowLayer::HoverFilter : public QObject {
public:
    explicit HoverFilter(WindowLayer& layer) : layer_(layer) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Leave) {
            for (auto& [window, view] : layer_.views_) {
                if (view->top.get() == watched) {
                    layer_.pointerLeft(*view);
                    break;
                }
            }
            return false;
        }
        if (event->type() != QEvent::MouseMove || !watched->isWidgetType()) {
            return false;
        }
        // A move not taken by one widget travels on to its parents as a copy: only the first one counts.
        auto* move = static_cast<QMouseEvent*>(event);
        const QPoint global = move->globalPosition().toPoint();
        if (move->timestamp() == lastTime_ && global == lastPosition_) {
            return false;
        }
        lastTime_ = move->timestamp();
        lastPosition_ = global;
        QWidget* top = static_cast<QWidget*>(watched)->window();
        for (auto& [window, view] : layer_.views_) {
            if (view->top.get() == top) {
                layer_.pointerMoved(*view, global);
                break;
            }
        }
        return false;
    }

private:
    WindowLayer& layer_;
    quint64 lastTime_ = 0;
    QPoint lastPosition_{-1, -1};
};

namespace {

Qt::WindowFlags flagsFor(Border border) {
    switch (border) {
    case Border::Single:
        return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    case Border::MinimiseOnly:
        return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint;
    case Border::None:
        break;
    }
    return Qt::SplashScreen | Qt::FramelessWindowHint;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// The kinds of element

// Each kind is drawn by a view made in its own file under kinds/: a new kind adds its maker here and its
// case below (the compiler points at the switch while a kind of the screen model has no case).
MakeView makeLabelView, makeImageView, makeButtonView, makeEditView, makeMemoView, makeListBoxView,
    makeComboBoxView, makePanelView, makeMenuItemView, makePopupMenuItemView, makeBrowserView;

// The maker of an element's view; null for an element with nothing to see.
static MakeView* viewMaker(ElementKind kind) {
    switch (kind) {
    case ElementKind::Label: return makeLabelView;
    case ElementKind::Image: return makeImageView;
    case ElementKind::Button: return makeButtonView;
    case ElementKind::Edit: return makeEditView;
    case ElementKind::Memo: return makeMemoView;
    case ElementKind::RichEdit: return makeMemoView;  // plain text for now
    case ElementKind::ListBox: return makeListBoxView;
    case ElementKind::ComboBox: return makeComboBoxView;
    case ElementKind::Panel: return makePanelView;
    case ElementKind::MenuItem: return makeMenuItemView;
    case ElementKind::Timer: return nullptr;          // not drawn: it runs on the clock
    case ElementKind::PopupMenuItem: return makePopupMenuItemView;
    case ElementKind::Browser: return makeBrowserView;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------------------

WindowLayer::WindowLayer(Game& game, GameClock& clock, QString programFolder)
    : game_(game),
      clock_(clock),
      programFolder_(programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : std::move(programFolder)),
      hoverFilter_(std::make_unique<HoverFilter>(*this)) {
    qApp->installEventFilter(hoverFilter_.get());
    game_.screens.setObserver(this);
}

WindowLayer::~WindowLayer() {
    if (game_.screens.observer() == this) {
        game_.screens.setObserver(nullptr);
    }
    qApp->removeEventFilter(hoverFilter_.get());
    closing_ = true;
    views_.clear();
    elementOf_.clear();
}

WindowLayer::View* WindowLayer::viewOf(const Window& window) const {
    auto found = views_.find(&window);
    return found == views_.end() ? nullptr : found->second.get();
}

QWidget* WindowLayer::windowWidget(const Window& window) const {
    View* view = viewOf(window);
    return view == nullptr ? nullptr : view->top.get();
}

ElementView* WindowLayer::viewOf(const Element& element) const {
    View* view = viewOf(element.window());
    if (view == nullptr) {
        return nullptr;
    }
    auto found = view->elements.find(&element);
    return found == view->elements.end() ? nullptr : found->second.get();
}

QWidget* WindowLayer::widget(const Element& element) const {
    ElementView* view = viewOf(element);
    return view == nullptr ? nullptr : view->widget();
}

QAction* WindowLayer::action(const Element& element) const {
    ElementView* view = viewOf(element);
    return view == nullptr ? nullptr : view->action();
}

void WindowLayer::play(const std::function<void()>& action) {
    if (closing_ || game_.ended()) {
        return;
    }
    clock_.catchUp();
    if (game_.ended()) {
        return;
    }
    action();
    clock_.arm();
    refreshStatus();
}

// ---------------------------------------------------------------------------------------------------------
// Building

WindowLayer::View& WindowLayer::build(Window& window) {
    const WindowSpec& declared = window.spec();
    WindowContext context{.game = game_,
                          .play = [this](const std::function<void()>& action) { play(action); },
                          .programFolder = programFolder_,
                          .font = QApplication::font(),
                          .textColor = declared.font.color,
                          .browser = &browser_};
    if (ownFont(declared.font)) {
        context.font = withFont(context.font, declared.font);
    }
    auto made = std::make_unique<View>(window, std::move(context));
    View& view = *made;
    views_.emplace(&window, std::move(made));

    view.top = std::make_unique<GameWindow>();
    GameWindow* top = view.top.get();
    top->setObjectName(qtext(window.name()));
    top->setWindowFlags(flagsFor(declared.border));
    top->setWindowTitle(titleOf(window));
    top->setMouseTracking(true);
    top->onFocusStep = [this, &view](bool next) { return stepFocus(view, next); };
    if (!declared.back.empty()) {
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), top);
        escape->setContext(Qt::WindowShortcut);
        QObject::connect(escape, &QShortcut::activated, [this, &view] { pressBack(view); });
    }
    top->onCloseRequest = [this, &window] {
        if (closing_) {
            return true;
        }
        // Only a window with a close box has one to press; the others ignore Alt+F4 and the like.
        if (window.spec().border == Border::Single) {
            play([&] { game_.closeByPlayer(window); });
        }
        return false;
    };

    auto* layout = new QVBoxLayout(top);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);  // the game's windows have a fixed size

    view.client = new ClientArea(top);
    view.client->setObjectName(QStringLiteral("client"));
    view.client->setMouseTracking(true);
    QPalette palette;
    // A locked caption is grey but still readable over its faded button.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    if (declared.background != kDefaultColor) {
        palette.setColor(QPalette::Window, color(declared.background));
        view.client->setAutoFillBackground(true);
    }
    view.client->setPalette(palette);
    if (ownFont(declared.font)) {
        view.client->setFont(view.context.font);
    }
    layout->addWidget(view.client);

    for (const auto& element : window.elements()) {
        buildElement(view, *element);
    }
    if (declared.hub) {
        addPaceMenus(view);
        addHistoryMenu(view);
    }
    if (declared.hub || !declared.back.empty()) {
        addStatusLine(view);
    }

    const Rect r = drawnRect(window.rect());
    view.client->setFixedSize(r.width, r.height);
    top->move(r.left, r.top);
    top->setEnabled(window.enabled());
    return view;
}

void WindowLayer::buildElement(View& view, Element& element) {
    if (!kindTraits(element.kind()).drawn) {
        return;
    }
    MakeView* make = viewMaker(element.kind());
    QWidget* holder = nullptr;
    if (Element* container = element.parent(); container != nullptr) {
        if (auto found = view.elements.find(container); found != view.elements.end()) {
            holder = found->second->holder();
        }
    }
    std::unique_ptr<ElementView> made = make(element, view.context, holder != nullptr ? holder : view.client);
    ElementView& shown = *made;
    view.elements.emplace(&element, std::move(made));

    if (QWidget* widget = shown.widget(); widget != nullptr) {
        widget->setObjectName(qtext(element.name()));
        widget->setMouseTracking(true);
        for (QWidget* inner : widget->findChildren<QWidget*>()) {
            inner->setMouseTracking(true);
        }
        elementOf_[widget] = &element;
        if (tabStop(element)) {
            view.tabStops.push_back(&element);
            // A picture or a label takes the focus from the keyboard only; a click leaves it where it was.
            if (widget->focusPolicy() == Qt::NoFocus) {
                widget->setFocusPolicy(Qt::TabFocus);
            }
        }
    }
    shown.showAll();
}

// ---------------------------------------------------------------------------------------------------------
// Model changes

void WindowLayer::showWindow(View& view) {
    view.shownAt = ++shown_;
    updateStatusLine(view);
    if (view.window.spec().companion) {
        placeCompanion(view);
    }
    view.top->show();
    view.top->raise();
    view.top->activateWindow();
    if (view.top->focusWidget() == nullptr) {
        focusFirst(view);
    }
    if (!view.window.spec().companion) {
        placeCompanions();
        // The window system adds the frame once the window is on the desktop.
        whenPainted(view.window, [this] { placeCompanions(); });
    }
}

WindowLayer::View* WindowLayer::screenInFront() const {
    View* front = nullptr;
    for (const auto& [window, view] : views_) {
        if (!window->spec().companion && view->top->isVisible() && (front == nullptr || view->shownAt > front->shownAt)) {
            front = view.get();
        }
    }
    return front;
}

void WindowLayer::placeCompanions() {
    for (const auto& [window, view] : views_) {
        if (window->spec().companion && window->visible()) {
            placeCompanion(*view);
        }
    }
}

// The companion's frame is taken to be like the screen's: the same window system draws both.
void WindowLayer::placeCompanion(View& companion) {
    const Rect own = drawnRect(companion.window.rect());
    View* front = screenInFront();
    QWidget* measured = front != nullptr ? front->top.get() : companion.top.get();
    const QRect frame = measured->frameGeometry();
    const QRect inner = measured->geometry();
    const QSize margins = frame.size() - inner.size();
    companion.top->adjustSize();
    const QRect ownFrame(QPoint(own.left, own.top), companion.top->size() + margins);
    const QRect shownFrame = front != nullptr ? frame : QRect();
    const QScreen* screen = measured->screen() != nullptr ? measured->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen != nullptr ? screen->availableGeometry() : ownFrame.united(shownFrame);
    companion.top->move(companionPlace(ownFrame, shownFrame, available).topLeft());
}

void WindowLayer::windowChanged(Window& window, Change change) {
    if (destroyed_.contains(&window)) {
        return;
    }
    View* view = viewOf(window);
    if (change == Change::Visible) {
        if (window.visible()) {
            showWindow(view != nullptr ? *view : build(window));
        } else if (view != nullptr) {
            view->top->hide();
            view->pointedButton = nullptr;
        }
        return;
    }
    if (view == nullptr) {
        return;  // made from the whole model when first shown
    }
    switch (change) {
    case Change::Text:
        view->top->setWindowTitle(titleOf(window));
        break;
    case Change::Geometry:
        view->client->setFixedSize(drawnRect(window.rect()).width, drawnRect(window.rect()).height);
        if (window.spec().companion) {
            placeCompanion(*view);
        } else {
            view->top->move(drawnRect(window.rect()).left, drawnRect(window.rect()).top);
            placeCompanions();
        }
        break;
    case Change::Enabled:
        view->top->setEnabled(window.enabled());
        break;
    default:
        break;
    }
}

void WindowLayer::elementChanged(Element& element, Change change) {
    View* view = viewOf(element.window());
    if (change == Change::Timer) {
        clock_.arm();
        // What a timer of the window was adding to its lists is all shown once the timer starts or stops.
        if (view != nullptr) {
            for (const auto& [inner, innerView] : view->elements) {
                innerView->showDeferred();
            }
        }
        return;
    }
    if (view == nullptr) {
        return;
    }
    auto found = view->elements.find(&element);
    if (found == view->elements.end()) {
        return;
    }
    found->second->update(change);
    // A picture button's picture is called by its caption.
    if (change == Change::Text) {
        if (const PictureButton* button = element.window().pictureButtonOf(element);
            button != nullptr && button->label == &element) {
            if (ElementView* picture = viewOf(*button->image); picture != nullptr) {
                picture->describe();
            }
        }
    }
    // What a panel holds is on screen and usable only while the panel is.
    if (change == Change::Visible || change == Change::Enabled) {
        for (const auto& [inner, innerView] : view->elements) {
            if (inner->parent() == &element) {
                innerView->panelChanged(change);
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------------------
// The pointer

namespace {

// Whether the pointer over `over` is still over the picture button: over its picture or its caption, or over
// a label of its own that lies on the picture.
bool onButton(const PictureButton& button, const Element* over) {
    if (over == nullptr) {
        return false;
    }
    if (over == button.image || over == button.label) {
        return true;
    }
    return over->kind() == ElementKind::Label && over->parent() == button.image->parent() &&
           within(over->rect(), button.image->rect());
}

}  // namespace

void WindowLayer::pointerMoved(View& view, const QPoint& globalPos) {
    const QPoint at = view.client->mapFromGlobal(globalPos);
    const bool overClient = view.client->rect().contains(at);
    // The pointer is over the topmost element there that the player can use; a disabled element lets the
    // move through to its panel or to the window, as it lets clicks through.
    Element* over = nullptr;
    for (QWidget* w = overClient ? view.client->childAt(at) : nullptr; w != nullptr && w != view.client;
         w = w->parentWidget()) {
        if (auto found = elementOf_.find(w);
            found != elementOf_.end() && kindTraits(found->second->kind()).pointed && usable(*found->second)) {
            over = found->second;
            break;
        }
    }
    // A pointer that leaves a picture button crosses the bare window on its way, whatever it goes to (another
    // button, an element that answers the pointer in its own way or not at all, the menu bar): the window's
    // own answer to the pointer is what puts the button's picture back. Onto the bare window itself, that is
    // the move below.
    const bool leftButton = view.pointedButton != nullptr && !onButton(*view.pointedButton, over);
    if (leftButton && (over != nullptr || !overClient)) {
        pointAtBareWindow(view);
    }
    if (!overClient) {
        return;  // over the menu bar
    }
    if (over == nullptr) {
        pointAtBareWindow(view);
        return;
    }
    bool pointed = false;
    play([&] { pointed = game_.hover(*over); });
    if (const PictureButton* button = view.window.pictureButtonOf(*over); pointed && button != nullptr) {
        view.pointedButton = button;
    }
}

// A pointer that leaves the window from a picture button leaves it over the bare window. A menu that opens
// under the pointer takes it for a while; it has not left.
void WindowLayer::pointerLeft(View& view) {
    if (view.pointedButton != nullptr && QApplication::activePopupWidget() == nullptr) {
        pointAtBareWindow(view);
    }
}

void WindowLayer::pointAtBareWindow(View& view) {
    bool pointed = false;
    play([&] { pointed = game_.hover(view.window); });
    if (pointed) {
        view.pointedButton = nullptr;
    }
}

// ---------------------------------------------------------------------------------------------------------
// The keyboard

namespace {

// Whether another element lies over the widget's middle, one that would take a click there (a panel opened
// over buttons); captions are let through, as they lie on their pictures.
bool covered(QWidget* widget, const std::unordered_map<const QWidget*, Element*>& elementOf,
             QWidget* client) {
    for (QWidget* w = widget; w != nullptr && w != client; w = w->parentWidget()) {
        QWidget* holder = w->parentWidget();
        if (holder == nullptr) {
            break;
        }
        const QPoint middle = w->geometry().center();
        const QObjectList& siblings = holder->children();  // bottom to top
        for (qsizetype i = siblings.indexOf(w) + 1; i < siblings.size(); ++i) {
            auto* above = qobject_cast<QWidget*>(siblings[i]);
            if (above == nullptr || !above->isVisible() || !above->geometry().contains(middle)) {
                continue;
            }
            if (auto found = elementOf.find(above);
                found != elementOf.end() && found->second->kind() != ElementKind::Label) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

bool WindowLayer::canFocus(View& view, const Element& element) const {
    QWidget* w = widget(element);
    return w != nullptr && w->isVisible() && w->isEnabled() && !covered(w, elementOf_, view.client);
}

Element* WindowLayer::focusedElement(View& view) const {
    for (QWidget* w = QApplication::focusWidget(); w != nullptr && w != view.top.get();
         w = w->parentWidget()) {
        if (auto found = elementOf_.find(w);
            found != elementOf_.end() && &found->second->window() == &view.window) {
            return found->second;
        }
    }
    return nullptr;
}

// From the element that has the focus to the next stop in reading order that the player can use now, round
// to the first after the last. An element that is no stop (a text the player clicked into) is left for the
// stop after it.
bool WindowLayer::stepFocus(View& view, bool next) {
    const std::vector<Element*> order = readingOrder(view.tabStops);
    const auto count = static_cast<std::ptrdiff_t>(order.size());
    if (count == 0) {
        return false;
    }
    std::ptrdiff_t from = next ? -1 : count;
    if (const Element* current = focusedElement(view); current != nullptr) {
        if (auto found = std::find(order.begin(), order.end(), current); found != order.end()) {
            from = found - order.begin();
        } else {
            const auto before = [&](const Element* e) { return readsBefore(*e, *current); };
            const auto notAfter = [&](const Element* e) { return !readsBefore(*current, *e); };
            from = next ? std::count_if(order.begin(), order.end(), notAfter) - 1
                        : std::count_if(order.begin(), order.end(), before);
        }
    }
    for (std::ptrdiff_t step = 1; step <= count; ++step) {
        const std::ptrdiff_t at = ((from + (next ? step : -step)) % count + count) % count;
        if (const Element& stop = *order[static_cast<std::size_t>(at)]; canFocus(view, stop)) {
            widget(stop)->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

// A window opens with the focus in its first field, ready for typing; a window without one keeps the focus
// itself, so that no button waits under Enter before the player chose it.
void WindowLayer::focusFirst(View& view) {
    for (Element* stop : readingOrder(view.tabStops)) {
        if (stop->kind() == ElementKind::Edit && !stop->spec().look.readOnly && canFocus(view, *stop)) {
            widget(*stop)->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    view.top->setFocus(Qt::OtherFocusReason);
}

// Escape presses the screen's "Назад" as a click would, refusals and all; never while a box of the game is
// open.
void WindowLayer::pressBack(View& view) {
    if (game_.boxOpen()) {
        return;
    }
    if (Element* back = view.window.find(view.window.spec().back); back != nullptr) {
        play([&] { game_.click(*back); });
    }
}

// ---------------------------------------------------------------------------------------------------------
// The pace and the status line: the desktop's own, no element of any window

namespace {

constexpr int kSpeeds[] = {1, 2, 4, 8};

QString speedText(int speed) {
    return QStringLiteral("×") + QString::number(speed);
}

}  // namespace

QString WindowLayer::titleOf(const Window& window) const {
    const QString caption = qtext(window.caption());
    if (!window.spec().hub || pace_.speed == 1) {
        return caption;
    }
    return caption + QStringLiteral(" — скорость ") + speedText(pace_.speed);
}

void WindowLayer::addPaceMenus(View& view) {
    QLayout* layout = view.top->layout();
    auto* bar = qobject_cast<QMenuBar*>(layout->menuBar());
    if (bar == nullptr) {
        bar = new QMenuBar(view.top.get());
        layout->setMenuBar(bar);
    }
    QMenu* speedMenu = bar->addMenu(QStringLiteral("Скорость"));
    speedMenu->setObjectName(QStringLiteral("paceSpeed"));
    auto* group = new QActionGroup(speedMenu);
    for (int speed : kSpeeds) {
        QAction* item = speedMenu->addAction(speedText(speed));
        item->setCheckable(true);
        group->addAction(item);
        QObject::connect(item, &QAction::triggered, [this, speed] {
            PaceSettings chosen = pace_;
            chosen.speed = speed;
            choosePace(chosen);
        });
        view.speeds.push_back(item);
    }
    QMenu* autosaveMenu = bar->addMenu(QStringLiteral("Автосохранение"));
    autosaveMenu->setObjectName(QStringLiteral("paceAutosave"));
    view.autosave = autosaveMenu->addAction(QStringLiteral("Сохранять игру в конце каждого месяца"));
    view.autosave->setCheckable(true);
    QObject::connect(view.autosave, &QAction::triggered, [this](bool on) {
        PaceSettings chosen = pace_;
        chosen.autosave = on;
        choosePace(chosen);
    });
    // + and − step through the speeds; the = key is + without Shift. A field that has the focus keeps its
    // own characters.
    for (auto [key, faster] : {std::pair{Qt::Key_Plus, true}, std::pair{Qt::Key_Equal, true},
                               std::pair{Qt::Key_Minus, false}}) {
        auto* shortcut = new QShortcut(QKeySequence(key), view.top.get());
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, [this, faster] { stepSpeed(faster); });
        auto* keypad = new QShortcut(QKeySequence(key | Qt::KeypadModifier), view.top.get());
        keypad->setContext(Qt::WindowShortcut);
        QObject::connect(keypad, &QShortcut::activated, [this, faster] { stepSpeed(faster); });
    }
    showPace();
}

void WindowLayer::stepSpeed(bool faster) {
    const auto* at = std::find(std::begin(kSpeeds), std::end(kSpeeds), pace_.speed);
    const auto index = at - std::begin(kSpeeds);
    const auto last = static_cast<std::ptrdiff_t>(std::size(kSpeeds)) - 1;
    PaceSettings chosen = pace_;
    chosen.speed = kSpeeds[std::clamp<std::ptrdiff_t>(index + (faster ? 1 : -1), 0, last)];
    choosePace(chosen);
}

void WindowLayer::choosePace(const PaceSettings& pace) {
    if (pace == pace_) {
        showPace();  // a checked item unchecked by hand is checked again
        return;
    }
    setPace(pace);
    if (onPaceChanged) {
        onPaceChanged();
    }
}

void WindowLayer::setPace(const PaceSettings& pace) {
    pace_ = pace;
    if (!GameClock::knownSpeed(pace_.speed)) {
        pace_.speed = 1;
    }
    // What fell due at the old speed fires first; game time then goes on from where it is.
    if (!closing_ && !game_.ended()) {
        clock_.catchUp();
    }
    clock_.setSpeed(pace_.speed);
    showPace();
}

void WindowLayer::showPace() {
    for (const auto& [window, view] : views_) {
        if (!window->spec().hub) {
            continue;
        }
        for (std::size_t i = 0; i < view->speeds.size(); ++i) {
            view->speeds[i]->setChecked(kSpeeds[i] == pace_.speed);
        }
        if (view->autosave != nullptr) {
            view->autosave->setChecked(pace_.autosave);
        }
        view->top->setWindowTitle(titleOf(*window));
    }
}

// One line under the client area, so it covers no element of the screen; its own width never widens the window.
void WindowLayer::addStatusLine(View& view) {
    view.status = new QLabel(view.top.get());
    view.status->setObjectName(QStringLiteral("statusLine"));
    view.status->setTextFormat(Qt::RichText);
    view.status->setFrameShape(QFrame::StyledPanel);
    view.status->setFrameShadow(QFrame::Sunken);
    view.status->setContentsMargins(4, 1, 4, 1);
    view.status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    view.status->setFixedHeight(view.status->fontMetrics().height() + 6);
    view.top->layout()->addWidget(view.status);
    updateStatusLine(view);
}

void WindowLayer::updateStatusLine(View& view) {
    if (view.status == nullptr) {
        return;
    }
    const GameState& state = game_.state;
    const std::string line = view.window.spec().hub ? std::string() : status::activityLine(state);
    const std::string lose = status::loseCountdown(state);
    // The clock catches up a thousand times a second during the fast animations: the line is laid out anew
    // only when its texts changed.
    if (std::string shown = line + '\n' + lose; shown != view.statusShown) {
        view.statusShown = std::move(shown);
    } else {
        return;
    }
    const QString countdown = qtext(lose).toHtmlEscaped();
    QString text = qtext(line).toHtmlEscaped().replace(QStringLiteral(" "), QStringLiteral("&nbsp;"));
    if (!countdown.isEmpty()) {
        text += (text.isEmpty() ? QString() : QStringLiteral("&nbsp;&nbsp;&nbsp;")) +
                QStringLiteral("<span style=\"color:#d00000; font-weight:bold\">") + countdown +
                QStringLiteral("</span>");
    }
    if (view.status->text() != text) {
        view.status->setText(text);
    }
}

void WindowLayer::refreshStatus() {
    for (const auto& [window, view] : views_) {
        if (view->status != nullptr && view->top->isVisible()) {
            updateStatusLine(*view);
        }
    }
    if (history_ != nullptr && history_->isVisible()) {
        history_->follow();
    }
}

// ---------------------------------------------------------------------------------------------------------
// The history of the player's figures

void WindowLayer::addHistoryMenu(View& view) {
    auto* bar = qobject_cast<QMenuBar*>(view.top->layout()->menuBar());
    if (bar == nullptr) {
        bar = new QMenuBar(view.top.get());
        view.top->layout()->setMenuBar(bar);
    }
    QMenu* menu = bar->addMenu(QStringLiteral("История"));
    menu->setObjectName(QStringLiteral("history"));
    QObject::connect(menu->addAction(QStringLiteral("Графики…")), &QAction::triggered, [this] { showHistory(); });
    QObject::connect(menu->addAction(QStringLiteral("Экспорт истории в CSV…")), &QAction::triggered,
                     [this] { exportHistory(); });
}

void WindowLayer::showHistory() {
    if (closing_) {
        return;
    }
    if (history_ == nullptr) {
        history_ = std::make_unique<HistoryWindow>(game_.history);
    }
    history_->refresh();
    history_->show();
    history_->raise();
    history_->activateWindow();
}

QWidget* WindowLayer::historyWindow() const {
    return history_.get();
}

void WindowLayer::exportHistory() {
    if (closing_) {
        return;
    }
    const QString chosen =
        chooseCsvFile ? chooseCsvFile()
                      : QFileDialog::getSaveFileName(nullptr, QStringLiteral("Экспорт истории в CSV"),
                                                     SavedGamesDialog::savesFolder() + QStringLiteral("/История.csv"),
                                                     QStringLiteral("Таблицы CSV (*.csv)"), nullptr,
                                                     QFileDialog::DontUseNativeDialog);
    if (chosen.isEmpty()) {
        return;
    }
    if (const std::optional<std::string> error = save::exportHistoryCsv(game_.history, chosen.toStdString())) {
        QMessageBox::warning(nullptr, QStringLiteral("История"), QString::fromStdString(*error));
    }
}

// ---------------------------------------------------------------------------------------------------------
// Painting and the end

void WindowLayer::whenPainted(const Window& window, std::function<void()> then) {
    View* view = viewOf(window);
    if (view == nullptr) {
        return;
    }
    if (view->top->painted) {
        then();
    } else {
        view->top->afterPaint.push_back(std::move(then));
    }
}

void WindowLayer::waitUntilPainted(const Window& window, int timeoutMs) {
    View* view = viewOf(window);
    if (view == nullptr || !view->top->isVisible() || view->top->painted) {
        return;
    }
    QEventLoop loop;
    QPointer<QEventLoop> waiting(&loop);
    view->top->afterPaint.push_back([waiting] {
        if (waiting) {
            waiting->quit();
        }
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void WindowLayer::destroy(const Window& window) {
    destroyed_.insert(&window);
    auto found = views_.find(&window);
    if (found == views_.end()) {
        return;
    }
    std::unique_ptr<View> view = std::move(found->second);
    views_.erase(found);
    for (const auto& [element, shown] : view->elements) {
        if (QWidget* widget = shown->widget(); widget != nullptr) {
            elementOf_.erase(widget);
        }
    }
    for (const auto& element : window.elements()) {
        forgetElementPicture(*element, programFolder_);
    }
    view.reset();  // the window with its widgets, then the views of its elements
}

void WindowLayer::closeAll() {
    closing_ = true;
    // Message boxes left open by the game go too.
    QApplication::closeAllWindows();
    for (auto& [window, view] : views_) {
        view->top->close();
    }
    if (history_ != nullptr) {
        history_->close();
    }
}

}  // namespace zorb::ui
