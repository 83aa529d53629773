#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zorb {

class Element;
class Screens;
class Window;

// The rows of a list written in one text, separated by '|'; an empty text has no rows.
std::vector<std::string> splitRows(std::string_view rows);

enum class ElementKind {
    Label, Image, Button, Edit, Memo, RichEdit, ListBox, ComboBox, Panel, Timer, MenuItem, PopupMenuItem, Browser
};

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Colours are 0xRRGGBB; kDefaultColor leaves the choice to the window layer.
inline constexpr int kDefaultColor = -1;
inline constexpr int kSkyBlue = 0xA6CAF0;

struct Font {
    int size = 0;  // points; 0 for the window's own
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int color = kDefaultColor;
};

enum class Align { Left, Center, Right };

// The two pictures of a picture button: the one it shows, and the one it shows while the pointer is over it.
struct ButtonPictures {
    std::string_view normal;
    std::string_view hover;
};

// How an element is drawn; the rules never read it.
struct Look {
    Align align = Align::Left;
    bool wordWrap = false;
    bool link = false;          // a text link: hand cursor
    int background = kDefaultColor;
    bool proportional = false;  // a picture scaled to fit, keeping its proportions
    bool stretch = false;       // a picture stretched over the whole element
    bool frame = false;         // a panel with a raised border
    bool readOnly = false;
    bool password = false;
    std::string_view embedded{};  // the name of a picture built into the program, shown while no file is loaded
    // The hint shows as a tooltip under the pointer, while the game has the hint display on, and goes to no
    // hint window.
    bool tooltip = false;
};

// One element as a window declares it: its initial state.
struct ElementSpec {
    std::string_view name;
    ElementKind kind;
    std::string_view text{};    // caption, text, or a multi-line text with '\n'
    Rect rect{};
    std::string_view parent{};  // the panel that holds it, or the menu item it belongs to
    bool visible = true;
    bool enabled = true;
    std::string_view hint{};
    Font font{};
    Look look{};
    int interval = 0;           // timers, in milliseconds
    std::string_view items{};   // rows of a list, separated by '|'
    // A picture button: its pictures, and the label that carries its caption (a click or the pointer on the
    // caption acts as on the picture).
    const ButtonPictures* button = nullptr;
    std::string_view captionLabel{};

    // Modifiers for readable layout tables.
    constexpr ElementSpec hidden() const { auto e = *this; e.visible = false; return e; }
    constexpr ElementSpec disabled() const { auto e = *this; e.enabled = false; return e; }
    constexpr ElementSpec in(std::string_view container) const { auto e = *this; e.parent = container; return e; }
    constexpr ElementSpec withHint(std::string_view text) const { auto e = *this; e.hint = text; return e; }
    constexpr ElementSpec withFont(Font f) const { auto e = *this; e.font = f; return e; }
    constexpr ElementSpec withLook(Look l) const { auto e = *this; e.look = l; return e; }
    constexpr ElementSpec withItems(std::string_view rows) const { auto e = *this; e.items = rows; return e; }
};

enum class Border {
    Single,         // fixed border, system menu with a close box and a minimise button
    MinimiseOnly,   // fixed border, only a minimise button
    None,           // a borderless splash
};

struct WindowSpec {
    std::string_view name;
    std::string_view caption;
    Rect rect;  // screen position and client size
    Border border = Border::MinimiseOnly;
    int background = kDefaultColor;
    Font font{};
    // False for a screen still to come in this version: the main screen's button for it does nothing.
    bool ready = true;
    // The picture of the screen's "Назад", for a screen that goes back to the main screen: the Escape key
    // presses it, as a click would.
    std::string_view back{};
    // A window that goes with whichever screen is shown (the hint window): on the desktop it stands at its
    // own place while that is clear of the screen shown, and beside that screen otherwise, never over it.
    // Its rect stays the game's.
    bool companion = false;
    // The screen that the activity screens go back to: the desktop hangs its own controls of the game's pace
    // on it.
    bool hub = false;
};

// Where a picture path starts from.
enum class PictureBase { ProgramFolder, CurrentFolder };

// What changed on a window or element, for the window layer to redraw. `ItemAdded`: rows were added at the end
// of the list, the rows before them and the chosen row as they were; `Items`: the list is new.
enum class Change { Text, Visible, Enabled, Geometry, Picture, Items, ItemAdded, ItemIndex, Hint, Timer, Font };

