/*
 * Runs the main window: its buttons, menu, information panel, pause and status lines. The creation
 * step has Hub built, whose constructor looks up the elements and installs the handlers, and then
 * sets the state of a new game. Opening an activity stops the day and mood timers and hides the
 * window; MainScreen::returnFrom is the way back that starts them again. Hub and MainScreen share
 * the window and the game state and keep references to elements, so the windows of all screens
 * used here must exist first and stay in place.
 */
#include "core/MainScreen.h"

#include <array>
#include <string>
#include <vector>

#include "core/Activities.h"
#include "core/Game.h"
#include "core/Layouts.h"
#include "core/Pictures.h"
#include "core/PreGameScreen.h"
#include "core/Text.h"
#include "core/Windows.h"
#include "save/SavedGames.h"

namespace zorb {

namespace {

// The lines of the information panel, top to bottom.
constexpr std::array<const char*, 22> kInfoLines{
    "Label10", "Label11", "Label12", "Label13", "Label14", "Label16", "Label17", "Label18",
    "Label19", "Label20", "Label25", "Label41", "Label42", "Label43", "Label44", "Label45",
    "Label46", "Label47", "Label48", "Label49", "Label50", "Label51"};

// A heading with a pointer to a string member of GameState. The table thus names the field without
// needing a state, and the value is read when the panel is filled.
struct HardwareLine {
    const char* heading;
    std::string GameState::*part;
};

// Row i is written to panel line i, so there may be no more rows than the 22 names in kInfoLines;
// the table fills them all.
constexpr std::array<HardwareLine, 22> kHardwareLines{{
    {"Материнская плата:  ", &GameState::mater},       {"Процессор:  ", &GameState::proces},
    {"Видеокарта:  ", &GameState::videokarta},          {"Оперативная память:  ", &GameState::operativ},
    {"Звуковая карта:  ", &GameState::soundkarta},      {"Винчестер:  ", &GameState::vinzester},
    {"Звуковые колонки:  ", &GameState::soundkol},      {"Монитор:  ", &GameState::monitors},
    {"Принтер:  ", &GameState::printer},                {"Модем:  ", &GameState::modem},
    {"CD-привод:  ", &GameState::cdpriv},               {"DVD-привод:  ", &GameState::dvdpriv},
    {"Сетевая плата:  ", &GameState::netplata},         {"Сканер:  ", &GameState::skaner},
    {"Клавиатура:  ", &GameState::klava},               {"Мышь:  ", &GameState::mouse},
    {"Web-камера:  ", &GameState::webcam},              {"Flash-носитель:  ", &GameState::flashnos},
    {"Цифровая фотокамера:  ", &GameState::cifrcam},    {"Floppy-дисковод:  ", &GameState::floppydisk},
    {"Микрофон:  ", &GameState::microfon},              {"Системный блок:  ", &GameState::sisblok},
}};

struct SoftwareLine {
    const char* heading;
    std::string GameState::*program;
};

// Only the first three panel lines are used for these; showInfoLines hides the other 19.
constexpr std::array<SoftwareLine, 3> kSoftwareLines{{
    {"Операционная система:  ", &GameState::opersis},
    {"Антивирус:  ", &GameState::antivir},
    {"Основной язык программирования:  ", &GameState::lanprog},
}};

// The education offers as the panel names them; the gym (the last) has no day count.
constexpr std::array<const char*, 12> kEducationNames{
    "Медицинское образование",  "Техническое образование",      "Экономическое образование",
    "Архитектурное образование", "Лингвистическое образование", "Юридическое образование",
    "Курсы вождения",            "Курсы кройки и шитья",        "Музыкальные курсы",
    "Курсы астрономии",          "Курсы подготовки к экзаменам", "Спортивный зал"};

std::string orNone(const std::string& text) {
    return text.empty() ? "нет" : text;
}

// An activity button with the screen it opens.
struct ActivityButton {
    // Points into the constant table kActivities, so it is never left dangling.
    const Activity* activity;
    Window* screen;
};

// A timer of some screen that the pause stops, with its row.
struct PausedTimerRef {
    Element* timer;
    // Kept for the resume, which decides by the row whether the timer starts again; the pause
    // itself needs only the timer.
    const PausedTimer* row;
};

// The rules of the main screen itself: the activity buttons, the information panel, the virus button, the
// pause and the menu.
class Hub {
public:
    explicit Hub(Game& game);

private:
    void open(const ActivityButton& button) const;
    void showInfoLines(std::size_t count) const;
    void showHardware() const;
    void showSoftware() const;
    void showEducation() const;
    void closeInfo() const;
    void removeVirus() const;
    void pause() const;
    void resume() const;
    void openFromMenu(Window& screen, bool stopsTime) const;

