#include <array>
#include <string>

#include "core/Game.h"
#include "core/MainScreen.h"
#include "core/NumberLine.h"
#include "core/Text.h"
#include "internet/Internet.h"
#include "internet/SiteTables.h"

namespace zorb::internet {

void createSiteScreen(Game& game);

namespace {

constexpr std::string_view kSitePicture = "Pictures/site.gif";
// The main screen's line that names the player's site.
constexpr std::string_view kSiteLine = "Ваш сайт: ";

// The service of `services` that a list shows, or none while it shows its prompt or something typed.
template <class Service, std::size_t N>
const Service* shownService(const Element& list, const std::array<Service, N>& services) {
    for (const Service& service : services) {
        if (list.text() == service.name) {
            return &service;
        }
    }
    return nullptr;
}

bool blank(const std::string& text) {
    return text.find_first_not_of(" \t") == std::string::npos;
}

// Form27: the player's own web site, its improvements and its visitors.
class Site {
public:
    explicit Site(Game& game)
        : game_(game),
          main_(game.component<MainScreen>()),
          window_(game.window("Form27")),
          mainSiteLine_(main_.window()["Label27"]),
          creationPanel_(window_["Panel1"]),
          address_(window_["Edit1"]),
          freeList_(window_["ComboBox1"]),
          paidList_(window_["ComboBox2"]),
          price_(window_["Label8"]),
          monthly_(window_["Label9"]),
          space_(window_["Label20"]),
          siteAddress_(window_["Label19"]),
          popularity_(window_["Label21"]),
          updated_(window_["Label22"]),
          design_(window_["Label23"]),
          totalSpace_(window_["Label24"]),
          freeSpace_(window_["Label25"]),
          siteBlock_(window_, {"Label2", "Label19", "Label7", "Label21", "Label22", "Label23", "Label24",
                               "Label25", "Label3"}),
          counter_(window_, {"Image13", "Label16", "Label17", "Label18"}),
          totalVisits_(window_["Label16"]),
          tickVisits_(window_["Label17"]),
          visitors_(window_["Label18"]),
          visitorTimer_(window_["Timer1"]) {
        for (const Improvement& improvement : kImprovements) {
            siteBlock_.add(window_[improvement.image]);
            siteBlock_.add(window_[improvement.label]);
        }
    }

    void attach() {
        window_["Image3"].onClick = [this] { creationPanel_.show(); };
        window_["Button2"].onClick = [this] { reset(freeList_, kFreePrompt); };
        window_["Button3"].onClick = [this] { reset(paidList_, kPaidPrompt); };
        window_["Button1"].onClick = [this] { create(); };
        paidList_.onChange = [this] {
            if (const PaidHosting* paid = shownService(paidList_, kPaidHosting); paid != nullptr) {
                showPrices(paid->priceText, paid->monthlyText, paid->spaceText);
            }
        };
        for (const Improvement& improvement : kImprovements) {
            Element& button = window_[improvement.image];
            button.onClick = [this, &improvement] { buy(improvement); };
            button.onHover = [this, &improvement] {
                showPrices(improvement.priceText, improvement.monthlyText, improvement.spaceText);
            };
        }
        visitorTimer_.onTimer = [this] { visitorTick(); };
        window_["Image1"].onClick = [this] { back(); };
    }

    // A saved game keeps the site's address only in the main screen's line; a loaded game takes it from
    // there (empty when the player never went back from the site screen after making it).
    void restoreAddress() const {
        const std::string& line = mainSiteLine_.text();
        const bool named = line.rfind(kSiteLine, 0) == 0 && line != std::string(kSiteLine) + "нет";
        siteAddress_.setText(named ? line.substr(std::string_view(kSiteLine).size()) : std::string());
    }

private:
    void reset(Element& list, std::string_view prompt) const {
        list.setItemIndex(-1);
        list.setText(std::string(prompt));
    }

    void resetBoth() const {
        reset(freeList_, kFreePrompt);
        reset(paidList_, kPaidPrompt);
    }

    // "OK": the site is made, or made anew, on the one service chosen.
    void create() const {
        if (blank(address_.text())) {
            game_.message("Вы не ввели адрес сайта");
            return;
        }
        const FreeHosting* free = shownService(freeList_, kFreeHosting);
        const PaidHosting* paid = shownService(paidList_, kPaidHosting);
        if (free == nullptr && paid == nullptr) {
            game_.message("Вы не выбрали хостера");
            resetBoth();
            return;
        }
        if (free != nullptr && paid != nullptr) {
            game_.message("Вы выбрали сразу два хостера. Вам нужно выбрать одного");
            resetBoth();
            return;
        }
        GameState& s = game_.state;
        if (paid != nullptr) {
            // Creating the site does not ask whether the money is there.
            s.hosting = std::string(paid->name);
            s.d -= paid->price;
            s.minusmesiac += paid->monthly;
            s.popul = paid->popularity;
            s.dizain = paid->design;
            s.mestonasaite = paid->space;
            s.ostmestanasaite = paid->space;
        } else {
            s.hosting = std::string(free->name);
        }
        siteAddress_.setText(address_.text());
        s.o += 100;
        siteBlock_.show();
        showStatistics();
        showUpdateDate();
        // The mark goes with the start, so that a pause taken before the first visitors keeps them coming.
        visitorTimer_.enable();
        s.provform27timer1 = 1;
    }

