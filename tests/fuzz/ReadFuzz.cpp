// Any file the player may pick as a saved game is read into a game that has just started, as the settings
// window's "Загрузка" reads it, and nothing more: no timer runs after it (LoadFuzz.cpp plays the loaded game
// on). Reading never crashes, whatever the file holds.
//
// Starting a game makes every window, which costs far more than reading a file, so one game serves every
// input. Reading replaces values in place and leaves those the file lacks as they were, so after each input
// the game is put back as it was at start: the whole state copied back, and each window and element the
// reading changed (the screens report every change) given its values at start again. An input thus reads
// into the same game whatever came before it, and a crash it finds comes back when it is run alone.
//
// With ZORBATIK_FUZZ_CHECK set in the environment every input is followed by a check that the game is
// really back as it was, every element compared; it stops the program at the first difference.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Game.h"
#include "core/History.h"
#include "engine/Cp1251.h"
#include "engine/RecordingDialogs.h"
#include "save/SavedGames.h"

namespace {

using zorb::Change;
using zorb::Element;
using zorb::Game;
using zorb::Window;

bool sameRect(const zorb::Rect& a, const zorb::Rect& b) {
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

bool sameFont(const zorb::Font& a, const zorb::Font& b) {
    return a.size == b.size && a.bold == b.bold && a.italic == b.italic && a.underline == b.underline &&
           a.color == b.color;
}

// What an element shows at start.
struct ElementAtStart {
    std::string text;
    bool visible;
    bool enabled;
    zorb::Rect rect;
    zorb::Font font;
    std::string picture;
    zorb::PictureBase pictureBase;
    std::vector<std::string> items;
    int itemIndex;
    std::string hint;
    bool showHint;
    int interval;
    std::int64_t due;

    explicit ElementAtStart(const Element& e)
        : text(e.text()), visible(e.visible()), enabled(e.enabled()), rect(e.rect()), font(e.font()),
          picture(e.picture()), pictureBase(e.pictureBase()), items(e.items()), itemIndex(e.itemIndex()),
          hint(e.hint()), showHint(e.showHint()), interval(e.interval()), due(e.due()) {}

    bool same(const Element& e) const {
        return text == e.text() && visible == e.visible() && enabled == e.enabled() && sameRect(rect, e.rect()) &&
               sameFont(font, e.font()) && picture == e.picture() && pictureBase == e.pictureBase() &&
               items == e.items() && itemIndex == e.itemIndex() && hint == e.hint() && showHint == e.showHint() &&
               interval == e.interval() && (!enabled || due == e.due());
    }

    // Only what a saved game holds, and what its reading derives, can differ.
    void putBack(Element& e) const {
        e.setText(text);
        e.setVisible(visible);
        e.setEnabled(enabled);  // a timer switched on again is due as at start: the clock has not moved
        e.setRect(rect);
    }
};

struct WindowAtStart {
    std::string caption;
    zorb::Rect rect;
    bool visible;
    bool enabled;

    explicit WindowAtStart(const Window& w)
        : caption(w.caption()), rect(w.rect()), visible(w.visible()), enabled(w.enabled()) {}

    bool same(const Window& w) const {
        return caption == w.caption() && sameRect(rect, w.rect()) && visible == w.visible() &&
               enabled == w.enabled();
    }

    void putBack(Window& w) const {
        w.setCaption(caption);
        w.setRect(rect);
        w.setVisible(visible);
        w.setEnabled(enabled);
    }
};

// Notes every window and element that changes.
class ChangeLog : public zorb::ScreenObserver {
public:
    void windowChanged(Window& window, Change) override { windows.push_back(&window); }
    void elementChanged(Element& element, Change) override { elements.push_back(&element); }

    std::vector<Window*> windows;
    std::vector<Element*> elements;
};

[[noreturn]] void notBack(const std::string& what) {
    std::fprintf(stderr, "the game is not back as it was at start: %s\n", what.c_str());
    std::abort();
}

class StartedGame {
public:
    StartedGame() : game_(dialogs_, random_), check_(std::getenv("ZORBATIK_FUZZ_CHECK") != nullptr) {
        game_.start();
        state_ = game_.state;
        history_ = game_.history;
        for (Window* w : game_.screens.windows()) {
            windows_.emplace(w, WindowAtStart(*w));
            for (const auto& e : w->elements()) {
                elements_.emplace(e.get(), ElementAtStart(*e));
            }
        }
        game_.screens.setObserver(&log_);
    }

    void read(const std::string& text) {
        game_.component<zorb::save::SavedGames>().read(text);
        putBack();
        if (check_) {
            checkBack();
        }
    }

private:
    void putBack() {
        game_.state = state_;
        game_.history = history_;
        // Putting a value back is itself a change: the lists are taken first.
        std::vector<Element*> elements;
        std::vector<Window*> windows;
        elements.swap(log_.elements);
        windows.swap(log_.windows);
        for (Element* e : elements) {
            elements_.at(e).putBack(*e);
        }
        for (Window* w : windows) {
            windows_.at(w).putBack(*w);
        }
        log_.elements.clear();
        log_.windows.clear();
    }

    void checkBack() const {
        if (!(game_.state == state_)) {
            notBack("the state");
        }
        if (game_.history.size() != history_.size() || game_.history.firstDay() != history_.firstDay()) {
            notBack("the history");
        }
        if (!dialogs_.messages.empty() || game_.ended()) {
            notBack("a message or the program's end");
        }
        for (Window* w : game_.screens.windows()) {
            if (!windows_.at(w).same(*w)) {
                notBack(w->name());
            }
            for (const auto& e : w->elements()) {
                if (!elements_.at(e.get()).same(*e)) {
                    notBack(e->path());
                }
            }
        }
    }

    zorb::RecordingDialogs dialogs_;
    zorb::LinearRandom random_;
    Game game_;
    const bool check_;
    zorb::GameState state_;
    zorb::History history_;
    std::unordered_map<const Window*, WindowAtStart> windows_;
    std::unordered_map<const Element*, ElementAtStart> elements_;
    ChangeLog log_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Made once and never destroyed: the game outlives every input.
    static StartedGame* const game = new StartedGame;
    game->read(zorb::cp1251::decode(std::string(reinterpret_cast<const char*>(data), size)));
    return 0;
}
