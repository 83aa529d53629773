/*
 * Plays a text script against a complete game and writes a transcript of what happens. A Session
 * puts recording dialogs, a recording browser and a scripted random source around the game, splits
 * each line into words and looks the first one up in its command table. Commands act as the
 * player, queue values for coming dialogs and draws, let virtual time pass, or read and change the
 * game through a Target. A failed expectation is noted and the script goes on, while a ScriptError
 * ends the run; values still queued at the end are such an error too.
 */
#include "runner/ScriptRunner.h"

#include <charconv>
#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "core/Game.h"
#include "engine/ElementKinds.h"
#include "engine/Numbers.h"
#include "engine/RecordingDialogs.h"

namespace zorb {

namespace {

// Raised from anywhere (also from inside the game's handlers) when the script cannot go on.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Variables, captions and shown messages all pass through here, so expect and expect-message
// compare texts in the same one-line form.
std::string escapeBreaks(const std::string& text) {
    return RecordingDialogs::oneLine(text);
}

// Only a backslash followed by n changes, becoming one line break. Other backslashes stay,
// including one at the very end of the text, where there is no next character to look at.
std::string unescapeBreaks(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Splits a line into words; a word in double quotes may hold spaces, \" and \\.
std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (true) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) {
            ++i;
        }
        if (i >= line.size()) {
            return words;
        }
        std::string word;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i];
                // Only an escaped quote or backslash loses its backslash here. The pair \n stays
                // as two characters, so that unescapeBreaks can still turn it into a line break
                // when a Target is set.
                if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                    word += line[i + 1];
                    i += 2;
                } else if (c == '"') {
                    // The closing quote ends the word even without a space after it, so "a"b gives
                    // the words a and b. An empty pair of quotes gives an empty word, which is how
                    // a script passes an empty text. Inside an unquoted word a quote is an
                    // ordinary character.
                    ++i;
                    closed = true;
                    break;
                } else {
                    word += c;
                    ++i;
                }
            }
            if (!closed) {
                throw ScriptError("a quoted word is not closed");
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
                word += line[i++];
            }
        }
        words.push_back(std::move(word));
    }
}

// Reads a whole number in decimal, or gives nothing when the text is empty, holds anything besides
// the number, or does not fit 64 bits. Callers check their own narrower ranges afterwards.
std::optional<std::int64_t> readInteger(const std::string& text) {
    std::int64_t value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    // std::from_chars takes a minus sign but no plus sign, so a leading plus is stepped over
    // first.
    if (begin != end && *begin == '+') {
        ++begin;
    }
    // A valid start is not enough: for 12x the reading stops before the x, so stop differs from
    // end and the text is refused.
    auto [stop, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || stop != end || begin == end) {
        return std::nullopt;
    }
    return value;
}

// A queued value of the script, with the line that queued it.
struct Queued {
    std::optional<std::string> value;  // empty for a cancel
    int line;
};

class Transcript {
public:
    explicit Transcript(std::ostream& out) : out_(out) {}
    // Each line goes out as it is written, so a script that ends the program abnormally still shows every
    // line before it.
    void write(const std::string& line) {
        out_ << line << '\n' << std::flush;
        lines_.push_back(line);
    }
    // Compares whole lines exactly. Lines the script itself caused, such as those of print or
    // ignored actions, count as well as the game's own.
    bool seen(const std::string& line) const {
        for (const std::string& l : lines_) {
            if (l == line) {
                return true;
            }
        }
        return false;
    }

private:
    std::ostream& out_;
    std::vector<std::string> lines_;
};

