#include "ui/WindowLayer.h"

#include <unordered_set>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include "core/Game.h"
#include "ui/ElementWidgets.h"
#include "ui/GameClock.h"

namespace zorb::ui {

// The top-level widget of a game window: the menu bar, if any, over the client area.
class GameWindow : public QWidget {
public:
    // Decides whether a close request goes through; the game's windows close only when the game says so.
    std::function<bool()> onCloseRequest;
    // Run once, after the window is next painted.
    std::vector<std::function<void()>> afterPaint;
    bool painted = false;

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
    explicit View(Window& window) : window(window) {}
    Window& window;
    std::unique_ptr<GameWindow> top;
    QWidget* client = nullptr;  // the client area: every element is placed on it
    QMenuBar* menuBar = nullptr;
    QFont font;                 // the window's font, that elements with their own font start from
    std::unordered_map<const Element*, QWidget*> widgets;
    std::unordered_map<const Element*, QAction*> actions;
    std::unordered_map<const Element*, QMenu*> menus;
};

// Sees every pointer move of the program once, whichever widget it went to first.
class WindowLayer::HoverFilter : public QObject {
public:
    explicit HoverFilter(WindowLayer& layer) : layer_(layer) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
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

QString text(const std::string& s) {
    return QString::fromStdString(s);
}

QColor color(int rgb) {
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

bool ownFont(const Font& font) {
    return font.size > 0 || font.bold || font.italic || font.underline;
}

QFont withFont(QFont base, const Font& font) {
    if (font.size > 0) {
        base.setPointSize(font.size);
    }
    base.setBold(font.bold);
    base.setItalic(font.italic);
    base.setUnderline(font.underline);
    return base;
}

// The player can use an element only while it and every panel around it are enabled.
bool usable(const Element& element) {
    for (const Element* e = &element; e != nullptr; e = e->parent()) {
        if (!e->enabled()) {
            return false;
        }
    }
    return true;
}

// A one-line caption sits in the middle of its height (the caption of a picture button is a little taller
// than its text); a text that wraps starts at the top.
Qt::Alignment alignment(const Look& look) {
    const Qt::Alignment vertical = look.wordWrap ? Qt::AlignTop : Qt::AlignVCenter;
    switch (look.align) {
    case Align::Center:
        return Qt::AlignHCenter | vertical;
    case Align::Right:
        return Qt::AlignRight | vertical;
    case Align::Left:
        break;
    }
    return Qt::AlignLeft | vertical;
}

QPalette::ColorRole textRole(ElementKind kind) {
    switch (kind) {
    case ElementKind::Button:
        return QPalette::ButtonText;
    case ElementKind::Edit:
    case ElementKind::Memo:
    case ElementKind::RichEdit:
    case ElementKind::ListBox:
    case ElementKind::ComboBox:
        return QPalette::Text;
    default:
        return QPalette::WindowText;
    }
}

// Only the colours the game sets are fixed; the rest follow the window, and a disabled label keeps the
// style's grey text.
void applyPalette(const Element& element, QWidget* widget, int windowTextColor) {
    QPalette palette;
    const int textColor = element.font().color != kDefaultColor ? element.font().color : windowTextColor;
    if (textColor != kDefaultColor) {
        for (auto group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, textRole(element.kind()), color(textColor));
        }
    }
    if (element.kind() == ElementKind::Panel) {
        const int background = element.spec().look.background;
        palette.setColor(QPalette::Window,
                         background != kDefaultColor ? color(background) : QApplication::palette().color(QPalette::Window));
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
}

bool isCaption(ElementKind kind) {
    return kind == ElementKind::Label || kind == ElementKind::Button;
}

// The player sees an element while it and every panel around it are visible.
bool onScreen(const Element& element) {
    for (const Element* e = &element; e != nullptr; e = e->parent()) {
        if (!e->visible()) {
            return false;
        }
    }
    return true;
}

// The windows were laid out for a narrower desktop font than ours. A caption that would not fit its
// element takes the condensed face (or a narrowed one where there is none), then goes smaller, rather
// than be cut off. Few steps: every font tried costs loading it.
QFont fitted(const QFont& font, const Element& element) {
    const QString caption = QString::fromStdString(element.text());
    const bool wrapped = element.spec().look.wordWrap && element.kind() == ElementKind::Label;
    // A push button draws its caption inside its bevel.
    const int width = element.rect().width - (element.kind() == ElementKind::Button ? 8 : 0);
    const int height = element.rect().height;
    auto fits = [&](const QFont& candidate) {
        const QFontMetrics metrics(candidate);
        if (wrapped) {
            return metrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, caption).height() <= height;
        }
        return metrics.horizontalAdvance(caption) <= width;
    };
    if (caption.isEmpty() || width <= 0) {
        return font;
    }
    // Most captions fit with room to spare, which the widths of their letters tell without laying the
    // text out.
    const QFontMetricsF letters(font);
    qreal total = 0;
    for (QChar letter : caption) {
        total += letters.horizontalAdvance(letter);
    }
    if ((total <= width && letters.height() <= height + 2) || fits(font)) {
        return font;
    }
    QFont narrower = font;
    narrower.setStretch(QFont::SemiCondensed);
    for (qreal size = font.pointSizeF(); size > 6 && !fits(narrower);) {
        size -= 0.5;
        narrower.setPointSizeF(size);
    }
    return narrower;
}

// Captions are fitted when they come on screen: hidden ones would load fonts nobody sees.
void applyFont(const Element& element, QWidget* widget, const QFont& windowFont) {
    QFont font = ownFont(element.font()) ? withFont(windowFont, element.font()) : windowFont;
    if (isCaption(element.kind()) && onScreen(element)) {
        font = fitted(font, element);
    }
    if (widget->font() != font) {
        widget->setFont(font);
    }
}

// A disabled memo still shows its text in full colour; it only stops taking the focus and the keyboard.
void applyMemoAccess(const Element& element, QPlainTextEdit* memo) {
    const bool enabled = usable(element);
    const bool readOnly = !enabled || element.spec().look.readOnly;
    memo->setReadOnly(readOnly);
    memo->setFocusPolicy(enabled ? Qt::StrongFocus : Qt::NoFocus);
    // A text to read shows no caret.
    memo->setTextInteractionFlags(!enabled  ? Qt::NoTextInteraction
                                  : readOnly ? Qt::TextSelectableByMouse
                                             : Qt::TextEditorInteraction);
    if (!enabled) {
        memo->clearFocus();
    }
}

void applyEnabled(const Element& element, QWidget* widget) {
    if (element.kind() == ElementKind::Memo || element.kind() == ElementKind::RichEdit) {
        applyMemoAccess(element, static_cast<QPlainTextEdit*>(widget));
    } else {
        widget->setEnabled(element.enabled());
    }
}

void applyGeometry(const Element& element, QWidget* widget) {
    const Rect& r = element.rect();
    widget->setGeometry(r.left, r.top, r.width, r.height);
}

void applyItemIndex(const Element& element, QWidget* widget) {
    if (element.kind() == ElementKind::ListBox) {
        auto* list = static_cast<QListWidget*>(widget);
        QSignalBlocker quiet(list);
        list->setCurrentRow(element.itemIndex());
        if (element.itemIndex() < 0) {
            list->clearSelection();
        }
    } else if (element.kind() == ElementKind::ComboBox) {
        auto* combo = static_cast<QComboBox*>(widget);
        QSignalBlocker quiet(combo);
        combo->setCurrentIndex(element.itemIndex());
    }
}

void applyText(const Element& element, QWidget* widget) {
    const QString value = text(element.text());
    switch (element.kind()) {
    case ElementKind::Label:
        static_cast<QLabel*>(widget)->setText(value);
        break;
    case ElementKind::Button:
        static_cast<QPushButton*>(widget)->setText(value);
        break;
    case ElementKind::Panel:
        widget->update();
        break;
    case ElementKind::Edit: {
        // Only a real change goes in: setting the same text again would move the player's cursor.
        auto* edit = static_cast<QLineEdit*>(widget);
        if (edit->text() != value) {
            edit->setText(value);
        }
        break;
    }
    case ElementKind::Memo:
    case ElementKind::RichEdit: {
        auto* memo = static_cast<QPlainTextEdit*>(widget);
        if (memo->toPlainText() != value) {
            QSignalBlocker quiet(memo);
            memo->setPlainText(value);
        }
        break;
    }
    case ElementKind::ComboBox: {
        auto* combo = static_cast<QComboBox*>(widget);
        QSignalBlocker quiet(combo);
        if (combo->isEditable()) {
            if (combo->currentText() != value) {
                combo->setEditText(value);
            }
        } else if (int row = combo->findText(value); row >= 0) {
            combo->setCurrentIndex(row);
        }
        break;
    }
    default:
        break;
    }
}

void applyItems(const Element& element, QWidget* widget) {
    QStringList rows;
    rows.reserve(static_cast<qsizetype>(element.items().size()));
    for (const std::string& row : element.items()) {
        rows.append(text(row));
    }
    if (element.kind() == ElementKind::ListBox) {
        auto* list = static_cast<QListWidget*>(widget);
        QSignalBlocker quiet(list);
        list->clear();
        list->addItems(rows);
    } else if (element.kind() == ElementKind::ComboBox) {
        auto* combo = static_cast<QComboBox*>(widget);
        QSignalBlocker quiet(combo);
        combo->clear();
        combo->addItems(rows);
    } else {
        return;
    }
    applyItemIndex(element, widget);
    if (element.kind() == ElementKind::ComboBox) {
        applyText(element, widget);
    }
}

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

QWidget* WindowLayer::widget(const Element& element) const {
    View* view = viewOf(element.window());
    if (view == nullptr) {
        return nullptr;
    }
    auto found = view->widgets.find(&element);
    return found == view->widgets.end() ? nullptr : found->second;
}

QAction* WindowLayer::action(const Element& element) const {
    View* view = viewOf(element.window());
    if (view == nullptr) {
        return nullptr;
    }
    auto found = view->actions.find(&element);
    return found == view->actions.end() ? nullptr : found->second;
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
}

// ---------------------------------------------------------------------------------------------------------
// Building

WindowLayer::View& WindowLayer::build(Window& window) {
    auto made = std::make_unique<View>(window);
    View& view = *made;
    views_.emplace(&window, std::move(made));
    const WindowSpec& declared = window.spec();

    view.top = std::make_unique<GameWindow>();
    GameWindow* top = view.top.get();
    top->setObjectName(text(window.name()));
    top->setWindowFlags(flagsFor(declared.border));
    top->setWindowTitle(text(window.caption()));
    top->setMouseTracking(true);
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
    view.font = QApplication::font();
    if (ownFont(declared.font)) {
        view.font = withFont(view.font, declared.font);
        view.client->setFont(view.font);
    }
    layout->addWidget(view.client);

    std::unordered_set<const Element*> submenus;
    for (const auto& element : window.elements()) {
        if (element->kind() == ElementKind::MenuItem && element->parent() != nullptr) {
            submenus.insert(element->parent());
        }
    }
    for (const auto& element : window.elements()) {
        switch (element->kind()) {
        case ElementKind::MenuItem:
            buildMenu(view, *element, submenus.count(element.get()) > 0);
            break;
        case ElementKind::Timer:
        case ElementKind::PopupMenuItem:
            break;  // nothing to see: timers run on the clock, and no element opens a popup menu yet
        default:
            buildElement(view, *element);
            break;
        }
    }

    const Rect& r = window.rect();
    view.client->setFixedSize(r.width, r.height);
    top->move(r.left, r.top);
    top->setEnabled(window.enabled());
    return view;
}

void WindowLayer::buildMenu(View& view, Element& item, bool hasSubmenu) {
    if (view.menuBar == nullptr) {
        view.menuBar = new QMenuBar(view.top.get());
        view.top->layout()->setMenuBar(view.menuBar);
    }
    QMenu* into = nullptr;
    if (item.parent() != nullptr) {
        auto found = view.menus.find(item.parent());
        into = found == view.menus.end() ? nullptr : found->second;
    }
    QAction* action = nullptr;
    if (hasSubmenu) {
        QMenu* menu = into != nullptr ? into->addMenu(text(item.text())) : view.menuBar->addMenu(text(item.text()));
        view.menus[&item] = menu;
        action = menu->menuAction();
        // Opening a menu is choosing its title, which may have a step of its own.
        QObject::connect(menu, &QMenu::aboutToShow, [this, &item] { play([&] { game_.chooseMenu(item); }); });
    } else {
        action = into != nullptr ? into->addAction(text(item.text())) : view.menuBar->addAction(text(item.text()));
        QObject::connect(action, &QAction::triggered, [this, &item] { play([&] { game_.chooseMenu(item); }); });
    }
    action->setObjectName(text(item.name()));
    action->setVisible(item.visible());
    action->setEnabled(item.enabled());
    view.actions[&item] = action;
}

void WindowLayer::buildElement(View& view, Element& element) {
    QWidget* parent = view.client;
    if (Element* container = element.parent(); container != nullptr) {
        if (auto found = view.widgets.find(container); found != view.widgets.end()) {
            parent = found->second;
        }
    }
    const Look& look = element.spec().look;
    auto click = [this, &element] { play([&] { game_.click(element); }); };
    QWidget* widget = nullptr;

    switch (element.kind()) {
    case ElementKind::Label: {
        auto* label = new ClickLabel(parent);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(alignment(look));
        label->setWordWrap(look.wordWrap);
        if (look.link) {
            label->setCursor(Qt::PointingHandCursor);
        }
        label->onClick = click;
        widget = label;
        break;
    }
    case ElementKind::Image: {
        auto* picture = new PictureView(element, programFolder_, parent);
        picture->onClick = click;
        widget = picture;
        break;
    }
    case ElementKind::Panel: {
        auto* panel = new PanelFrame(element, parent);
        if (look.frame) {
            panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
            panel->setLineWidth(1);
        }
        panel->onClick = click;
        widget = panel;
        break;
    }
    case ElementKind::Button: {
        auto* button = new QPushButton(parent);
        QObject::connect(button, &QPushButton::clicked, click);
        widget = button;
        break;
    }
    case ElementKind::Edit: {
        auto* edit = new QLineEdit(parent);
        edit->setReadOnly(look.readOnly);
        if (look.password) {
            edit->setEchoMode(QLineEdit::Password);
        }
        QObject::connect(edit, &QLineEdit::textEdited, [this, &element, edit](const QString& typed) {
            play([&] {
                if (!game_.type(element, typed.toStdString())) {
                    applyText(element, edit);  // the game did not take it: show what it holds
                }
            });
        });
        widget = edit;
        break;
    }
    case ElementKind::Memo:
    case ElementKind::RichEdit: {
        auto* memo = new QPlainTextEdit(parent);
        memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo->document()->setDocumentMargin(2);
        // Model text goes in with signals blocked, so this hears the player only.
        QObject::connect(memo, &QPlainTextEdit::textChanged, [this, &element, memo] {
            play([&] {
                if (!game_.type(element, memo->toPlainText().toStdString())) {
                    applyText(element, memo);
                }
            });
        });
        widget = memo;
        break;
    }
    case ElementKind::ListBox: {
        auto* list = new RowList(parent);
        list->onRowChosen = [this, &element, list](int row) {
            play([&] {
                if (!game_.select(element, row)) {
                    applyItemIndex(element, list);
                }
            });
        };
        widget = list;
        break;
    }
    case ElementKind::ComboBox: {
        auto* combo = new QComboBox(parent);
        combo->setEditable(!look.readOnly);
        QObject::connect(combo, &QComboBox::activated, [this, &element, combo](int row) {
            play([&] {
                if (!game_.pick(element, combo->itemText(row).toStdString())) {
                    applyItemIndex(element, combo);
                    applyText(element, combo);
                }
            });
        });
        if (QLineEdit* line = combo->lineEdit(); line != nullptr) {
            QObject::connect(line, &QLineEdit::textEdited, [this, &element, combo](const QString& typed) {
                play([&] {
                    if (!game_.type(element, typed.toStdString())) {
                        applyText(element, combo);
                    }
                });
            });
        }
        widget = combo;
        break;
    }
    case ElementKind::Timer:
    case ElementKind::MenuItem:
    case ElementKind::PopupMenuItem:
        return;
    }

    widget->setObjectName(text(element.name()));
    widget->setMouseTracking(true);
    for (QWidget* inner : widget->findChildren<QWidget*>()) {
        inner->setMouseTracking(true);
    }
    view.widgets[&element] = widget;
    elementOf_[widget] = &element;

    applyPalette(element, widget, view.window.spec().font.color);
    applyGeometry(element, widget);
    applyItems(element, widget);
    applyText(element, widget);
    applyFont(element, widget, view.font);
    applyEnabled(element, widget);
    widget->setVisible(element.visible());
}

// ---------------------------------------------------------------------------------------------------------
// Model changes

void WindowLayer::showWindow(View& view) {
    view.top->show();
    view.top->raise();
    view.top->activateWindow();
}

void WindowLayer::windowChanged(Window& window, Change change) {
    View* view = viewOf(window);
    if (change == Change::Visible) {
        if (window.visible()) {
            showWindow(view != nullptr ? *view : build(window));
        } else if (view != nullptr) {
            view->top->hide();
        }
        return;
    }
    if (view == nullptr) {
        return;  // made from the whole model when first shown
    }
    switch (change) {
    case Change::Text:
        view->top->setWindowTitle(text(window.caption()));
        break;
    case Change::Geometry:
        view->client->setFixedSize(window.rect().width, window.rect().height);
        view->top->move(window.rect().left, window.rect().top);
        break;
    case Change::Enabled:
        view->top->setEnabled(window.enabled());
        break;
    default:
        break;
    }
}

void WindowLayer::elementChanged(Element& element, Change change) {
    if (change == Change::Timer) {
        clock_.arm();
        return;
    }
    View* view = viewOf(element.window());
    if (view == nullptr) {
        return;
    }
    if (auto found = view->actions.find(&element); found != view->actions.end()) {
        QAction* action = found->second;
        action->setText(text(element.text()));
        action->setVisible(element.visible());
        action->setEnabled(element.enabled());
        return;
    }
    auto found = view->widgets.find(&element);
    if (found == view->widgets.end()) {
        return;
    }
    QWidget* widget = found->second;
    switch (change) {
    case Change::Text:
        applyText(element, widget);
        if (isCaption(element.kind())) {
            applyFont(element, widget, view->font);
        }
        break;
    case Change::Visible:
        widget->setVisible(element.visible());
        for (const auto& [shown, shownWidget] : view->widgets) {
            if ((shown == &element || shown->parent() == &element) && isCaption(shown->kind())) {
                applyFont(*shown, shownWidget, view->font);
            }
        }
        break;
    case Change::Enabled:
        applyEnabled(element, widget);
        // A memo inside a panel follows the panel too.
        for (const auto& [inner, innerWidget] : view->widgets) {
            if (inner->parent() == &element && (inner->kind() == ElementKind::Memo || inner->kind() == ElementKind::RichEdit)) {
                applyMemoAccess(*inner, static_cast<QPlainTextEdit*>(innerWidget));
            }
        }
        break;
    case Change::Geometry:
        applyGeometry(element, widget);
        if (isCaption(element.kind())) {
            applyFont(element, widget, view->font);
        }
        break;
    case Change::Picture:
        widget->update();
        break;
    case Change::Items:
        applyItems(element, widget);
        break;
    case Change::ItemIndex:
        applyItemIndex(element, widget);
        break;
    case Change::Font:
        applyFont(element, widget, view->font);
        applyPalette(element, widget, view->window.spec().font.color);
        break;
    case Change::Hint:
    case Change::Timer:
        break;  // hints go to the game's own hint window, not to tooltips
    }
}

// ---------------------------------------------------------------------------------------------------------
// The pointer

void WindowLayer::pointerMoved(View& view, const QPoint& globalPos) {
    const QPoint at = view.client->mapFromGlobal(globalPos);
    if (!view.client->rect().contains(at)) {
        return;  // over the menu bar
    }
    // The pointer is over the topmost element there that the player can use; a disabled element lets the
    // move through to its panel or to the window, as it lets clicks through.
    Element* over = nullptr;
    for (QWidget* w = view.client->childAt(at); w != nullptr && w != view.client; w = w->parentWidget()) {
        if (auto found = elementOf_.find(w); found != elementOf_.end() && usable(*found->second)) {
            over = found->second;
            break;
        }
    }
    Window& window = view.window;
    if (over != nullptr) {
        play([&] { game_.hover(*over); });
    } else {
        play([&] { game_.hover(window); });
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

void WindowLayer::closeAll() {
    closing_ = true;
    // Message boxes left open by the game go too.
    QApplication::closeAllWindows();
    for (auto& [window, view] : views_) {
        view->top->close();
    }
}

}  // namespace zorb::ui
