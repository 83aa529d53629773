#pragma once

#include <algorithm>
#include <cstdint>

#include <functional>
#include <memory>
#include <string>

#include <QColor>
#include <QFont>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QString>
#include <QStringList>

#include "engine/Screen.h"

class QAction;
class QWidget;

namespace zorb {
class Game;
}

namespace zorb::ui {

class GameBrowser;

// What all the views of one game window share.
struct WindowContext {
    Game& game;
    // Runs one action of the player: game time is brought up to now first, and the clock waits for
    // whatever the action left due afterwards.
    std::function<void(const std::function<void()>&)> play;
    QString programFolder;  // where pictures named relative to the program are looked up
    QFont font;             // the window's font, that elements with their own font start from
    int textColor = kDefaultColor;
    GameBrowser* browser = nullptr;  // the game's browser, whose orders the browser element shows
};

// Draws one element of a game window and passes on what the player does with it. Each kind of element
// has a view of its own, in a file of its own beside this one.
class ElementView {
public:
    ElementView(Element& element, WindowContext& window) : element_(element), window_(window) {}
    virtual ~ElementView() = default;
    ElementView(const ElementView&) = delete;
    ElementView& operator=(const ElementView&) = delete;

    Element& element() const { return element_; }
    // The widget that draws the element; null for an element that is no widget (a menu item).
    virtual QWidget* widget() const = 0;
    virtual QAction* action() const { return nullptr; }
    // Where the elements inside this one go: a panel holds widgets, a menu title its submenu.
    virtual QWidget* holder() const { return widget(); }

    // Shows the element as the model has it now; once, right after the view is made.
    virtual void showAll();
    // Brings the view in step with one change of its element.
    virtual void update(Change change);
    // Shows at once what the view put off showing (a list that grows faster than a screen shows).
    virtual void showDeferred() {}
    // The panel around the element was shown, hidden, enabled or disabled.
    virtual void panelChanged(Change) {}
    // Tells a screen reader anew what the element is called, for an element that takes its name from another
    // one (a picture button's picture from its caption).
    virtual void describe() {}

protected:
    virtual void showText() {}
    virtual void showItems() {}
    // Rows were added at the end of the list; a view that cannot add rows shows the whole list anew.
    virtual void showAddedItems() { showItems(); }
    virtual void showItemIndex() {}
    virtual void showEnabled();
    void showHint();
    virtual void showFont();
    virtual void showPalette();
    virtual void showGeometry();
    // Which colour of the palette the element's text is drawn in.
    virtual QPalette::ColorRole textRole() const { return QPalette::WindowText; }

    // The font of the element's group: the window's, with the element's own declared on top.
    QFont groupFont() const;
    // The palette with the text colour the game chose, if it chose one.
    QPalette textPalette() const;
    // Passes one action of the player on to the game.
    void play(const std::function<void(Game&)>& action);
    void click();

    Element& element_;
    WindowContext& window_;
};

// A label or push button: its caption has to be readable in the element's place, which is checked
// whenever the caption, the place or what is on screen changes.
class CaptionView : public ElementView {
public:
    using ElementView::ElementView;
    void showAll() override;
    void update(Change change) override;
    void panelChanged(Change change) override;

protected:
    // Whether the caption's fit depends on where the element stands and not only on its size: a wrapped caption
    // may take the room below its place.
    virtual bool fitFollowsPlace() const { return false; }

private:
    // The element's size when its caption was last fitted to it: a caption slid across the window a pixel a
    // millisecond keeps its fit.
    int fittedWidth_ = -1;
    int fittedHeight_ = -1;
};

// Makes the view of one element, with its widget inside `holder` (the client area, a panel, a submenu).
using MakeView = std::unique_ptr<ElementView>(Element& element, WindowContext& window, QWidget* holder);

// ---------------------------------------------------------------------------------------------------------
// Shared by the kinds

inline QString qtext(const std::string& s) {
    return QString::fromStdString(s);
}

QStringList rowsOf(const Element& element);
QColor color(int rgb);
bool ownFont(const Font& font);
QFont withFont(QFont base, const Font& font);
void setFontOf(QWidget* widget, const QFont& font);
// The player can use an element only while it and every panel around it are enabled.
bool usable(const Element& element);
// The player sees an element while it and every panel around it are visible.
bool onScreen(const Element& element);
// Whether the rectangle `inner` lies wholly within `outer` (summed wide: a saved game may place an element
// anywhere).
inline bool within(const Rect& inner, const Rect& outer) {
    using Wide = std::int64_t;
    return inner.left >= outer.left && inner.top >= outer.top &&
           Wide{inner.left} + inner.width <= Wide{outer.left} + outer.width &&
           Wide{inner.top} + inner.height <= Wide{outer.top} + outer.height;
}
// A place as the window system is given it: a saved game may hold any number for a place or a size, and
// one far beyond every screen is drawn as far as the window system can still compute with.
inline Rect drawnRect(const Rect& r) {
    static constexpr int kFar = 1 << 20;
    auto bounded = [](int v, int low) { return std::clamp(v, low, kFar); };
    return {bounded(r.left, -kFar), bounded(r.top, -kFar), bounded(r.width, 0), bounded(r.height, 0)};
}
// How a caption shows in the width it has.
struct CaptionFit {
    QFont font;
    bool wraps = false;  // on more than one line
};
// A caption keeps the font of its group and wraps at word boundaries when one line is too short for it;
// only a single word wider than the whole width makes the type smaller.
CaptionFit fitCaption(const QFont& font, const QString& caption, int width, int height);
// For a caption that has no room for more lines: narrower, then smaller type until it fits `width` on
// one line, or, when it `wraps` anyway, the lines fit `height`.
QFont narrowed(const QFont& font, const QString& caption, int width, int height, bool wraps);

// Whether a key pressed on a widget that the player presses like a button presses it: Enter or Space, each
// press of its own (a key held down does not go on pressing).
bool pressesButton(const QKeyEvent& key);
// The frame that shows which widget has the keyboard's focus, drawn over a widget that is pressed like a
// button while it has the focus and the player moves the focus with the keyboard.
void paintFocusFrame(QWidget* widget);

// A widget that the player clicks like a button: the click counts when the left button is released over
// it. Every press counts, the second one of a double click too: ten quick clicks are ten clicks, as ten
// slow ones are. With the keyboard's focus on it, Enter or Space press it.
template <class Base>
class Clickable : public Base {
public:
    using Base::Base;
    std::function<void()> onClick;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) {
            pressed_ = true;
            event->accept();
        } else {
            Base::mousePressEvent(event);
        }
    }
    // The window system reports the second press of a double click as a double click instead.
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
    void mouseReleaseEvent(QMouseEvent* event) override {
        const bool pressed = pressed_;
        pressed_ = false;
        if (event->button() != Qt::LeftButton || !pressed) {
            Base::mouseReleaseEvent(event);
            return;
        }
        event->accept();
        if (this->rect().contains(event->position().toPoint()) && onClick) {
            onClick();
        }
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (pressesButton(*event) && onClick) {
            event->accept();
            onClick();
            return;
        }
        Base::keyPressEvent(event);
    }
    void focusInEvent(QFocusEvent* event) override {
        Base::focusInEvent(event);
        this->update();
    }
    void focusOutEvent(QFocusEvent* event) override {
        Base::focusOutEvent(event);
        this->update();
    }
    void paintEvent(QPaintEvent* event) override {
        Base::paintEvent(event);
        paintFocusFrame(this);
    }

private:
    bool pressed_ = false;
};

}  // namespace zorb::ui
