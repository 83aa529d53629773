/*
 * Runs the window where programs are installed. Clicking a row calls chooseRow(), which marks its
 * list as active in the game state, writes the requirement and effect texts and moves the install
 * button beside the row. The button calls install(), which finds the list again by that mark,
 * tests the requirements and records the program. List boxes and `programLists()` share their
 * order, and a program's rank is its row plus 1.
 */
#include <array>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/MainScreen.h"
#include "software/Programs.h"
#include "software/Software.h"

namespace zorb::software {

void createInstallScreen(Game& game);

namespace {

// Must equal the row height InstallLayout.cpp uses for the list heights, or the button drifts from
// the chosen row.
constexpr int kRowHeight = 13;
constexpr int kGreen = 0x008000;
constexpr int kGrey = 0x808080;

// Form6: the six lists of programs. One row is chosen over all six lists; "Установить" acts on the row
// of the list clicked last.
class Install {
public:
    explicit Install(Game& game);
    void attach();
    void reset() const;

private:
    void chooseRow(std::size_t list) const;
    void install() const;
    bool installed(const ProgramList& list, int row) const;
    void back() const;
    void setInstallColour(int colour) const;

    Game& game_;
    MainScreen& main_;
    // Stands before the element references, which are initialised by looking them up through it.
    Window& window_;
    std::array<Element*, 6> lists_{};  // ListBox1 .. ListBox6, as `programLists()`
    Element& requirements_;  // RichEdit1
    Element& effects_;       // RichEdit2
    Element& installButton_;  // Panel1
};

Install::Install(Game& game)
    : game_(game),
      main_(game.component<MainScreen>()),
      window_(game.window("Form6")),
      requirements_(window_["RichEdit1"]),
      effects_(window_["RichEdit2"]),
      installButton_(window_["Panel1"]) {
    for (std::size_t i = 0; i < lists_.size(); ++i) {
        lists_[i] = &window_[programLists()[i].listBox];
    }
}

// The handlers keep `this` and the list's index, so the object must stay in place as long as the
// window can be clicked.
void Install::attach() {
    for (std::size_t i = 0; i < lists_.size(); ++i) {
        std::vector<std::string> rows;
        for (const Program& program : programLists()[i].programs) {
            rows.emplace_back(program.name);
        }
        lists_[i]->setItems(std::move(rows));
        lists_[i]->onClick = [this, i] { chooseRow(i); };
    }
    installButton_.onClick = [this] { install(); };
    window_["Image1"].onClick = [this] { back(); };
}

// The state a new program start gives the screen.
void Install::reset() const {
    requirements_.setText("");
    effects_.setText("");
    GameState& s = game_.state;
    // Rank 0 lies below every row's rank, so installed() finds no system, language or antivirus.
    // With the active marks cleared below, install() returns at once until a row is chosen.
    s.opersis1 = 0;
    s.lanprog1 = 0;
    s.antivirLevel = 0;
    for (const ProgramList& list : programLists()) {
        s.*list.active = 0;
    }
}

void Install::setInstallColour(int colour) const {
    Font font = installButton_.font();
    font.color = colour;
    installButton_.setFont(font);
}

// A program counts as installed when a system, language or antivirus of its rank or a later one is, or when
// its own entry holds its name.
bool Install::installed(const ProgramList& list, int row) const {
    const GameState& s = game_.state;
    const int rank = row + 1;
    const std::string name(list.programs[static_cast<std::size_t>(row)].name);
    switch (list.slot) {
    // One rank stands for all rows up to it: with opersis1 at 5, rows 0 to 4 count as installed
    // and row 5 does not.
    case Slot::System:
        return rank <= s.opersis1;
    case Slot::Language:
        return rank <= s.lanprog1;
    case Slot::Antivirus:
        return rank <= s.antivirLevel;
    // Programs of the last three kinds stand apart: each has an entry at its own rank, counted
    // from 1.
    case Slot::Office:
        return s.ofprog[rank] == name;
    case Slot::Utility:
        return s.sisprog[rank] == name;
    case Slot::Internet:
        return s.inetprog[rank] == name;
    }
    return false;
}

void Install::chooseRow(std::size_t chosen) const {
    const ProgramList& list = programLists()[chosen];
    Element& listBox = *lists_[chosen];
    const int row = listBox.itemIndex();
    // An earlier choice may have left the button hidden, or disabled and grey, so it is brought
    // back before this row is tested.
    installButton_.enable();
    installButton_.show();
    setInstallColour(kGreen);
    for (std::size_t i = 0; i < lists_.size(); ++i) {
        if (i != chosen) {
            lists_[i]->setItemIndex(-1);
        }
    }
    game_.state.focusid = static_cast<int>(lists_.size());
    if (installed(list, row)) {
        setInstallColour(kGrey);
        installButton_.disable();
    }
    const Program& program = list.programs[static_cast<std::size_t>(row)];
    requirements_.setText(requirementText(program));
    effects_.setText(effectText(list, program));
    const Rect& box = listBox.rect();
    // The layout makes every list tall enough for all its rows, so the index gives the height: row
    // 2 of ListBox2 puts the button at left 8 + 156 = 164 and top 148 + 13 * 2 = 174.
    installButton_.moveTo(box.left + box.width, box.top + kRowHeight * row);
    for (const ProgramList& other : programLists()) {
        game_.state.*other.active = &other == &list ? 1 : 0;
    }
    installButton_.show();
}

void Install::install() const {
    GameState& s = game_.state;
    const ProgramList* list = nullptr;
    Element* listBox = nullptr;
    for (std::size_t i = 0; i < lists_.size(); ++i) {
        if (s.*programLists()[i].active == 1) {
            list = &programLists()[i];
            listBox = lists_[i];
            break;
        }
    }
    if (list == nullptr || listBox->itemIndex() < 0) {
        return;
    }
    const int row = listBox->itemIndex();
    const Program& program = list->programs[static_cast<std::size_t>(row)];
    if (!requirementsMet(s, program)) {
        game_.message("Вы не можете установить эту программу - для начала выполните нужные для этого условия");
        return;
    }
    const std::string name(program.name);
    const int rank = row + 1;
    // A system, language or antivirus replaces the one before it, name and rank together; the
    // other kinds fill an entry of their own.
    switch (list->slot) {
    case Slot::System:
        s.opersis = name;
        s.opersis1 = rank;
        break;
    case Slot::Language:
        s.lanprog = name;
        s.lanprog1 = rank;
        break;
    case Slot::Antivirus:
        s.antivir = name;
        s.antivirLevel = rank;
        break;
    case Slot::Office:
        s.ofprog[rank] = name;
        break;
    case Slot::Utility:
        s.sisprog[rank] = name;
        break;
    case Slot::Internet:
        s.inetprog[rank] = name;
        break;
    }
    s.o += program.experience;
    game_.message("Вы удачно установили эту программу");
    // The button goes away until chooseRow() shows it again, so a second click cannot add the
    // experience twice.
    installButton_.disable();
    installButton_.hide();
}

// The main screen is brought up to date and its timers started before it comes into view.
void Install::back() const {
    main_.showMoney();
    main_.showExperience();
    main_.startTimers();
    window_.hide();
    main_.window().show();
}

}  // namespace

void createInstallScreen(Game& game) {
    Install& screen = game.component<Install>();
    screen.attach();
    screen.reset();
    game.window("Form6").restorePictures();
}

}  // namespace zorb::software