    Game& game_;
    // Members are initialised in the order they are declared here. window_ comes from main_, and
    // the elements and groups below are looked up in window_, so these have to stay above them.
    MainScreen& main_;
    learning::Educations& educations_;
    Window& window_;
    std::vector<ActivityButton> activities_;
    std::vector<PausedTimerRef> pausedTimers_;
    // In the order of kInfoLines, so that an index is a position in the panel from the top. The
    // constructor fills it, and the handlers rely on no entry being null.
    std::array<Element*, kInfoLines.size()> infoLines_{};
    Element& infoTitle_;  // Label9
    Element& infoPanel_;  // Panel1
    Element& pauseItem_;   // N17
    Element& resumeItem_;  // N18
    ElementGroup activityButtons_;     // their pictures and captions, as the pause locks them
    ElementGroup lockedByPause_;       // besides the activity buttons
    const companies::CompanyButtons& companyButtons_;  // opened again while there is a company
    ElementGroup programsButton_;      // "Программы"
    ElementGroup internetButton_;      // "Интернет"
    // Opened by the resume whatever the state of the game. The company, "Программы" and "Интернет"
    // buttons have groups of their own because they come back only on a condition.
    ElementGroup alwaysOpenAfterPause_;
};

Hub::Hub(Game& game)
    : game_(game),
      main_(game.component<MainScreen>()),
      educations_(game.component<learning::Educations>()),
      window_(main_.window()),
      infoTitle_(window_["Label9"]),
      infoPanel_(window_["Panel1"]),
      pauseItem_(window_["N17"]),
      resumeItem_(window_["N18"]),
      lockedByPause_(window_, {"Label2", "Label15", "Image18", "Label23"}),
      companyButtons_(game.component<companies::CompanyButtons>()),
      programsButton_(window_, {"Image2", "Label32"}),
      internetButton_(window_, {"Image3", "Label33"}),
      alwaysOpenAfterPause_(window_, {"Image17", "Image1", "Image4", "Image5", "Image6", "Image9", "Image10",
                                      "Image11", "Image12", "Image13", "Label57", "Label31", "Label34", "Label35",
                                      "Label36", "Label39", "Label40", "Label22", "Label53", "Label54", "Label2",
                                      "Label15", "Label23", "Image18"}) {
    // Every activity needs its window here, even one whose screen is not ready yet; that is
    // checked only on the click.
    for (const Activity& activity : kActivities) {
        activities_.push_back({&activity, &game.window(activity.screen->window->name)});
        activityButtons_.add(window_[activity.image]);
        activityButtons_.add(window_[activity.label]);
    }
    // Collects the timers of all screens in the creation order, not just the main window's, so
    // that the pause also stops what runs on the others.
    for (const ScreenDecl* screen : creationOrder()) {
        const Window& owner = game.window(screen->window->name);
        for (const PausedTimer& row : screen->pausedTimers) {
            pausedTimers_.push_back({&owner[row.timer], &row});
        }
    }
    for (std::size_t i = 0; i < kInfoLines.size(); ++i) {
        infoLines_[i] = &window_[kInfoLines[i]];
    }

    // A separate loop, run once activities_ is complete: each handler keeps a reference to its
    // entry, and a later push_back could move the entries and leave those references dangling.
    for (const ActivityButton& button : activities_) {
        window_[button.activity->image].onClick = [this, &button] { open(button); };
    }
    window_["Image18"].onClick = [this] { removeVirus(); };
    window_["Label2"].onClick = [this] { showHardware(); };
    window_["Label15"].onClick = [this] { showSoftware(); };
    window_["Label60"].onClick = [this] { showEducation(); };
    window_["Label52"].onClick = [this] { closeInfo(); };

    PreGameScreen& preGame = game.component<PreGameScreen>();
    save::SavedGames& saved = game.component<save::SavedGames>();
    window_["N2"].onClick = [&saved] { saved.save(); };
    window_["N3"].onClick = [&saved] { saved.loadFromMenu(); };
    window_["N4"].onClick = [&preGame] { preGame.askToExit(); };
    Window& thanks = game.window("Form3");
    Window& about = game.window("Form5");
    Window& whatsNew = game.window("Form23");
    Window& hints = game.window("Form22");
    // The thanks and "О программе" stop the day and mood timers while they are open. "Что нового?"
    // passes false, so opening it leaves both timers as they are.
    window_["N6"].onClick = [this, &thanks] { openFromMenu(thanks, true); };
    window_["N7"].onClick = [this, &about] { openFromMenu(about, true); };
    window_["N16"].onClick = [this, &whatsNew] { openFromMenu(whatsNew, false); };
    window_["Readme1"].onClick = [&game] { game.dialogs.openDocument(std::string(pictures::kReadme)); };
    window_["N9"].onClick = [&hints] { hints.show(); };
    window_["N10"].onClick = [&hints] { hints.hide(); };
    window_["N17"].onClick = [this] { pause(); };
    window_["N18"].onClick = [this] { resume(); };

    // Debts are forgiven the moment the pointer crosses the bare window; the label shows them until the
    // next day tick.
    window_.onHover = [&game] {
        if (game.state.d <= 0) {
            game.state.d = 0;
        }
        game.writeHint("");
    };
    Window& preGameWindow = game.mainWindow();
    window_.onClose = [&preGameWindow] { preGameWindow.show(); };
}

void Hub::open(const ActivityButton& button) const {
    Window& target = *button.screen;
    // Checked before anything changes: the click then has no effect, the timers keep their state
    // and the main window stays.
    if (!target.spec().ready) {
        return;  // this screen is not open to the player yet
    }
    const OpeningSteps& steps = button.activity->opening;
    // The timers stop first, so that neither ticks while the screen is being opened. The
    // activity's `before` step then runs with the main window hidden and the target not yet shown,
    // and its `after` step once the target is visible. Either may be null when an activity has no
    // such step.
    main_.stopTimers();
    window_.hide();
    if (steps.before != nullptr) {
        steps.before(game_);
    }
    target.show();
    if (steps.after != nullptr) {
        steps.after(game_);
    }
}

void Hub::showInfoLines(std::size_t count) const {
    for (std::size_t i = 0; i < infoLines_.size(); ++i) {
        infoLines_[i]->setVisible(i < count);
    }
    infoPanel_.show();
}

void Hub::showHardware() const {
    infoTitle_.setText("Хард:");
    for (std::size_t i = 0; i < kHardwareLines.size(); ++i) {
        // The member pointer picks the field out of the current state; an empty string there is
        // shown as "нет".
        infoLines_[i]->setText(kHardwareLines[i].heading + orNone(game_.state.*kHardwareLines[i].part));
    }
    showInfoLines(kHardwareLines.size());
}

void Hub::showSoftware() const {
    infoTitle_.setText("Софт:");
    for (std::size_t i = 0; i < kSoftwareLines.size(); ++i) {
        infoLines_[i]->setText(kSoftwareLines[i].heading + orNone(game_.state.*kSoftwareLines[i].program));
    }
    showInfoLines(kSoftwareLines.size());
}

void Hub::showEducation() const {
    infoTitle_.setText("Образование:");
    for (int offer = 1; offer <= static_cast<int>(kEducationNames.size()); ++offer) {
        const std::string name = kEducationNames[offer - 1];
        std::string text;
        // The order of the tests matters: an offer not enrolled in is "нет", one still running
        // shows the days left, and what remains, enrolled but no longer running, counts as "есть".
        if (!educations_.enrolled(offer)) {
            text = name + ":  нет";
        } else if (educations_.running(offer)) {
            text = name + ":  до получения осталось " + str(game_.state.koldnei[offer]) + " " + "дней";
        } else {
            text = name + ":  есть";
        }
        infoLines_[offer - 1]->setText(text);
    }
    showInfoLines(kEducationNames.size());
}

void Hub::closeInfo() const {
    infoPanel_.hide();
    // The lines go too, not just the panel; the next list sets the visibility of each line again
    // through showInfoLines.
    for (Element* line : infoLines_) {
        line->hide();
    }
}

void Hub::removeVirus() const {
    // The limit is inclusive: at 10 the virus is still removed, at 11 the player is told that the
    // antivirus bases are out of date and virusKind stays as it was.
    if (game_.state.poslerefresh <= 10) {
        // Gone before the message says so: the days and the mood ticks that pass while it is open are clean.
        game_.state.virusKind = 0;
        game_.message("Вы удачно дезактивировали и удалили вирус с компьютера. Его вредоносное действие прекращено");
    } else {
        game_.message("У вас устаревшие антивирусные базы, вы не можете уничтожить вирус");
    }
}

void Hub::pause() const {
    pauseItem_.disable();
    // This item being enabled is also the mark of a running pause, which MainScreen::paused()
    // reads.
    resumeItem_.enable();
    // Every listed timer stops, whatever its row says about the resume.
    for (const PausedTimerRef& paused : pausedTimers_) {
        paused.timer->disable();
    }
    activityButtons_.disable();
    lockedByPause_.disable();
}

// The buttons come back by rule, not as they were before the pause.
void Hub::resume() const {
    const GameState& s = game_.state;
    pauseItem_.enable();
    resumeItem_.disable();
    for (const PausedTimerRef& paused : pausedTimers_) {
        const PausedTimer& row = *paused.row;
        // A timer marked Always starts again; one marked IfMarked starts only if the state field
        // its row points to holds 1, and otherwise stays stopped. The field is read only for
        // IfMarked, so a row of another kind needs no valid `mark`.
        if (row.resume == PausedTimer::Resume::Always ||
            (row.resume == PausedTimer::Resume::IfMarked && s.*row.mark == 1)) {
            paused.timer->enable();
        }
    }
    // The pause disabled the company buttons along with the other activities; with no company
    // founded they stay locked.
    if (companies::anyFounded(s)) {
        companyButtons_.open();
    }
    // Programs need a complete computer, and the internet needs a modem in addition. The tests are
    // nested, so a modem in an incomplete computer opens neither button.
    if (hardware::computerComplete(s)) {
        programsButton_.enable();
        if (hardware::computerHasModem(s)) {
            internetButton_.enable();
        }
    }
    // This group holds all four names of lockedByPause_, so the links and the virus button locked
    // by the pause are released here as well.
    alwaysOpenAfterPause_.enable();
}

void Hub::openFromMenu(Window& screen, bool stopsTime) const {
    if (stopsTime) {
        main_.stopTimers();
    }
    window_.hide();
    screen.show();
}

}  // namespace

// The elements are looked up once and kept as references, so Form1 must already exist with these
// names when the component is made.
MainScreen::MainScreen(Game& game)
    : game_(game),
      window_(game.window("Form1")),
      money_(window_["Label4"]),
      experience_(window_["Label3"]),
      mood_(window_["Label6"]),
      dayTimer_(window_["Timer1"]),
      moodTimer_(window_["Timer2"]),
      resumeItem_(window_["N18"]) {}

bool MainScreen::paused() const {
    // There is no separate flag: the item starts disabled in the layout, pause() enables it and
    // resume() disables it. Enabling it for another reason would make the game count as paused.
    return resumeItem_.enabled();
}

void MainScreen::startTimers() const {
    // Starts Timer1 and Timer2 only. Timer4, which the pause stops as well, is not touched here or
    // in stopTimers().
    dayTimer_.enable();
    moodTimer_.enable();
}

void MainScreen::stopTimers() const {
    dayTimer_.disable();
    moodTimer_.disable();
}

void MainScreen::showMoney() const {
    // The label does not follow the state by itself, so code that changes `d` has to call this
    // before the player can see the new sum. The same holds for the experience and mood lines
    // below.
    money_.setText("Деньги: " + str(game_.state.d) + "$");
}

void MainScreen::showExperience() const {
    experience_.setText("Опыт: " + str(game_.state.o));
}

void MainScreen::showMood() const {
    mood_.setText("Настроение: " + str(game_.state.l) + "%");
}

void MainScreen::returnFrom(Window& from) const {
    startTimers();
    // Shown before the other window is hidden, so there is no moment with neither of them on the
    // screen.
    window_.show();
    from.hide();
}

void createMainScreen(Game& game) {
    // The result is not needed: Hub is known only in this file, and its constructor does the work
    // by installing the handlers.
    game.component<Hub>();
    attachDayTick(game);
    attachCheatCodes(game);

    // Creation step: the new game.
    MainScreen& main = game.component<MainScreen>();
    main.window().restorePictures();
    GameState& s = game.state;
    // Start values of a new game: month 0, year 2000, mood 100, 500 in money and no experience.
    // They match the texts the layout gives those status lines.
    s.minusmesiac = 0;
    s.stoimesiac = 0;
    s.mesiac = 0;
    s.lanrus = 1;
    s.l = 100;
    s.d = 500;
    s.o = 0;
    s.god = 2000;
    s.zarplata = 1;
    // `y`, `u` and `h` take the money, experience and mood as text, here "500", "0" and "100", so
    // the numbers above must be set first.
    s.y = str(s.d);
    main.showMoney();
    s.u = str(s.o);
    main.showExperience();
    s.h = str(s.l);
    main.showMood();
}

void createHintWindow(Game& game) {
    Window& w = game.window("Form22");
    Element& text = w["Memo1"];
    // The element's address is handed over, so the memo has to stay in place for as long as hints
    // are written.
    game.screens.setHintTarget(&text);
    // Moving the pointer onto the memo or the bare window writes an empty hint, so the last one
    // does not linger.
    text.onHover = [&game] { game.writeHint(""); };
    w.onHover = [&game] { game.writeHint(""); };
    text.setText("");
}

}  // namespace zorb
