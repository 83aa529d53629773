#include <algorithm>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/MainScreen.h"
#include "core/Text.h"
#include "hacking/AttackScreen.h"
#include "state/Bounded.h"

namespace zorb::hacking {

namespace {

// A step of the script: the log line it reveals, the level whose reward it pays (0 for none), the action it
// unlocks (-1 for none) and whether the script then waits for the player.
struct ScriptStep {
    int line;
    int reward;
    int unlocks;
    bool waits;
};

constexpr std::array<ScriptStep, 16> kScript{{
    {1, 0, -1, false},           // the number dialled
    {2, 0, -1, false},           //
    {3, 0, -1, false},           //
    {4, 0, kGuess, true},        // the password prompt
    {5, 0, -1, false},           //
    {6, 0, -1, false},           //
    {7, 1, kScan, true},         //
    {9, 0, -1, false},           // the open port found
    {10, 2, kMask, true},        // and taken
    {11, 0, -1, false},          //
    {12, 3, kBetterMask, true},  //
    {13, 0, -1, false},          //
    {14, 0, -1, false},          //
    {15, 4, kTrojan, true},      // a trojan is needed
    {17, 0, -1, false},          //
    {18, 5, -1, true},           // the system is broken: the script is over
}};

constexpr int kDialledDigits = 7;
constexpr int kGuessedLength = 10;  // characters the guesser types before the system lets it in
constexpr int kPorts = 5000;        // the open port is drawn below this

// Characters, not bytes: the player may have typed Cyrillic letters into the field.
std::size_t characters(const std::string& text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

Attack::Attack(Game& game)
    : game_(game),
      main_(game.component<MainScreen>()),
      window_(game.window("Form21")),
      targets_(game.window("Form19")),
      password_(window_["Edit1"]),
      ok_(window_["Button1"]),
      ports_(window_["ListBox1"]),
      trojan_(window_["ListBox2"]),
      script_(window_["Timer1"]),
      scanner_(window_["Timer2"]),
      guesser_(window_["Timer3"]),
      writer_(window_["Timer4"]) {
    for (std::size_t i = 0; i < log_.size(); ++i) {
        log_[i] = &window_["Label" + std::to_string(i + 1)];
    }
    for (std::size_t i = 0; i < kActions.size(); ++i) {
        actions_[i] = ElementGroup(window_, {kActions[i].image, kActions[i].label});
    }
}

void Attack::attach() {
    script_.onTimer = [this] { step(); };
    scanner_.onTimer = [this] { scan(); };
    guesser_.onTimer = [this] { guess(); };
    writer_.onTimer = [this] { writeTrojan(); };
    window_[kActions[kGuess].image].onClick = [this] { startGuessing(); };
    window_[kActions[kScan].image].onClick = [this] { startScan(); };
    window_[kActions[kMask].image].onClick = [this] { resume(kMask); };
    window_[kActions[kBetterMask].image].onClick = [this] { resume(kBetterMask); };
    window_[kActions[kCoverTracks].image].onClick = [this] { resume(kCoverTracks); };
    window_[kActions[kTrojan].image].onClick = [this] { startTrojan(); };
    ok_.onClick = [this] { wrongPassword(); };
    window_["Image6"].onClick = [this] { disconnect(); };
}

void Attack::begin(int level) {
    game_.state.levelofvzlom = level;
    for (int i = 0; i < std::min<int>(level, kActions.size()); ++i) {
        actions_[static_cast<std::size_t>(i)].disable();
        actions_[static_cast<std::size_t>(i)].show();
    }
    window_.show();
    script_.enable();
}

void Attack::step() {
    GameState& s = game_.state;
    s.processvzloma += 1;
    const std::int64_t number = s.processvzloma;
    if (number < 1 || number > static_cast<std::int64_t>(kScript.size())) {
        script_.disable();  // past the end: nothing is left to reveal
        return;
    }
    const ScriptStep& at = kScript[static_cast<std::size_t>(number - 1)];
    switch (number) {
    case 1:
        dial();
        break;
    case 8:
        logLine(9).setText("Найден незащищенный порт №" + str(s.porty) + ". Получение доступа...");
        break;
    case 9:
        logLine(10).setText("Доступ к порту №" + str(s.porty) + " получен...");
        break;
    default:
        break;
    }
    if (at.reward != 0) {
        reward(at.reward);
    }
    logLine(at.line).show();
    if (number == 4) {
        password_.show();
        ok_.show();
    }
    if (at.unlocks >= 0) {
        actions_[static_cast<std::size_t>(at.unlocks)].enable();
    }
    // Nothing after step 14 is shown for level 5, so covering the tracks takes the script on to its reward.
    if (number == 14 && s.levelofvzlom == 5) {
        actions_[kCoverTracks].enable();
    }
    if (at.waits) {
        script_.disable();
    }
}

void Attack::dial() const {
    std::string digits;
    for (int i = 0; i < kDialledDigits; ++i) {
        digits += str(game_.random.draw(9));
    }
    logLine(1).setText("Набор номера " + digits + " ...");
}

// Paid only to an attack of that very level: the message first, then the money and the experience.
void Attack::reward(int level) const {
    GameState& s = game_.state;
    if (s.levelofvzlom != level) {
        return;
    }
    const Reward& r = kRewards[static_cast<std::size_t>(level - 1)];
    game_.message(r.message);
    s.d += r.money;
    s.o += r.experience;
}

void Attack::startGuessing() const {
    ok_.hide();
    actions_[kGuess].disable();
    guesser_.enable();
}

// The guesser types on after whatever the field holds, one character a second.
void Attack::guess() const {
    password_.setText(password_.text() + "1");
    if (characters(password_.text()) >= kGuessedLength) {
        guesser_.disable();
        script_.enable();
    }
}

// No password the player types is ever right: only the guesser gets in.
void Attack::wrongPassword() const {
    game_.message("Неправильный пароль");
    password_.setText("");
}

void Attack::startScan() {
    logLine(8).show();
    actions_[kScan].disable();
    game_.state.invalidport = game_.random.draw(kPorts);
    ports_.show();
    scanner_.enable();
}

// One port a millisecond, the last one listed selected, until the open port; the clock fires every tick of the
// scan at its own moment, so each tick lists one port, added to the end of the list, whose earlier rows stay.
//
// The ports count from 0 to the open port, which the scan drew below kPorts. A saved game may hold any numbers
// here: the scan then counts from 0 and stops at the last port there is, so the list cannot grow for years.
void Attack::scan() {
    GameState& s = game_.state;
    const std::int64_t open = std::min<std::int64_t>(s.invalidport, kPorts - 1);
    countFromZero(s.porty);
    s.porty += 1;
    ports_.addItem(str(s.porty));
    ports_.setItemIndex(static_cast<int>(ports_.items().size()) - 1);
    if (s.porty >= open) {
        script_.enable();
        scanner_.disable();
    }
}

void Attack::startTrojan() const {
    logLine(16).show();
    actions_[kTrojan].disable();
    trojan_.show();
    writer_.enable();
}

// A line a second; the finished trojan takes the script on and pays the level 6 reward.
void Attack::writeTrojan() const {
    GameState& s = game_.state;
    countFromZero(s.trojancreate);
    s.trojancreate += 1;
    const std::int64_t line = s.trojancreate;
    if (line >= 1 && line <= static_cast<std::int64_t>(kTrojanListing.size())) {
        const TrojanLine& written = kTrojanListing[static_cast<std::size_t>(line - 1)];
        trojan_.addItem(std::string(written.text) + (written.port ? str(s.porty) : ""));
    }
    if (line >= static_cast<std::int64_t>(kTrojanListing.size())) {
        writer_.disable();
        script_.enable();
        reward(6);
    }
}

// Masking, better masking and covering the tracks: the script goes on.
void Attack::resume(ActionIndex action) const {
    actions_[action].disable();
    script_.enable();
}

void Attack::reset() {
    for (const ElementGroup& action : actions_) {
        action.disable();
        action.hide();
    }
    for (Element* timer : {&script_, &scanner_, &guesser_, &writer_}) {
        timer->disable();
    }
    for (Element* line : log_) {
        line->hide();
    }
    for (Element* e : {&ok_, &password_, &ports_, &trojan_}) {
        e->hide();
    }
    ports_.clearItems();
    trojan_.clearItems();
    GameState& s = game_.state;
    s.porty = 0;
    s.processvzloma = 0;
    s.invalidport = 0;
    s.trojancreate = 0;
    s.ozistlistbox = 0;
}

// Leaving the system at any moment. The password field keeps its text for the next attack.
void Attack::disconnect() {
    main_.showMoney();
    main_.showExperience();
    reset();
    targets_.show();
    window_.hide();
}

void createAttackScreen(Game& game) {
    Attack& attack = game.component<Attack>();
    attack.attach();
    attack.reset();
    game.window("Form21").restorePictures();
}

}  // namespace zorb::hacking