class ScreenObserver {
public:
    virtual ~ScreenObserver() = default;
    virtual void windowChanged(Window& window, Change change) = 0;
    virtual void elementChanged(Element& element, Change change) = 0;
};

class Element {
public:
    Element(Window& window, const ElementSpec& spec, Element* parent, int number);
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    const std::string& name() const { return name_; }
    std::string path() const;  // "Form1.Label4"
    ElementKind kind() const { return kind_; }
    Window& window() const { return window_; }
    Element* parent() const { return parent_; }
    const ElementSpec& spec() const { return spec_; }
    int number() const { return number_; }  // the digits at the end of the name

    // The caption of a label, button, panel or menu item, or the text of an edit field, combo box or memo.
    const std::string& text() const { return text_; }
    // Writes the text only when it differs, into the room the old one had: a line a timer rebuilds on every
    // tick costs nothing while it reads the same.
    void setText(std::string_view text);
    // How many times the text has changed: a rule that keeps a line up to date can tell that nobody else has
    // written it since.
    std::uint64_t textChanges() const { return textChanges_; }

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    void enable() { setEnabled(true); }
    void disable() { setEnabled(false); }

    const Rect& rect() const { return rect_; }
    void setRect(Rect rect);
    void moveTo(int left, int top) { setRect({left, top, rect_.width, rect_.height}); }

    const Font& font() const { return font_; }
    void setFont(Font font);

    const std::string& picture() const { return picture_; }
    PictureBase pictureBase() const { return pictureBase_; }
    void loadPicture(std::string path, PictureBase base = PictureBase::ProgramFolder);

    const std::vector<std::string>& items() const { return items_; }
    void setItems(std::vector<std::string> items);
    void addItem(std::string item);
    void clearItems() { setItems({}); }
    int itemIndex() const { return itemIndex_; }
    void setItemIndex(int index);

    const std::string& hint() const { return hint_; }
    void setHint(std::string hint);
    // The hint display of an element whose hint is a tooltip: off at start.
    bool showHint() const { return showHint_; }
    void setShowHint(bool show);

    int interval() const { return interval_; }
    void setInterval(int interval);
    std::int64_t due() const { return due_; }

    // Handlers the game attaches; empty ones do nothing.
    std::function<void()> onClick;
    std::function<void()> onHover;
    std::function<void()> onChange;
    std::function<void()> onTimer;

private:
    friend class Screens;
    void changed(Change change);

    Window& window_;
    const ElementSpec& spec_;
    Element* parent_;
    std::string name_;
    ElementKind kind_;
    int number_;
    std::string text_;
    std::uint64_t textChanges_ = 0;
    bool visible_;
    bool enabled_;
    Rect rect_;
    Font font_;
    std::string picture_;
    PictureBase pictureBase_ = PictureBase::ProgramFolder;
    std::vector<std::string> items_;
    int itemIndex_ = -1;
    std::string hint_;
    bool showHint_ = false;
    int interval_;
    std::int64_t due_ = 0;  // game time of the next tick while the timer runs
    int timerIndex_ = -1;   // a timer's place in the firing order for equal due times
    bool running_ = false;  // a timer in the clock's list of running ones
};

// A picture with a caption label on top, as its table row declares it: a click on either does the same, and
// the picture changes while the pointer is over either of them.
struct PictureButton {
    Element* image;
    Element* label;  // null for a picture button without a caption
    std::string normal;
    std::string hover;
};

class Window {
public:
    Window(Screens& screens, const WindowSpec& spec, std::span<const ElementSpec> elements, int order);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const std::string& name() const { return name_; }
    Screens& screens() const { return screens_; }
    const WindowSpec& spec() const { return spec_; }
    int creationOrder() const { return order_; }

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);
    const Rect& rect() const { return rect_; }
    void setRect(Rect rect);
    bool visible() const { return visible_; }
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Hides the window and runs its close step.
    void close();

    Element& operator[](std::string_view name) const;  // the element must exist
    Element* find(std::string_view name) const;
    const std::vector<std::unique_ptr<Element>>& elements() const { return elements_; }
    const std::vector<Element*>& timers() const { return timers_; }

    const PictureButton* pictureButtonOf(const Element& element) const;
    const std::vector<PictureButton>& pictureButtons() const { return pictureButtons_; }
    // Puts the normal picture back into every picture button.
    void restorePictures();

    // The pointer over the bare window (after the pictures are restored), and the close step.
    std::function<void()> onHover;
    std::function<void()> onClose;

