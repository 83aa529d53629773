#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <QPoint>
#include <QString>

#include "engine/Screen.h"
#include "ui/GameBrowser.h"
#include "ui/PaceSettings.h"

class QAction;
class QWidget;

namespace zorb {
class Game;
}

namespace zorb::ui {

class ElementView;
class GameClock;
class GameWindow;
class HistoryWindow;

// Keeps a real window for every game window the player has seen, in step with the screen model, and
// turns the player's clicks, typing and pointer moves into the game's actions. A window's widgets are
// made the first time it is shown: most windows of a session are never opened, and the program has to
// start fast.
class WindowLayer : public ScreenObserver {
public:
    // Pictures relative to the program's folder are looked up in `programFolder` (the folder of the
    // executable when empty).
    WindowLayer(Game& game, GameClock& clock, QString programFolder = {});
    ~WindowLayer() override;
    WindowLayer(const WindowLayer&) = delete;
    WindowLayer& operator=(const WindowLayer&) = delete;

    void windowChanged(Window& window, Change change) override;
    void elementChanged(Element& element, Change change) override;

    // The real window of a game window and the widget or menu action of an element; null until the
    // window is first shown, and for elements drawn by no widget (timers).
    QWidget* windowWidget(const Window& window) const;
    QWidget* widget(const Element& element) const;
    QAction* action(const Element& element) const;

    // Runs `then` once the window has been painted on screen (at once if it already has been); the window
    // must have been shown.
    void whenPainted(const Window& window, std::function<void()> then);
    // Lets the event loop run, without the player's input, until the window has been painted; for the
    // splash, which has to be on screen while the game makes its windows.
    void waitUntilPainted(const Window& window, int timeoutMs);

    // The browser that the game gives its orders to; the internet screen's browser element shows them.
    GameBrowser& browser() { return browser_; }

    // The pace of the game, which the desktop keeps itself and no game window holds: the clock's speed, chosen
    // from a menu of our own on the hub screen or stepped by its + and − keys and shown in its title, and the
    // autosave switch in a menu beside it.
    void setPace(const PaceSettings& pace);
    const PaceSettings& pace() const { return pace_; }
    // Runs when the player changed the pace.
    std::function<void()> onPaceChanged;

    // The history of the player's figures, which the desktop shows in a window of its own ("История", made on
    // first use) and exports as CSV, both from a menu of our own on the hub screen. The window is null until
    // then.
    void showHistory();
    QWidget* historyWindow() const;
    // The export: asks for a file (`chooseCsvFile`, Qt's save dialog unless a test gives its own; an empty
    // name cancels) and writes the history into it, telling the player of a failure.
    void exportHistory();
    std::function<QString()> chooseCsvFile;

    // Brings the status lines under the screens up to the game state: the player's state under each activity
    // screen, the seconds left before losing under the hub while the mood is 0.
    void refreshStatus();

    // Closes every window for good: the program ends.
    void closeAll();
    // Takes a window's widgets down for good and lets go of the pictures its elements show, while the game
    // keeps the window itself: it is not to be shown again. Whatever the game still does to it changes nothing
    // on screen.
    void destroy(const Window& window);

private:
    struct View;
    class HoverFilter;

    View* viewOf(const Window& window) const;
    ElementView* viewOf(const Element& element) const;
    View& build(Window& window);
    void buildElement(View& view, Element& element);
    void showWindow(View& view);
    // The screen the player sees: of the shown windows that are not companions, the one shown last.
    View* screenInFront() const;
    // Puts each shown companion (the hint window) beside the screen in front.
    void placeCompanions();
    void placeCompanion(View& companion);
    void pointerMoved(View& view, const QPoint& globalPos);
    void pointerLeft(View& view);
    void pointAtBareWindow(View& view);

    // The keyboard: Tab's way through the window, and Escape.
    bool canFocus(View& view, const Element& element) const;
    Element* focusedElement(View& view) const;
    bool stepFocus(View& view, bool next);
    void focusFirst(View& view);
    void pressBack(View& view);

    // What the desktop adds to the game's windows of its own.
    void addPaceMenus(View& view);
    void addStatusLine(View& view);
    void addHistoryMenu(View& view);
    void updateStatusLine(View& view);
    void choosePace(const PaceSettings& pace);
    void stepSpeed(bool faster);
    void showPace();
    QString titleOf(const Window& window) const;

    // Every action of the player goes through here: due timers fire first so that game time is current
    // when the action starts a timer, and the clock waits for whatever the action left due.
    void play(const std::function<void()>& action);

    Game& game_;
    GameClock& clock_;
    QString programFolder_;
    GameBrowser browser_;  // before the views, which leave it when they go
    std::unordered_map<const Window*, std::unique_ptr<View>> views_;
    std::unordered_map<const QWidget*, Element*> elementOf_;
    std::unordered_set<const Window*> destroyed_;
    std::unique_ptr<HoverFilter> hoverFilter_;
    PaceSettings pace_;
    std::unique_ptr<HistoryWindow> history_;
    bool closing_ = false;
    std::uint64_t shown_ = 0;  // windows shown so far
};

}  // namespace zorb::ui