// The game's generator, except that queued values come first. Virtual time starts at 0, so seeding
// "from the clock" gives 0.
class ScriptedRandom : public RandomSource {
public:
    void seed(std::uint32_t seed) override { generator_.seed(seed); }
    void randomize() override { generator_.seed(0); }
    // A queued value replaces one draw and leaves the generator untouched, so the next free draw
    // continues the seeded sequence as if the forced one had not taken place.
    int draw(int n) override {
        if (forced.empty()) {
            return generator_.draw(n);
        }
        Queued value = forced.front();
        forced.pop_front();
        // The value is present because forceRandom never queues a cancel. Its upper bound can only
        // be checked now that n is known: a queued 5 met by a draw of 3 lies outside 0 .. 2 and
        // stops the script, with the error naming the line being run, not the one that queued it.
        int v = std::stoi(*value.value);
        if (v < 0 || v >= n) {
            throw ScriptError("random value " + std::to_string(v) + " lies outside the draw's range 0 .. " +
                              std::to_string(n - 1));
        }
        return v;
    }

    std::deque<Queued> forced;

private:
    LinearRandom generator_;
};

// A new property needs a name in kProperties, an answer in applies, and a case in both value and
// set. For windows it is refused until appliesToWindow lists it as well.
enum class Property { Caption, Text, Visible, Enabled, Left, Top, Width, Height, Picture, Items, Count,
                      ItemIndex, Hint, Interval };

// The keys are views of string literals, which live as long as the program, so the map never
// refers to freed text.
const std::unordered_map<std::string_view, Property> kProperties{
    {"Caption", Property::Caption}, {"Text", Property::Text},         {"Visible", Property::Visible},
    {"Enabled", Property::Enabled}, {"Left", Property::Left},         {"Top", Property::Top},
    {"Width", Property::Width},     {"Height", Property::Height},     {"Picture", Property::Picture},
    {"Items", Property::Items},     {"Count", Property::Count},       {"ItemIndex", Property::ItemIndex},
    {"Hint", Property::Hint},       {"Interval", Property::Interval},
};

// Whether a property belongs to an element of this kind.
bool applies(Property p, ElementKind kind) {
    const KindTraits traits = kindTraits(kind);
    switch (p) {
        case Property::Caption: return traits.caption;
        case Property::Text: return traits.text;
        case Property::Visible: return traits.drawn;
        case Property::Enabled:
        case Property::Hint: return true;
        case Property::Left:
        case Property::Top:
        case Property::Width:
        case Property::Height: return traits.placed;
        case Property::Picture: return traits.picture;
        case Property::Items:
        case Property::Count:
        case Property::ItemIndex: return traits.rows;
        case Property::Interval: return traits.interval;
    }
    return false;
}

// The list must match what value and set can do without an element. In set, cases such as Text,
// Picture and Items use element_ without checking it, so letting one of them through for a window
// would dereference a null pointer.
bool appliesToWindow(Property p) {
    switch (p) {
        case Property::Caption:
        case Property::Visible:
        case Property::Enabled:
        case Property::Left:
        case Property::Top:
        case Property::Width:
        case Property::Height:
            return true;
        default:
            return false;
    }
}

// Puts a bar between rows but not after the last, so the rows A and B give A|B. An empty list and
// a list of one empty row both give an empty text; Count tells them apart.
std::string joinRows(const std::vector<std::string>& rows) {
    std::string joined;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        joined += (i > 0 ? "|" : "") + rows[i];
    }
    return joined;
}

