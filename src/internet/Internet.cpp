#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/Game.h"
#include "core/MainScreen.h"
#include "core/Text.h"
#include "core/World.h"
#include "internet/Internet.h"
#include "state/Bounded.h"

namespace zorb::internet {

void createInternetScreen(Game& game);

namespace {

constexpr const char* kDialling = "Набор номера...";
constexpr const char* kChecking = "Проверка имени пользователя и пароля...";
constexpr const char* kRegistering = "Регистрация компьютера в сети...";
constexpr const char* kConnected = "Подключено. 29.2 Кбит/сек";
constexpr const char* kConnect = "Подключиться";
constexpr const char* kDisconnect = "Отключиться";
constexpr const char* kClockAtZero = "00:00:00";

// The three ways a dial-up attempt fails, by `vidochibki`.
constexpr int kLoginRefused = 0;
constexpr int kDeviceBusy = 1;
constexpr int kRemoteSilent = 2;

// The script's ticks: the password check from the fourth on, the registration from the fifth, online at the
// sixth.
constexpr int kCheckingTick = 4;
constexpr int kRegisteringTick = 5;
constexpr int kConnectedTick = 6;
// The failure text stays until this tick of the failure display.
constexpr int kFailureShownTicks = 2;

// Every two seconds online cost a dollar; the trojan makes it five.
constexpr int kSecondsPerDollar = 2;
constexpr int kTrojanFactor = 5;

// The pests of the infection draw (0 .. 10): the drawn number, the `virusKind` it gives, what the player
// reads.
struct Pest {
    int drawn;
    int kind;
    const char* message;
};
constexpr int kInfectionDraw = 11;
constexpr std::array<Pest, 3> kPests{{
    {3, 1,
     "Ваш компьютер заражен вирусом. Он значительно мешает вашей работе, из-за чего ваше настроение падает "
     "на 2% "
     "в день, а получаемая вами зарплата - на 1$ меньше"},
    {7, 2, "В ваш компьютер проник троян. Теперь вы платите за интернет в пять раз больше"},
    {1, 3,
     "На вашем компьютере самоустановилась программа-шпион, которая теперь мешает вашей работе. Настроение "
     "падает на 2% в день"},
}};
constexpr int kTrojan = 2;

// Form10: the dial-up connection, its clock and bill, the pests caught online and the four favourite sites.
class Internet {
  public:
    explicit Internet(Game& game);
    void attach();
    void reset() const;

  private:
    // The connect button, the dial-up script and its failures.
    void connectOrDisconnect();
    void startAttempt() const;
    void dialTick();
    void fail(const char* text);
    void failureTick();
    void connected() const;
    void infect() const;
    void clockTick() const;
    void disconnect() const;
    void startTimer(Element& timer, GameInt GameState::*mark) const;
    void stopTimer(Element& timer, GameInt GameState::*mark) const;

    // The address line and the favourites.
    void visitTypedAddress() const;
    void makerSite() const;
    void jobSite() const;
    void antivirusSite() const;
    void funSite() const;
    void back() const;

