#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "core/History.h"
#include "engine/Platform.h"
#include "engine/Screen.h"
#include "state/GameState.h"

namespace zorb {

// One action of the player, as a recording of the session keeps it.
struct PlayerAction {
    enum class Kind { Click, Menu, Hover, HoverWindow, Select, Type, Pick, Close };
    Kind kind;
    std::string target;  // "Form1.Label4", or the window's name
    std::string text{};  // what was typed or picked
    int row = 0;         // the row clicked
};

// Told of every action the player could reach, before it runs and once it has run (whatever it did, the
// program's end included).
class ActionObserver {
public:
    virtual ~ActionObserver() = default;
    virtual void actionStarts(PlayerAction::Kind kind) = 0;
    virtual void actionDone(const PlayerAction& action) = 0;
};

// One run of the program: the game state, every window, and the platform the game talks to.
// The window layer and the script runner both drive the game through the player's actions below and
// through the clock of `screens`.
class Game {
    // The platform's dialogs as the rules see them. Every answer the player types is checked: a text the saved
    // game could not keep is refused with a message, as if the box had been cancelled. A timer's tick shows
    // its message boxes once its steps are done, so the timers that fire while a box is open (the tick's own
    // timer among them) always find the game whole; a box that has to be answered for the tick to go on
    // opens where the tick asks it, after the tick's messages so far. While any box is open the player can
    // reach no window of the game. Once the program has ended no box opens any more, and a box that was open
    // when it ended comes back cancelled: the handler that asked it goes on to nothing the player sees.
    class GameDialogs : public Dialogs {
    public:
        explicit GameDialogs(Dialogs& platform) : platform_(platform) {}
        void message(const std::string& text) override;
        std::optional<std::string> openFileName() override;
        std::optional<std::string> saveFileName() override;
        void openDocument(const std::string& name) override;

        // Runs one timer's tick, holding back its messages until it returns.
        void runTick(const std::function<void()>& tick);
        // Shows every message held back so far (the program is ending: nothing comes after them).
        void showHeldMessages();
        // The program has ended: from now on the platform is asked nothing.
        void close() { closed_ = true; }
        bool boxOpen() const { return open_ > 0; }

    protected:
        std::optional<std::string> askInput(const std::string& title, const std::string& prompt,
                                            const std::string& preset, Echo echo) override;

    private:
        // Counts the box as open while `ask` runs.
        template <class Ask>
        auto opened(Ask ask);
        template <class Ask>
        std::optional<std::string> asked(Ask ask);
        void showHeld(std::vector<std::string>& held);

        Dialogs& platform_;
        // The messages held back by each tick under way, innermost last (a tick can run inside a box that
        // another tick asked).
        std::vector<std::vector<std::string>> held_;
        int open_ = 0;
        bool closed_ = false;
    };
    GameDialogs gameDialogs_;

public:
    Game(Dialogs& dialogs, RandomSource& random);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    GameState state;
    Screens screens;
    Dialogs& dialogs;
    RandomSource& random;
    // The player's figures of each day played, for the desktop's charts; no rule reads it.
    History history;

    // Program start: the splash, every window created in the game's order with its creation step, then
    // the pre-game settings window. `onSplash` runs while the splash is shown, before the other windows
    // are created (the window layer paints it then).
    void start(const std::function<void(Window&)>& onSplash = {});

    // The splash shown while the windows are made, and the program's main window: closing it ends the
    // program.
    Window& splash() const { return *splash_; }
    Window& mainWindow() const { return *mainWindow_; }

    // The one object of type T that holds a screen's or a subsystem's rules with the elements they use. It
    // is made from the game on first request, which only the creation steps may make: it resolves the
    // names of its elements then, so a misspelt name stops the program at start, never at a click. The
    // handlers keep the reference they were given.
    template <class T>
    T& component();

    // The program ends when its main window closes or the game is lost. Nothing runs after that.
    void endProgram();
    bool ended() const { return ended_; }
    std::function<void()> onEnded;
    // Runs after the day tick that ended a month, its charges taken: the desktop's autosave. The runner sets
    // none.
    std::function<void()> onMonthEnd;

    // The player's actions. Each returns false, and does nothing, when the player could not reach the
    // element at that moment: its window hidden, or it or a container of it hidden or disabled, or a box open.
    bool reachable(const Element& element) const;
    // Whether a box of the game is open now (a message, a question, a file dialog): no window answers the
    // player until it is closed.
    bool boxOpen() const { return gameDialogs_.boxOpen(); }
    bool click(Element& element);
    bool chooseMenu(Element& item);
    bool hover(Element& element);
    bool hover(Window& window);
    bool select(Element& list, int row);
    bool type(Element& field, std::string text);
    bool pick(Element& combo, std::string_view row);
    // The window's close box; only windows that have one can be closed by the player.
    bool closeByPlayer(Window& window);
    // Told of each of the actions above that the player could reach.
    void setActionObserver(ActionObserver* observer) { actionObserver_ = observer; }

    // A window, or an element by "Form1.Label4": for the creation steps, which resolve what their handlers
    // use, and for tests.
    Window& window(std::string_view name) const { return screens[name]; }
    Element& element(std::string_view path) const { return screens.element(path); }

    // The internet screen's browser; one that does nothing until the window layer or the runner gives its own,
    // and again once the program has ended.
    Browser& browser() const { return browser_ != nullptr && !ended_ ? *browser_ : nullBrowser_; }
    void setBrowser(Browser* browser) { browser_ = browser; }

    // Writes a text into the hint window, shown or not.
    void writeHint(const std::string& text);
    // A text the player typed that the saved game cannot keep (letters of other alphabets, signs the Cyrillic
    // code page lacks) gets this message, and the field or box does not take it.
    static const char* const kUnsavableText;

    // Shows a message box.
    void message(const std::string& text) { dialogs.message(text); }

    // Used by program start.
    void setWindows(Window& splash, Window& mainWindow) {
        splash_ = &splash;
        mainWindow_ = &mainWindow;
    }

private:
    // Runs an action the player reached, telling the observer.
    template <class Act>
    void act(PlayerAction action, Act run);

    ActionObserver* actionObserver_ = nullptr;
    bool ended_ = false;
    bool started_ = false;
    class NullBrowser : public Browser {
    public:
        void navigate(const std::string&) override {}
        void setOffline(bool) override {}
    };
    Browser* browser_ = nullptr;
    mutable NullBrowser nullBrowser_;
    Window* splash_ = nullptr;
    Window* mainWindow_ = nullptr;
    // Declared after the screens: the components go first, and their handlers die with the screens.
    std::unordered_map<std::type_index, std::shared_ptr<void>> components_;
};

template <class T>
T& Game::component() {
    const std::type_index key(typeid(T));
    if (auto found = components_.find(key); found != components_.end()) {
        return *static_cast<T*>(found->second.get());
    }
    if (started_) {
        throw std::logic_error(std::string("a component made after program start: ") + typeid(T).name());
    }
    auto made = std::make_shared<T>(*this);
    T& component = *made;
    components_.emplace(key, std::move(made));
    return component;
}

}  // namespace zorb