// What `set`, `print` and `expect` name: a variable, or a property of a window or element.
class Target {
public:
    // The number of dots decides what a name means. Without a dot it is a variable, with one a
    // window's property, with two an element's: Form15.Label7.Caption is split at the first dot
    // into Form15 and Label7.Caption, and that rest again into Label7 and Caption. Any failure
    // throws, so a returned Target is ready for value and set.
    static Target resolve(Game& game, const std::string& name) {
        Target t;
        t.name_ = name;
        auto firstDot = name.find('.');
        if (firstDot == std::string::npos) {
            t.variable_ = VariableRef::parse(game.state, name);
            if (!t.variable_) {
                throw ScriptError("\"" + name + "\" is not a variable of the game");
            }
            return t;
        }
        t.window_ = game.screens.find(std::string_view(name).substr(0, firstDot));
        if (t.window_ == nullptr) {
            throw ScriptError("\"" + name.substr(0, firstDot) + "\" is not a window of the game");
        }
        std::string rest = name.substr(firstDot + 1);
        auto secondDot = rest.find('.');
        std::string propertyName = rest;
        if (secondDot != std::string::npos) {
            t.element_ = t.window_->find(rest.substr(0, secondDot));
            if (t.element_ == nullptr) {
                throw ScriptError("\"" + name.substr(0, firstDot + 1 + secondDot) + "\" is not an element of the game");
            }
            propertyName = rest.substr(secondDot + 1);
        }
        auto property = kProperties.find(propertyName);
        if (property == kProperties.end()) {
            throw ScriptError("\"" + propertyName + "\" is not a property");
        }
        t.property_ = property->second;
        // Checking the kind here lets value and set go straight to the property without asking
        // again whether the window or element has it.
        bool fits = t.element_ != nullptr ? applies(t.property_, t.element_->kind()) : appliesToWindow(t.property_);
        if (!fits) {
            throw ScriptError("\"" + name + "\": the property does not apply to this kind of element");
        }
        return t;
    }

    std::string value() const {
        if (variable_) {
            return variable_->isText() ? escapeBreaks(variable_->asText()) : std::to_string(variable_->asInt());
        }
        if (element_ == nullptr) {
            const Rect& r = window_->rect();
            switch (property_) {
                case Property::Caption: return escapeBreaks(window_->caption());
                case Property::Visible: return window_->visible() ? "1" : "0";
                case Property::Enabled: return window_->enabled() ? "1" : "0";
                case Property::Left: return std::to_string(r.left);
                case Property::Top: return std::to_string(r.top);
                case Property::Width: return std::to_string(r.width);
                case Property::Height: return std::to_string(r.height);
                // Not reached through resolve, since appliesToWindow admits only the properties
                // handled above.
                default: return {};
            }
        }
        const Element& e = *element_;
        const Rect& r = e.rect();
        switch (property_) {
            // Both names read the same text of the element; applies decides which of the two a
            // given kind answers to.
            case Property::Caption:
            case Property::Text: return escapeBreaks(e.text());
            case Property::Visible: return e.visible() ? "1" : "0";
            case Property::Enabled: return e.enabled() ? "1" : "0";
            case Property::Left: return std::to_string(r.left);
            case Property::Top: return std::to_string(r.top);
            case Property::Width: return std::to_string(r.width);
            case Property::Height: return std::to_string(r.height);
            case Property::Picture: return e.picture();
            case Property::Items: return joinRows(e.items());
            case Property::Count: return std::to_string(e.items().size());
            case Property::ItemIndex: return std::to_string(e.itemIndex());
            case Property::Hint: return escapeBreaks(e.hint());
            case Property::Interval: return std::to_string(e.interval());
        }
        return {};
    }