private:
    friend class Element;

    Screens& screens_;
    const WindowSpec& spec_;
    std::string name_;
    int order_;
    std::string caption_;
    Rect rect_;
    bool visible_ = false;
    bool enabled_ = true;
    std::vector<std::unique_ptr<Element>> elements_;
    std::unordered_map<std::string_view, Element*> byName_;
    std::vector<Element*> timers_;
    std::vector<PictureButton> pictureButtons_;
};

// Elements of one window, named once when a screen is created and switched together.
class ElementGroup {
public:
    ElementGroup() = default;
    ElementGroup(const Window& window, std::initializer_list<std::string_view> names);
    void add(Element& element) { elements_.push_back(&element); }

    void setVisible(bool visible) const;
    void show() const { setVisible(true); }
    void hide() const { setVisible(false); }
    void setEnabled(bool enabled) const;
    void enable() const { setEnabled(true); }
    void disable() const { setEnabled(false); }

    std::vector<Element*>::const_iterator begin() const { return elements_.begin(); }
    std::vector<Element*>::const_iterator end() const { return elements_.end(); }

private:
    std::vector<Element*> elements_;
};

// All windows of the program, in creation order, with the game clock their timers run on.
class Screens {
public:
    Screens() = default;
    Screens(const Screens&) = delete;
    Screens& operator=(const Screens&) = delete;

    Window& addWindow(const WindowSpec& spec, std::span<const ElementSpec> elements = {});
    Window& operator[](std::string_view name) const;  // the window must exist
    Window* find(std::string_view name) const;
    // "Form1.Label4": an element of a window.
    Element* findElement(std::string_view path) const;
    Element& element(std::string_view path) const;
    const std::vector<Window*>& windows() const { return order_; }

    void setObserver(ScreenObserver* observer) { observer_ = observer; }
    ScreenObserver* observer() const { return observer_; }

    // How many changes of windows and elements there have been since program start.
    std::uint64_t changes() const { return changes_; }

    // The element that receives every hint (the hint window's text area).
    void setHintTarget(Element* target) { hintTarget_ = target; }
    Element* hintTarget() const { return hintTarget_; }

    // Game time in milliseconds since program start.
    std::int64_t now() const { return now_; }
    // The earliest moment a running timer is due, or -1 when none runs.
    std::int64_t nextDue() const;
    // Fires every timer that falls due up to `until`, in time order; timers due at the same moment fire in
    // window creation order, then by timer number. A handler may run this again from inside (a message box
    // lets timers fire while it is open).
    void runTimers(std::int64_t until);
    // Runs around every timer's tick, with the tick to run: the game uses it to show the message boxes of a
    // tick once the tick's changes are complete. Without it a tick just runs.
    std::function<void(const std::function<void()>& tick)> aroundTick;
    // Stops all timer firing for good (the program has ended).
    void stopClock() { stopped_ = true; }
    bool clockStopped() const { return stopped_; }

private:
    friend class Element;
    friend class Window;
    void elementChanged(Element& element, Change change);
    void windowChanged(Window& window, Change change);
    Element* firstDue(std::int64_t until) const;
    // A timer was switched on or off or given a new interval: the list of running ones follows.
    void timerChanged(Element& timer);

    std::vector<std::unique_ptr<Window>> windows_;
    std::vector<Window*> order_;
    std::unordered_map<std::string_view, Window*> byName_;
    std::vector<Element*> timers_;  // in firing order for equal due times
    // The timers that are on with a positive interval, in the same order: only they can fire, and the clock
    // looks at them alone (most of the game's many timers are off at any moment).
    std::vector<Element*> running_;
    ScreenObserver* observer_ = nullptr;
    std::uint64_t changes_ = 0;
    Element* hintTarget_ = nullptr;
    std::int64_t now_ = 0;
    bool stopped_ = false;
};

}  // namespace zorb