    Game& game_;
    MainScreen& main_;
    Window& window_;
    Element& state_;            // Label10
    Element& clock_;            // Label11
    Element& connectLabel_;     // Label2
    Element& address_;          // Edit1
    Element& dialTimer_;        // Timer1
    Element& clockTimer_;       // Timer2
    Element& failureTimer_;     // Timer3
    ElementGroup addressLine_;  // Label4, Edit1 and the "OK" button
    ElementGroup favourites_;
    ElementGroup makerSite_;    // Image4 with Label6
    Element& antivirusDate_;    // Form1.Label59
    ElementGroup virusButton_;  // Form1.Image18 with Label23
    int failureTicks_ = 0;      // ticks of the failure display since the failure
};

Internet::Internet(Game& game)
    : game_(game),
      main_(game.component<MainScreen>()),
      window_(game.window("Form10")),
      state_(window_["Label10"]),
      clock_(window_["Label11"]),
      connectLabel_(window_["Label2"]),
      address_(window_["Edit1"]),
      dialTimer_(window_["Timer1"]),
      clockTimer_(window_["Timer2"]),
      failureTimer_(window_["Timer3"]),
      addressLine_(window_, {"Label4", "Edit1", "Label5", "Image1"}),
      favourites_(window_, {"Image4", "Label6", "Image5", "Label7", "Image6", "Label8", "Image7", "Label9"}),
      makerSite_(window_, {"Image4", "Label6"}),
      antivirusDate_(main_.window()["Label59"]),
      virusButton_(main_.window(), {"Image18", "Label23"}) {}

void Internet::attach() {
    window_["Image3"].onClick = [this] { connectOrDisconnect(); };
    dialTimer_.onTimer = [this] { dialTick(); };
    clockTimer_.onTimer = [this] { clockTick(); };
    failureTimer_.onTimer = [this] { failureTick(); };
    window_["Image1"].onClick = [this] { visitTypedAddress(); };
    window_["Image4"].onClick = [this] { makerSite(); };
    window_["Image5"].onClick = [this] { jobSite(); };
    window_["Image6"].onClick = [this] { antivirusSite(); };
    window_["Image7"].onClick = [this] { funSite(); };
    window_["Image2"].onClick = [this] { back(); };
    window_.onHover = [this] { game_.writeHint(""); };
}

// The state a new program start gives the screen.
void Internet::reset() const {
    game_.state.proverkapodkl = 0;
}

// The marks tell the main screen's resume which of the two timers ran before its pause, so they follow the
// timers from the moment they start or stop.
void Internet::startTimer(Element& timer, GameInt GameState::*mark) const {
    timer.enable();
    game_.state.*mark = 1;
}

void Internet::stopTimer(Element& timer, GameInt GameState::*mark) const {
    timer.disable();
    game_.state.*mark = 0;
}

void Internet::connectOrDisconnect() {
    if (game_.state.proverkapodkl == 0) {
        // A click while a failure is still shown starts afresh: the old attempt is over.
        if (failureTimer_.enabled()) {
            failureTimer_.disable();
            game_.state.podkl = 0;
        }
        startAttempt();
    } else {
        disconnect();
    }
}

// A click during an attempt draws its fate again; the attempt goes on where it was.
void Internet::startAttempt() const {
    GameState& s = game_.state;
    startTimer(dialTimer_, &GameState::provform10timer1);
    connectLabel_.setText(kDisconnect);
    state_.setText(kDialling);
    state_.show();
    s.ochibka = game_.random.draw(2);
    if (s.ochibka == 1) {
        s.vidochibki = game_.random.draw(3);
    }
}

void Internet::dialTick() {
    GameState& s = game_.state;
    const bool failing = s.ochibka == 1;
    // An attempt goes on from the seconds the game holds, which a saved game may have below 0.
    countFromZero(s.podkl);
    ++s.podkl;
    if (failing && s.vidochibki == kDeviceBusy) {
        fail("Модем или другое устройство уже используется или не настроено");
        return;
    }
    state_.setText(kDialling);
    if (s.podkl >= kCheckingTick) {
        state_.setText(kChecking);
        if (failing && s.vidochibki == kLoginRefused) {
            fail("Ваши имя пользователя и пароль запрещены в этом домене");
            return;
        }
        if (failing && s.vidochibki == kRemoteSilent) {
            fail("Удаленный компьютер не отвечает");
            return;
        }
    }
    if (s.podkl >= kRegisteringTick) {
        state_.setText(kRegistering);
    }
    if (s.podkl >= kConnectedTick) {
        connected();
    }
}

// The failure text stays in view until the failure display clears it.
void Internet::fail(const char* text) {
    state_.setText(text);
    stopTimer(dialTimer_, &GameState::provform10timer1);
    failureTicks_ = 0;
    failureTimer_.enable();
}

void Internet::failureTick() {
    if (++failureTicks_ < kFailureShownTicks) {
        return;
    }
    GameState& s = game_.state;
    state_.hide();
    failureTimer_.disable();
    failureTicks_ = 0;
    connectLabel_.setText(kConnect);
    s.podkl = 0;
    s.proverkapodkl = 0;
}

void Internet::connected() const {
    state_.setText(kConnected);
    game_.state.proverkapodkl = 1;
    stopTimer(dialTimer_, &GameState::provform10timer1);
    startTimer(clockTimer_, &GameState::provform10timer2);
    addressLine_.show();
    clock_.show();
    favourites_.enable();
    infect();
}

void Internet::infect() const {
    GameState& s = game_.state;
    const int drawn = game_.random.draw(kInfectionDraw);
    for (const Pest& pest : kPests) {
        if (pest.drawn == drawn) {
            game_.message(pest.message);
            s.virusKind = pest.kind;
            virusButton_.show();
            s.denvirusa = s.day;
            s.mesiacvirusa = s.mesiac;
            s.godvirusa = s.god;
        }
    }
}

void Internet::clockTick() const {
    GameState& s = game_.state;
    ++s.timeofpodkl;
    ++s.sekunda;
    if (s.sekunda >= 60) {
        s.sekunda = 0;
        ++s.minuta;
    }
    if (s.minuta >= 60) {
        s.minuta = 0;
        ++s.zas;
    }
    clock_.setText(padded(s.zas, 2) + ":" + padded(s.minuta, 2) + ":" + padded(s.sekunda, 2));
}

void Internet::disconnect() const {
    GameState& s = game_.state;
    s.proverkapodkl = 0;
    s.podkl = 0;
    GameInt price = s.timeofpodkl / kSecondsPerDollar;
    if (s.virusKind == kTrojan) {
        price = price * kTrojanFactor;
    }
    s.d -= price;
    s.timeofpodkl = 0;
    favourites_.disable();
    game_.browser().navigate("about:blank");
    stopTimer(clockTimer_, &GameState::provform10timer2);
    stopTimer(dialTimer_, &GameState::provform10timer1);
    clock_.hide();
    clock_.setText(kClockAtZero);
    s.sekunda = 0;
    s.minuta = 0;
    s.zas = 0;
    connectLabel_.setText(kConnect);
    state_.hide();
    addressLine_.hide();
}

// The viewing mode changes only on a plain "1" or "2"; the address goes to the browser as it was typed.
void Internet::visitTypedAddress() const {
    const std::optional<std::string> answer =
        game_.dialogs.input("Вопрос", "Как вы хотите просматривать сайт, в автономной работе или в онлайн?",
                            "1 - онлайн, 2 - автономная работа");
    game_.state.prosmotr = answer.value_or("");
    if (game_.state.prosmotr == "2") {
        game_.browser().setOffline(true);
    } else if (game_.state.prosmotr == "1") {
        game_.browser().setOffline(false);
    }
    game_.browser().navigate(address_.text());
}

// A mood point once per connection, and an invitation to the maker's own site. The point is given before the
// message tells of it: the lose countdown, which runs on while the message is open, sees the mood above 0.
void Internet::makerSite() const {
    game_.browser().navigate(std::string(world::kMakerSite));
    ++game_.state.l;
    makerSite_.disable();
    game_.message("Ваше настроение поднялось на 1%. Заходите на сайт создателя игры " +
                  std::string(world::kMakerSite) + ": там выходят новые версии «Зорбатика».");
}

// A finished project sells here. An empty answer asks again; a cancel is the player's "no".
void Internet::jobSite() const {
    GameState& s = game_.state;
    if (s.onpeut == 0) {
        game_.message("У вас нет готовых проектов, чтобы их продать");
        return;
    }
    std::optional<std::string> answer;
    do {
        answer = game_.dialogs.input("Вопрос", "Вы действительно хотите продать проект?", "1 - да, 2 - нет");
        s.proekt = answer.value_or("");
    } while (answer && answer->empty());
    if (s.proekt == "1") {
        s.o += 100;
        s.d += s.dengiproekt;
        s.dengiproekt = 0;
        s.opisraz = 0;
        s.denraz = 0;
        s.onpeut = 0;
    }
}

void Internet::antivirusSite() const {
    GameState& s = game_.state;
    game_.message("Вы обновили антивирусные базы компьютера");
    s.denrefresh = s.day;
    s.mesiacrefresh = s.mesiac;
    s.godresresh = s.god;
    s.poslerefresh = 0;
    antivirusDate_.setText("Последнее обновление антивирусных баз: " +
                           gameDate(s.denrefresh, s.mesiacrefresh, s.godresresh));
}

void Internet::funSite() const {
    GameState& s = game_.state;
    s.razvl = game_.random.draw(2);
    if (s.razvl == 0) {
        s.l += 3;  // before the message, as on the maker's site
        game_.message("Вы побывали на сайте развлечений и ваше настроение поднялось на +3%");
    } else {
        game_.message(
            "Вы побывали на сайте развлечений, однако не нашли там для себя ничего интересного - все шутки "
            "стары как "
            "мир");
    }
}

// Leaving during an attempt lets it go on in the background; leaving while online hangs up.
void Internet::back() const {
    if (game_.state.proverkapodkl == 1) {
        disconnect();
    }
    main_.backFrom(window_);
}

}  // namespace

void createInternetScreen(Game& game) {
    Internet& screen = game.component<Internet>();
    screen.attach();
    screen.reset();
    game.window("Form10").restorePictures();
}

}  // namespace zorb::internet