    // The method is const because only the Target stays unchanged; the variable, window or element
    // it refers to is what gets the new value.
    void set(const std::string& text) const {
        if (variable_) {
            if (variable_->isText()) {
                variable_->asText() = unescapeBreaks(text);
            } else {
                variable_->asInt() = number(text);
            }
            return;
        }
        switch (property_) {
            case Property::Visible:
            case Property::Enabled: {
                bool on = flag(text);
                if (element_ == nullptr) {
                    property_ == Property::Visible ? window_->setVisible(on) : window_->setEnabled(on);
                } else {
                    property_ == Property::Visible ? element_->setVisible(on) : element_->setEnabled(on);
                }
                return;
            }
            case Property::Left:
            case Property::Top:
            case Property::Width:
            case Property::Height: {
                // Works on a copy of the whole rectangle, replaces one side's figure and hands it
                // back, so setting Left keeps Top, Width and Height as they were.
                Rect r = element_ != nullptr ? element_->rect() : window_->rect();
                int v = number(text);
                (property_ == Property::Left     ? r.left
                 : property_ == Property::Top    ? r.top
                 : property_ == Property::Width  ? r.width
                                                 : r.height) = v;
                element_ != nullptr ? element_->setRect(r) : window_->setRect(r);
                return;
            }
            case Property::Caption:
                element_ != nullptr ? element_->setText(unescapeBreaks(text))
                                    : window_->setCaption(unescapeBreaks(text));
                return;
            case Property::Text: element_->setText(unescapeBreaks(text)); return;
            // Only the picture's name comes from the script; the base passed along is the one the
            // element already has.
            case Property::Picture: element_->loadPicture(text, element_->pictureBase()); return;
            case Property::Items: element_->setItems(splitRows(text)); return;
            case Property::Count: throw ScriptError("Count cannot be set; set Items instead");
            case Property::ItemIndex: {
                int v = number(text);
                // -1 stands for no selection, so with three rows -1 .. 2 is accepted and with an
                // empty list only -1. A script therefore has to set Items before the ItemIndex
                // that refers to them.
                if (v < -1 || v >= static_cast<int>(element_->items().size())) {
                    throw ScriptError("value " + text + " does not fit " + name_);
                }
                element_->setItemIndex(v);
                return;
            }
            case Property::Hint: element_->setHint(unescapeBreaks(text)); return;
            case Property::Interval: element_->setInterval(number(text)); return;
        }
    }

private:
    // The range is checked on the 64-bit value before the cast to int, so a number too large for
    // the game is reported rather than cut down. The error names the target as the script wrote
    // it.
    int number(const std::string& text) const {
        auto v = readInteger(text);
        if (!v || *v < GameInt::kMin || *v > GameInt::kMax) {
            throw ScriptError("value " + text + " does not fit " + name_);
        }
        return static_cast<int>(*v);
    }
    bool flag(const std::string& text) const {
        if (text != "0" && text != "1") {
            throw ScriptError("value " + text + " does not fit " + name_ + " (0 or 1)");
        }
        return text == "1";
    }

    std::string name_;
    std::optional<VariableRef> variable_;
    Window* window_ = nullptr;
    Element* element_ = nullptr;
    Property property_ = Property::Caption;
};

// A century of game time is far beyond any game and keeps the clock's sums in range.
constexpr std::int64_t kCentury = 100LL * 365 * 24 * 3600 * 1000;

using Words = std::vector<std::string>;

// One run of one script.
class Session {
public:
    // The hooks and the browser are set before start, so that whatever the game does while
    // starting is already recorded. The lambdas keep this, so a Session must stay at the address
    // where it was built.
    explicit Session(std::ostream& out) : transcript_(out), game_(dialogs_, random_) {
        dialogs_.onLine = [this](const std::string& line) { transcript_.write(line); };
        // A dialog without a queued answer ends the script. The exception passes out through the
        // game's handler that opened the dialog and is caught in run.
        dialogs_.onUnanswered = [](const std::string& why) { throw ScriptError(why); };
        // A held dialog lets virtual time go on while it is open, so due timers run before the
        // dialog returns. With the clock at 2000, a hold of 500 runs them up to 2500.
        dialogs_.onHold = [this](std::int64_t ms) { game_.screens.runTimers(game_.screens.now() + ms); };
        browser_.onLine = [this](const std::string& line) { transcript_.write(line); };
        game_.setBrowser(&browser_);
        game_.onEnded = [this] { transcript_.write("ended"); };
        game_.start();
    }

