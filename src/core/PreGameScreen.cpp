/*
 * Runs the window shown before play, then turns the same window into the exit question. Click
 * handlers take the name, the victory variant and, for variant 2, an experience target; startGame
 * checks what is still open, starts the timers and switches to the main screen. Progress is kept
 * in which elements are visible rather than in a flag. The exit question is built in two steps, so
 * askToExit relies on arrangeForExit having run earlier.
 */
#include "core/PreGameScreen.h"

#include "core/Game.h"
#include "core/Layouts.h"
#include "core/MainScreen.h"
#include "core/Pictures.h"
#include "engine/Numbers.h"
#include "save/SavedGames.h"

namespace zorb {

namespace {

constexpr const char* kNoName = "Вы не ввели имя";
constexpr const char* kTargetRange = "Победное количество опыта должно быть не меньше 50000 и не больше 100000";
constexpr const char* kNoTarget = "Вы не ввели победное количество опыта";
constexpr const char* kExitCaption = "Зорбатик v1.3 - Выход";
constexpr const char* kNamePrefix = "Ваше имя(ник): ";

}  // namespace

// Members are initialized in the order the class declares them, so window_ must stay declared
// ahead of the elements and groups looked up through it. Label10 is in exitQuestion_ and not in
// settings_, so hiding the settings leaves it shown until askToExit hides it.
PreGameScreen::PreGameScreen(Game& game)
    : game_(game),
      main_(game.component<MainScreen>()),
      window_(game.window("Form28")),
      name_(window_["Edit1"]),
      target_(window_["Edit2"]),
      nameOk_(window_["Image3"]),
      start_(window_["Image1"]),
      load_(window_["Image7"]),
      loadCaption_(window_["Label14"]),
      mainName_(game.element("Form1.Label29")),
      mainStatus_(game.element("Form1.Label30")),
      nameEntry_(window_, {"Edit1", "Label1", "Label11"}),
      variantChoice_(window_,
                     {"Label2", "Button2", "Button3", "Button4", "Button9", "Label4", "Label3", "Label5", "Label8"}),
      targetEntry_(window_, {"Image4", "Label6", "Label12", "Edit2"}),
      exitQuestion_(window_, {"Label7", "Image5", "Image6", "Label10"}),
      settings_(window_, {"Label1", "Edit1", "Image3", "Label11", "Label2", "Button2", "Button3", "Button4",
                          "Button9", "Label4", "Label3", "Label5", "Label8", "Label6", "Edit2", "Image4", "Label12",
                          "Image1", "Label9", "Image2", "Image7", "Label14"}),
      exitAnswers_(window_, {"Image5", "Image6", "Label13", "Label15"}),
      readmeCaption_(window_["Label10"]) {}

// Optional for the player, since startGame checks and writes the name again. Only an empty text is
// refused.
void PreGameScreen::confirmName() const {
    if (name_.text().empty()) {
        game_.message(kNoName);
        return;
    }
    // Image3 is not part of nameEntry_, so it is hidden on its own.
    nameOk_.hide();
    mainName_.setText(kNamePrefix + name_.text());
    nameEntry_.hide();
}

// `variant` runs from 1 to 4. The choice is made once, because the buttons disappear with it.
void PreGameScreen::chooseVariant(int variant) const {
    game_.state.variantofvictory = variant;
    variantChoice_.hide();
    if (variant == 2) {
        // The target entry takes the load button's place, which moves down out of its way.
        load_.moveTo(304, 112);
        // The caption is a separate element and keeps its offset of 58 and 32 from the picture:
        // 304 + 58 = 362 and 112 + 32 = 144.
        loadCaption_.moveTo(362, 144);
        targetEntry_.show();
    } else {
        start_.show();
    }
}

// Both limits are accepted: 50000 and 100000 pass, 49999 is refused. Text that is not a readable
// number gets a message about the reading error instead of the range. Success hides the entry,
// which is how startGame knows that no target is pending.
bool PreGameScreen::confirmTarget() const {
    const std::string& typed = target_.text();
    if (typed.empty()) {
        game_.message(kTargetRange);
        return false;
    }
    TypedNumber target = readNumber(typed);
    if (!target.ok()) {
        game_.message(numberErrorMessage(typed, target.error));
        return false;
    }
    game_.state.ytuyg = target.value;
    if (target.value < 50000 || target.value > 100000) {
        game_.message(kTargetRange);
        return false;
    }
    start_.show();
    targetEntry_.hide();
    return true;
}

// The target is checked before the name. If the target passes and the name is missing, the next
// press skips the target, as its entry is hidden by then.
void PreGameScreen::startGame() const {
    // Tested before confirmTarget, which would answer an empty entry with the range message
    // instead.
    if (target_.visible() && target_.text().empty()) {
        game_.message(kNoTarget);
        return;
    }
    // A target typed but not confirmed is confirmed now, with the messages of its own "OK": the game never
    // starts with a target the player did not mean.
    if (target_.visible() && !confirmTarget()) {
        return;
    }
    if (name_.text().empty()) {
        game_.message(kNoName);
        return;
    }
    // Written again because the name may have been typed without pressing its own "OK", or edited
    // since.
    mainName_.setText(kNamePrefix + name_.text());
    mainStatus_.setText("Ваш статус: новичок");
    main_.startTimers();
    // From here on this window serves only as the exit question, so it is rearranged now, ready
    // for askToExit.
    arrangeForExit();
    window_.hide();
    main_.window().show();
}

void PreGameScreen::arrangeForExit() const {
    window_.setCaption(kExitCaption);
    exitQuestion_.show();
    settings_.hide();
}

// Adds what arrangeForExit leaves out: the captions of the two answers are in exitAnswers_ only.
void PreGameScreen::askToExit() const {
    window_.show();
    main_.window().close();
    readmeCaption_.hide();
    exitAnswers_.show();
}

void createPreGameScreen(Game& game) {
    PreGameScreen& screen = game.component<PreGameScreen>();
    Window& w = game.window("Form28");

    w["Image3"].onClick = [&screen] { screen.confirmName(); };
    w["Image4"].onClick = [&screen] { screen.confirmTarget(); };
    w["Image1"].onClick = [&screen] { screen.startGame(); };
    w["Image2"].onClick = [&game] { game.dialogs.openDocument(std::string(pictures::kReadme)); };
    w["Image5"].onClick = [&w] { w.close(); };
    save::SavedGames& saved = game.component<save::SavedGames>();
    w["Image7"].onClick = [&saved] { saved.loadBeforePlay(); };
    Window& mainWindow = game.component<MainScreen>().window();
    w["Image6"].onClick = [&mainWindow, &w] {
        mainWindow.show();
        w.hide();
    };
    const char* variants[] = {"Button2", "Button3", "Button4", "Button9"};
    for (int i = 0; i < 4; ++i) {
        // `i` is captured by value because the handler outlives the loop; Button9, at index 3,
        // chooses variant 4.
        w[variants[i]].onClick = [&screen, i] { screen.chooseVariant(i + 1); };
    }
    // "ДА" only closes the window, so the program ends through this one handler.
    w.onClose = [&game] { game.endProgram(); };

    // Creation step.
    game.random.randomize();
    w.restorePictures();
}

}  // namespace zorb