    void buy(const Improvement& improvement) const {
        GameState& s = game_.state;
        if (s.d < improvement.price) {
            game_.message("Не хватает денег");
            return;
        }
        if (s.ostmestanasaite < improvement.spaceNeeded) {
            game_.message("Не хватает места");
            return;
        }
        s.d -= improvement.price;
        s.ostmestanasaite -= improvement.spaceUsed;
        s.mestonasaite += improvement.spaceAdded;
        s.minusmesiac += improvement.monthly;
        s.o += improvement.experience;
        raise(s.popul, improvement.popularity);
        raise(s.dizain, improvement.design);
        switch (improvement.extra) {
        case Extra::Counter:
            s.szetzikcount = 1;
            counter_.show();
            break;
        case Extra::Update:
            showUpdateDate();
            break;
        case Extra::None:
            break;
        }
        showStatistics();
    }

    // A rating goes up, never past 100.
    static void raise(GameInt& rating, int gain) {
        rating += gain;
        if (rating > 100) {
            rating = 100;
        }
    }

    // Every 5 seconds from the site's creation on, also while the screen is hidden.
    void visitorTick() const {
        GameState& s = game_.state;
        s.provform27timer1 = 1;
        lower(s.dizain);
        lower(s.popul);
        showStatistics();
        s.randomminus = 0;
        s.randomhosts = game_.random.draw(10);
        do {
            s.koefrandom = game_.random.draw(5);
        } while (s.koefrandom == 0);
        s.hosts += s.randomhosts;
        s.randomposech = s.hosts * s.koefrandom;
        if (s.szetzikcount == 1) {
            s.allposech += s.randomposech;
            showCount(totalVisits_, s.allposech);
            showCount(tickVisits_, s.randomposech);
            showCount(visitors_, s.hosts);
        }
    }

    // A rating falls by one, never below 0.
    static void lower(GameInt& rating) {
        rating -= 1;
        if (rating < 0) {
            rating = 0;
        }
    }

    // A number of the counter, moved so that its last digit stays in place.
    static void showCount(NumberLine& count, std::int64_t value) {
        count.show(value);
        if (value > 0) {
            Element& line = count.element();
            const int extra = static_cast<int>(line.text().size()) - 1;
            line.moveTo(kCounterOnes - kCounterDigitWidth * extra, line.rect().top);
        }
    }

    void showStatistics() const {
        const GameState& s = game_.state;
        popularity_.show("Популярность: ", s.popul, "%");
        design_.show("Дизайн: ", s.dizain, "%");
        totalSpace_.show("Места на сайте(всего): ", s.mestonasaite, " MB");
        freeSpace_.show("Свободного места на сайте: ", s.ostmestanasaite, " MB");
    }

    void showUpdateDate() const {
        const GameState& s = game_.state;
        updated_.setText("Последнее обновление: " + gameDate(s.day, s.mesiac, s.god));
    }

    void showPrices(std::string_view price, std::string_view monthly, std::string_view space) const {
        price_.setText(std::string(price));
        monthly_.setText(std::string(monthly));
        space_.setText(std::string(space));
    }

    // "Назад": the main screen learns the money, the experience and the site's address as it was created
    // (the address field may have been changed since).
    void back() const {
        main_.showMoney();
        main_.showExperience();
        if (!siteAddress_.text().empty()) {
            mainSiteLine_.setText(std::string(kSiteLine) + siteAddress_.text());
        }
        main_.returnFrom(window_);
    }

    Game& game_;
    MainScreen& main_;
    Window& window_;
    Element& mainSiteLine_;    // Form1.Label27
    Element& creationPanel_;   // Panel1
    Element& address_;         // Edit1
    Element& freeList_;        // ComboBox1
    Element& paidList_;        // ComboBox2
    Element& price_;           // Label8
    Element& monthly_;         // Label9
    Element& space_;           // Label20
    Element& siteAddress_;     // Label19: the address, empty while there is no site
    mutable NumberLine popularity_;  // Label21
    Element& updated_;               // Label22
    mutable NumberLine design_;      // Label23
    mutable NumberLine totalSpace_;  // Label24
    mutable NumberLine freeSpace_;   // Label25
    ElementGroup siteBlock_;   // with the improvement buttons
    ElementGroup counter_;     // the picture and its three lines
    mutable NumberLine totalVisits_;  // Label16
    mutable NumberLine tickVisits_;   // Label17
    mutable NumberLine visitors_;     // Label18
    Element& visitorTimer_;           // Timer1
};

}  // namespace

void restoreSiteAddress(Game& game) {
    game.component<Site>().restoreAddress();
}

void createSiteScreen(Game& game) {
    game.component<Site>().attach();
    Window& w = game.window("Form27");
    w.restorePictures();
    w["Image13"].loadPicture(std::string(kSitePicture));
    game.random.randomize();
    game.state.szetzikcount = 0;
}

}  // namespace zorb::internet