    int run(std::istream& script) {
        std::string line;
        int number = 0;
        try {
            // Once the game has ended no further line is read, and the rest of the script is left
            // out without an error. The queues are still checked after that.
            while (!game_.ended() && std::getline(script, line)) {
                ++number;
                line_ = number;
                execute(line);
            }
            checkQueuesEmpty();
        } catch (const ScriptError& error) {
            // Uses line_ rather than number because checkQueuesEmpty sets line_ back to the line
            // that queued the unused value.
            transcript_.write("error: line " + std::to_string(line_) + ": " + error.what());
            return ScriptRunner::kStopped;
        }
        return failed_ ? ScriptRunner::kFailed : ScriptRunner::kPassed;
    }

private:
    // A command of the language: its keyword, how many words follow it, and what it does with them.
    struct Command {
        std::string_view verb;
        std::size_t arguments;
        void (Session::*run)(const Words& words);
    };
    static const Command kCommands[];

    void execute(const std::string& raw);

    // The player's actions: what the player could not reach is ignored.
    void click(const Words& w) {
        Element& e = element(w[1]);
        // A menu item is never clicked this way: the test stops before game_.click, and the action
        // is logged as ignored. In the other direction, menu treats an element that is no menu
        // item as a script error.
        if (kindTraits(e.kind()).menuItem || !game_.click(e)) {
            ignored();
        }
    }
    void menu(const Words& w) {
        Element& e = element(w[1]);
        if (!kindTraits(e.kind()).menuItem) {
            throw ScriptError("\"" + w[1] + "\" is not a menu item");
        }
        if (!game_.chooseMenu(e)) {
            ignored();
        }
    }
    void hover(const Words& w) {
        // A dot in the name marks an element; a name without one is a window.
        const bool reached = w[1].find('.') == std::string::npos ? game_.hover(window(w[1]))
                                                                 : game_.hover(element(w[1]));
        if (!reached) {
            ignored();
        }
    }
    void select(const Words& w) {
        Element& e = element(w[1]);
        // Only the number itself is checked here. Whether the row can be chosen is the game's
        // decision, and a refusal is logged as ignored instead of stopping the script.
        auto row = readInteger(w[2]);
        if (!row || *row < GameInt::kMin || *row > GameInt::kMax) {
            throw ScriptError("value " + w[2] + " is not a row number");
        }
        if (!game_.select(e, static_cast<int>(*row))) {
            ignored();
        }
    }
    void type(const Words& w) {
        if (!game_.type(element(w[1]), w[2])) {
            ignored();
        }
    }
    void pick(const Words& w) {
        if (!game_.pick(element(w[1]), w[2])) {
            ignored();
        }
    }

    // What the next dialogs and draws will get.
    void answer(const Words& w) { dialogs_.answers.push_back({w[1], line_}); }
    // A cancel goes into the same queue as the answers, so their order in the script is kept. The
    // line number travels with each entry for checkQueuesEmpty.
    void cancel(const Words&) { dialogs_.answers.push_back({std::nullopt, line_}); }
    void file(const Words& w) { dialogs_.files.push_back({w[1], line_}); }
    void fileCancel(const Words&) { dialogs_.files.push_back({std::nullopt, line_}); }
    void forceRandom(const Words& w) {
        auto v = readInteger(w[1]);
        if (!v || *v < 0 || *v > GameInt::kMax) {
            throw ScriptError("value " + w[1] + " does not fit a random draw");
        }
        random_.forced.push_back({w[1], line_});
    }
    void seed(const Words& w) {
        auto v = readInteger(w[1]);
        if (!v || *v < GameInt::kMin || *v > 0xFFFFFFFFLL) {
            throw ScriptError("value " + w[1] + " does not fit a seed");
        }
        // The cast wraps negative numbers modulo 2 to the power of 32, so -1 and 4294967295 mean
        // the same seed. Values already queued by random stay queued.
        random_.seed(static_cast<std::uint32_t>(*v));
    }
    void hold(const Words& w) { dialogs_.holds.push_back({milliseconds(w[1]), line_}); }

    // Game time.
    void wait(const Words& w) { game_.screens.runTimers(game_.screens.now() + milliseconds(w[1])); }

