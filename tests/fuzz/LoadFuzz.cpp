// Any file the player may pick as a saved game: reading it never crashes the game, and the loaded game
// plays on for a while.
//
// An input that starts with a zero byte (no saved game does) is read as a saved game of one key instead, as a
// player who edits a file would make it: a key of the game's own table with a value at an end of some range,
// then the player's moves that the rest of the input chooses, and a minute of the game's timers. Without that
// shape random bytes would hardly ever name a key, let alone give it a value the rules must bound.
//   byte 0       0
//   bytes 1, 2   the key, by its place in the table (modulo its size)
//   byte 3       the value: one of kValues, or past them the four bytes that follow as a number
//   byte 4       bit 0: the player is rich and skilled before he loads (money, experience, every course,
//                a computer, the company buttons), so that his moves get somewhere
//   the rest     a move a byte: one of kMoves, the things a player does from the main screen (found a
//                company, start a project, let days pass, open the level screen ...), or past them one click
//                of his own, which takes two bytes more (which element of which shown window, and how long
//                the game then runs)

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/Game.h"
#include "engine/Cp1251.h"
#include "engine/RecordingDialogs.h"
#include "save/SaveTable.h"
#include "save/SavedGames.h"

namespace {

using zorb::Element;
using zorb::ElementKind;
using zorb::Game;
using zorb::Window;

constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();

// The ends of the ranges the game's values have: tables of 5 to 100 rows, weekdays and months, percentages,
// seconds, ports, and the ends of the 32-bit range.
constexpr std::int64_t kValues[] = {
    -1,   0,    1,       2,        3,    4,        5,    6,        7,        10,      11,  12,
    17,   18,   29,      30,       31,   36,       37,   50,       51,       99,      100, 101,
    4999, 5000, 1000000, -1000000, kMin, kMin + 1, kMax, kMax - 1, kMax / 2, kMin / 2};
constexpr std::size_t kValueCount = sizeof(kValues) / sizeof(kValues[0]);

// Answers to the input boxes the moves open, in turn.
constexpr const char* kAnswers[] = {"1", "", "100", "-5", "2", "Фирма", "999999999", "36", "0", "50000"};

// How long the game runs after a click of his own, in milliseconds.
constexpr std::int64_t kWaits[] = {1, 50, 1000, 5000};
constexpr int kMostMoves = 32;

// One step of a move: a click, a list row or combo row chosen, a menu item taken, a text typed, the answer
// the next input box gets, or time passing.
struct Step {
    enum Kind { Click, Row, Pick, Menu, Type, Answer, Wait } kind;
    const char* what = "";
    std::int64_t number = 0;
};

// The things a player does, each from the main screen and back to it. A step the player cannot take at that
// moment (its screen not shown, the button locked) does nothing, as his click would.
const std::vector<std::vector<Step>> kMoves{
    {{Step::Wait, "", 5000}},
    {{Step::Wait, "", 60000}},
    {{Step::Click, "Form1.Image9"},
     {Step::Answer, "Фирма"},
     {Step::Click, "Form24.Image9"},
     {Step::Click, "Form24.Image18"}},
    {{Step::Click, "Form1.Image8"}, {Step::Click, "Form25.Image2"}, {Step::Click, "Form25.Image1"}},
    {{Step::Click, "Form1.Image7"}, {Step::Wait, "", 5000}, {Step::Click, "Form26.Image1"}},
    {{Step::Click, "Form1.Image6"},
     {Step::Row, "Form15.ListBox3", 0},
     {Step::Click, "Form15.Label6"},
     {Step::Click, "Form15.Label5"}},
    {{Step::Click, "Form1.Image6"},
     {Step::Row, "Form15.ListBox4", 0},
     {Step::Click, "Form15.Label6"},
     {Step::Click, "Form15.Label5"}},
    {{Step::Click, "Form1.Image16"}, {Step::Click, "Form31.Image7"}, {Step::Click, "Form31.Image1"}},
    {{Step::Click, "Form1.Image15"},
     {Step::Click, "Form35.Image2"},
     {Step::Answer, "1000"},
     {Step::Click, "Form35.Image10"},
     {Step::Click, "Form35.Image12"},
     {Step::Click, "Form35.Image1"}},
    {{Step::Click, "Form1.Image17"},
     {Step::Wait, "", 2000},
     {Step::Click, "Form29.Image2"},
     {Step::Wait, "", 2000},
     {Step::Click, "Form29.Image9"},
     {Step::Wait, "", 2000},
     {Step::Click, "Form29.Image1"}},
    {{Step::Click, "Form1.Image3"},
     {Step::Click, "Form10.Image3"},
     {Step::Wait, "", 7000},
     {Step::Answer, "1"},
     {Step::Click, "Form10.Image5"},
     {Step::Click, "Form10.Image6"},
     {Step::Click, "Form10.Image7"},
     {Step::Click, "Form10.Image2"}},
    {{Step::Click, "Form1.Image12"},
     {Step::Click, "Form19.Image1"},
     {Step::Click, "Form19.Image2"},
     {Step::Click, "Form19.Image3"},
     {Step::Click, "Form19.Image4"},
     {Step::Click, "Form19.Image5"},
     {Step::Click, "Form19.Image7"},
     {Step::Menu, "Form19.N3"},
     {Step::Wait, "", 4000},
     {Step::Click, "Form21.Image1"},
     {Step::Wait, "", 11000},
     {Step::Click, "Form21.Label20"},
     {Step::Wait, "", 6000},
     {Step::Click, "Form21.Image6"},
     {Step::Click, "Form19.Image6"}},
    {{Step::Click, "Form1.Image11"},
     {Step::Answer, "100"},
     {Step::Click, "Form30.Image4"},
     {Step::Click, "Form30.Image3"},
     {Step::Menu, "Form30.N14"},
     {Step::Wait, "", 5000},
     {Step::Click, "Form30.Image7"},
     {Step::Click, "Form30.Image7"}},
    {{Step::Click, "Form1.Image11"},
     {Step::Answer, "100"},
     {Step::Click, "Form30.Image4"},
     {Step::Click, "Form30.Image1"},
     {Step::Answer, "5"},
     {Step::Menu, "Form30.N2"},
     {Step::Menu, "Form30.N12"},
     {Step::Click, "Form30.Image7"},
     {Step::Click, "Form30.Image7"}},
    {{Step::Click, "Form1.Image13"}, {Step::Click, "Form34.Image7"}, {Step::Click, "Form34.Image13"}},
    {{Step::Click, "Form1.Image4"},
     {Step::Row, "Form8.ListBox1", 0},
     {Step::Click, "Form8.Image2"},
     {Step::Click, "Form8.Image1"}},
    {{Step::Click, "Form1.Image2"},
     {Step::Row, "Form6.ListBox1", 0},
     {Step::Click, "Form6.Panel1"},
     {Step::Click, "Form6.Image1"}},
    {{Step::Click, "Form1.Image14"},
     {Step::Click, "Form27.Image3"},
     {Step::Type, "Form27.Edit1", 0},
     {Step::Pick, "Form27.ComboBox1", 0},
     {Step::Click, "Form27.Button1"},
     {Step::Click, "Form27.Image2"},
     {Step::Wait, "", 5000},
     {Step::Click, "Form27.Image1"}},
    {{Step::Click, "Form1.Image1"},
     {Step::Click, "Form2.Image1"},
     {Step::Click, "Form2.Label24"},
     {Step::Row, "Form2.ListBox1", 0},
     {Step::Click, "Form2.Label41"},
     {Step::Click, "Form2.Image23"}},
    {{Step::Click, "Form1.Image10"}, {Step::Click, "Form7.Image2"}, {Step::Click, "Form7.Image1"}},
    {{Step::Click, "Form1.Image5"}, {Step::Click, "Form4.Image3"}, {Step::Click, "Form4.Image2"}},
    {{Step::Click, "Form1.Label2"},
     {Step::Click, "Form1.Label15"},
     {Step::Click, "Form1.Label60"},
     {Step::Click, "Form1.Label52"},
     {Step::Click, "Form1.Image18"}},
    {{Step::Menu, "Form1.N17"}, {Step::Wait, "", 5000}, {Step::Menu, "Form1.N18"}},
};

class Input {
  public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return at_ >= size_; }
    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

void readText(Game& game, const std::string& text) {
    game.component<zorb::save::SavedGames>().read(text);
}

void startPlaying(Game& game) {
    game.type(game.element("Form28.Edit1"), "Вася");
    game.click(game.element("Form28.Image1"));
}

// What a long game would have given the player; the file's own key is read after it and wins.
void makeRich(Game& game) {
    zorb::GameState& s = game.state;
    s.d = 100000000;
    s.o = 100000;
    for (int k = 1; k <= 5; ++k) {
        s.obuzoper[k] = s.obuzprog[k] = s.obuzweb[k] = s.obuzobch[k] = s.obuzofis[k] = s.obuzadmin[k] =
            s.obuzinet[k] = 1;
    }
    for (std::string* part : {&s.mater, &s.proces, &s.vinzester, &s.videokarta, &s.operativ, &s.monitors,
                              &s.cdpriv, &s.mouse, &s.klava, &s.modem}) {
        *part = "Деталь";
    }
    for (const char* button : {"Image2", "Label32", "Image3", "Label33", "Image7", "Label37", "Image8",
                               "Label38", "Image14", "Label55", "Image15", "Label56", "Image16", "Label8"}) {
        game.window("Form1")[button].enable();
    }
}

Element& named(Game& game, const char* path) {
    Element* e = game.screens.findElement(path);
    if (e == nullptr) {
        __builtin_trap();  // a misspelt name in kMoves
    }
    return *e;
}

void take(Game& game, zorb::RecordingDialogs& dialogs, const Step& step) {
    switch (step.kind) {
        case Step::Click:
            game.click(named(game, step.what));
            break;
        case Step::Row:
            game.select(named(game, step.what), static_cast<int>(step.number));
            break;
        case Step::Pick: {
            Element& combo = named(game, step.what);
            if (static_cast<std::size_t>(step.number) < combo.items().size()) {
                game.pick(combo, combo.items()[static_cast<std::size_t>(step.number)]);
            }
            break;
        }
        case Step::Menu:
            game.chooseMenu(named(game, step.what));
            break;
        case Step::Type:
            game.type(named(game, step.what), "сайт.example");
            break;
        case Step::Answer:
            dialogs.answers.push_front({std::string(step.what)});
            break;
        case Step::Wait:
            game.screens.runTimers(game.screens.now() + step.number);
            break;
    }
}

// One click of the player's own in a shown window.
void click(Game& game, zorb::RecordingDialogs& dialogs, std::uint8_t which, std::uint8_t how) {
    while (dialogs.answers.size() < 4) {
        const std::size_t answer = (which + how + dialogs.answers.size()) % (std::size(kAnswers) + 1);
        dialogs.answers.push_back(
            {answer == std::size(kAnswers) ? std::nullopt : std::optional<std::string>(kAnswers[answer])});
    }
    std::vector<Window*> shown;
    for (Window* w : game.screens.windows()) {
        if (w->visible()) {
            shown.push_back(w);
        }
    }
    if (shown.empty()) {
        return;
    }
    Window& window = *shown[which % shown.size()];
    std::vector<Element*> reachable;
    for (const auto& e : window.elements()) {
        if (game.reachable(*e)) {
            reachable.push_back(e.get());
        }
    }
    if (!reachable.empty()) {
        Element& e = *reachable[(which / shown.size() + how * 7u) % reachable.size()];
        const std::size_t rows = e.items().size();
        switch (e.kind()) {
            case ElementKind::ListBox:
                if (rows > 0) {
                    game.select(e, static_cast<int>(how % rows));
                }
                break;
            case ElementKind::ComboBox:
                if (rows > 0) {
                    game.pick(e, e.items()[how % rows]);
                }
                break;
            case ElementKind::MenuItem:
            case ElementKind::PopupMenuItem:
                game.chooseMenu(e);
                break;
            case ElementKind::Edit:
                game.type(e, kAnswers[how % std::size(kAnswers)]);
                break;
            default:
                game.hover(e);
                game.click(e);
                break;
        }
    }
    game.screens.runTimers(game.screens.now() + kWaits[how % std::size(kWaits)]);
}

void playOneKey(Input in) {
    zorb::RecordingDialogs dialogs;
    zorb::LinearRandom random;
    Game game(dialogs, random);
    game.start();
    startPlaying(game);

    const auto& keys = zorb::save::saveKeys();
    const std::size_t place = (std::size_t{in.byte()} | std::size_t{in.byte()} << 8) % keys.size();
    const std::size_t choice = in.byte() % (kValueCount + 1);
    std::int64_t value = 0;
    if (choice < kValueCount) {
        value = kValues[choice];
    } else {
        std::uint32_t bits = 0;
        for (int i = 0; i < 4; ++i) {
            bits |= std::uint32_t{in.byte()} << (8 * i);
        }
        std::int32_t number = 0;
        std::memcpy(&number, &bits, sizeof number);
        value = number;
    }
    const bool rich = (in.byte() & 1) != 0;
    if (rich) {
        makeRich(game);
    }
    const zorb::save::SaveKey& key = keys[place];
    readText(game, "[" + std::string(key.section) + "]\r\n" + key.key + "=" + std::to_string(value) + "\r\n");

    for (int moves = 0; moves < kMostMoves && !in.empty() && !game.ended(); ++moves) {
        if (rich && key.key != "l" && key.key != "l1") {
            game.state.l = 100;  // a rich player keeps his mood up
        }
        const std::size_t chosen = in.byte() % (kMoves.size() + 1);
        if (chosen < kMoves.size()) {
            for (const Step& step : kMoves[chosen]) {
                take(game, dialogs, step);
            }
        } else {
            const std::uint8_t which = in.byte();
            click(game, dialogs, which, in.byte());
        }
    }
    // A minute of the loaded game's timers, whatever they are.
    game.screens.runTimers(game.screens.now() + 60000);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 0 && data[0] == 0) {
        playOneKey(Input(data + 1, size - 1));
        return 0;
    }
    zorb::RecordingDialogs dialogs;
    zorb::LinearRandom random;
    Game game(dialogs, random);
    game.start();
    readText(game, zorb::cp1251::decode(std::string(reinterpret_cast<const char*>(data), size)));
    // A minute of the loaded game's timers, whatever they are.
    game.screens.runTimers(game.screens.now() + 60000);
    return 0;
}