    // The test's own reach into the game.
    void set(const Words& w) { Target::resolve(game_, w[1]).set(w[2]); }
    void print(const Words& w) { transcript_.write(w[1] + " = " + Target::resolve(game_, w[1]).value()); }
    // The desktop's history of the player's figures: a line of its size, then one line a day.
    void printHistory(const Words&) {
        const History& history = game_.history;
        transcript_.write("history: " + std::to_string(history.size()) + " days from day " +
                          std::to_string(history.firstDay()));
        // Days carry no number of their own in this listing; they are counted up from the first
        // one kept. Three days from day 5 are printed as 5, 6 and 7, and an empty history gives
        // only the size line.
        std::int64_t n = history.firstDay();
        for (const HistoryDay& day : history.days()) {
            transcript_.write("history " + std::to_string(n++) + " " + History::date(day) +
                              " d=" + std::to_string(day.money) + " o=" + std::to_string(day.experience) +
                              " l=" + std::to_string(day.mood) + " profit=" + std::to_string(day.profit) +
                              " hosts=" + std::to_string(day.visitors));
        }
    }
    // Compares texts, not numbers: a variable holding 1 does not match an expected 01 or +1.
    void expect(const Words& w) {
        std::string actual = Target::resolve(game_, w[1]).value();
        if (actual != w[2]) {
            fail(w[1] + " = " + actual + " (expected " + w[2] + ")");
        }
    }
    // The message is taken even when it differs, so the next expect-message looks at the following
    // one. With no message left the actual text is (none), which a script can also expect.
    void expectMessage(const Words& w) {
        std::string actual = take(dialogs_.messages, messagesTaken_, true);
        if (actual != w[1]) {
            fail("message " + actual + " (expected " + w[1] + ")");
        }
    }
    // Looks at the oldest untaken message without taking it, so a later expect-message still finds
    // it. Messages from much earlier count too if no expectation took them.
    void expectNoMessage(const Words&) {
        if (messagesTaken_ < dialogs_.messages.size()) {
            fail("message " + escapeBreaks(dialogs_.messages[messagesTaken_]) + " (expected (none))");
        }
    }
    void expectInput(const Words& w) {
        std::string actual = take(dialogs_.inputs, inputsTaken_, false);
        if (actual != w[1]) {
            fail("input " + actual + " (expected " + w[1] + ")");
        }
    }
    void expectSeen(const Words& w) {
        if (!transcript_.seen(w[1])) {
            fail("not seen " + w[1]);
        }
    }

    static std::int64_t milliseconds(const std::string& word) {
        auto v = readInteger(word);
        // Zero is allowed and runs the timers up to the present moment. The upper limit is
        // 3153600000000 milliseconds, which needs the 64-bit type used here.
        if (!v || *v < 0 || *v > kCentury) {
            throw ScriptError("value " + word + " is not a number of milliseconds (0 .. " +
                              std::to_string(kCentury) + ")");
        }
        return *v;
    }

    // The oldest of the shown messages or asked input boxes not yet taken by an expectation.
    static std::string take(const std::vector<std::string>& shown, std::size_t& taken, bool escape) {
        if (taken >= shown.size()) {
            return "(none)";
        }
        const std::string& oldest = shown[taken++];
        return escape ? escapeBreaks(oldest) : oldest;
    }

    Element& element(const std::string& name) {
        Element* e = game_.screens.findElement(name);
        if (e == nullptr) {
            throw ScriptError("\"" + name + "\" is not an element of the game");
        }
        return *e;
    }

    Window& window(const std::string& name) {
        Window* w = game_.screens.find(name);
        if (w == nullptr) {
            throw ScriptError("\"" + name + "\" is not a window of the game");
        }
        return *w;
    }

    // An ignored action does not fail the script by itself. The line repeats the command as
    // written, quotes included, so expect-seen can check for it.
    void ignored() { transcript_.write("ignored: " + command_); }

    // Only marks the run as failed and writes the line, so one run can report several failed
    // expectations. A later ScriptError still makes the result kStopped rather than kFailed.
    void fail(const std::string& what) {
        failed_ = true;
        transcript_.write("FAIL line " + std::to_string(line_) + ": " + what);
    }

    // A value nobody asked for means the script expected a dialog, draw or hold that did not
    // happen. Only the first leftover is reported, in the order answers, files, random values,
    // holds, because the helper throws.
    void checkQueuesEmpty() {
        auto leftover = [this](int line, const char* what) {
            line_ = line;
            throw ScriptError(std::string("the queued ") + what + " was never used");
        };
        if (!dialogs_.answers.empty()) {
            leftover(dialogs_.answers.front().tag, "answer");
        }
        if (!dialogs_.files.empty()) {
            leftover(dialogs_.files.front().tag, "file");
        }
        if (!random_.forced.empty()) {
            leftover(random_.forced.front().line, "random value");
        }
        if (!dialogs_.holds.empty()) {
            leftover(dialogs_.holds.front().tag, "hold");
        }
    }

    // The game is built from dialogs_ and random_, so both must be declared before it. Members are
    // destroyed in reverse order, so the game also goes before the objects it was given.
    Transcript transcript_;
    RecordingDialogs dialogs_;
    RecordingBrowser browser_;
    ScriptedRandom random_;
    Game game_;
    int line_ = 0;
    std::string command_;
    bool failed_ = false;
    std::size_t messagesTaken_ = 0;  // shown messages already taken by expect-message
    std::size_t inputsTaken_ = 0;    // asked input boxes already taken by expect-input
};

const Session::Command Session::kCommands[] = {
    {"click", 1, &Session::click},
    {"menu", 1, &Session::menu},
    {"hover", 1, &Session::hover},
    {"select", 2, &Session::select},
    {"type", 2, &Session::type},
    {"pick", 2, &Session::pick},
    {"answer", 1, &Session::answer},
    {"cancel", 0, &Session::cancel},
    {"file", 1, &Session::file},
    {"file-cancel", 0, &Session::fileCancel},
    {"random", 1, &Session::forceRandom},
    {"seed", 1, &Session::seed},
    {"wait", 1, &Session::wait},
    {"hold", 1, &Session::hold},
    {"set", 2, &Session::set},
    {"print", 1, &Session::print},
    {"print-history", 0, &Session::printHistory},
    {"expect", 2, &Session::expect},
    {"expect-message", 1, &Session::expectMessage},
    {"expect-input", 1, &Session::expectInput},
    {"expect-no-message", 0, &Session::expectNoMessage},
    {"expect-seen", 1, &Session::expectSeen},
};

void Session::execute(const std::string& raw) {
    // Blank lines and lines starting with # do nothing. A # later in a line is an ordinary
    // character, so a comment cannot follow a command.
    std::size_t first = raw.find_first_not_of(" \t\r");
    if (first == std::string::npos || raw[first] == '#') {
        return;
    }
    std::size_t last = raw.find_last_not_of(" \t\r");
    command_ = raw.substr(first, last - first + 1);
    const Words words = splitWords(raw);
    // There is at least one word, because a line without any character besides blanks has already
    // returned.
    const std::string& verb = words[0];
    for (const Command& command : kCommands) {
        if (command.verb != verb) {
            continue;
        }
        // The extra one is the verb itself. The handlers read w[1] and w[2] without checking, so
        // the table's count has to cover every word a handler uses.
        if (words.size() != command.arguments + 1) {
            throw ScriptError("\"" + verb + "\" takes " + std::to_string(command.arguments) +
                              (command.arguments == 1 ? " argument" : " arguments"));
        }
        (this->*command.run)(words);
        return;
    }
    throw ScriptError("unknown command \"" + verb + "\"");
}

}  // namespace

// Each run gets its own Session and with it a newly started game, so no queue, clock or game state
// carries over from one script to the next.
int ScriptRunner::run(std::istream& script) {
    Session session(out_);
    return session.run(script);
}

}  // namespace zorb
