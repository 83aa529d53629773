/*
 * Handles enrolment: hovering over an offer fills the three price lines, and clicking it charges
 * the start fee, grants the experience at once and locks the picture with its caption. The locked
 * picture is itself the record that `Educations` reads, so no flag is set here. A counted offer
 * also stores its days in `koldnei`, which `countDown` later runs down.
 */
#include "core/Game.h"
#include "core/MainScreen.h"
#include "core/Text.h"
#include "learning/EducationOffers.h"
#include "learning/Learning.h"

namespace zorb::learning {

void createEducationScreen(Game& game);

namespace {

// Form34: enrolment in the higher educations, the courses and the gym.
class EducationScreen {
public:
    explicit EducationScreen(Game& game)
        : game_(game),
          main_(game.component<MainScreen>()),
          window_(game.window("Form34")),
          startFee_(window_["Label16"]),
          monthlyFee_(window_["Label17"]),
          days_(window_["Label18"]) {}

    void attach() {
        for (const EducationOffer& offer : kEducationOffers) {
            Element& picture = window_[offer.image];
            Element& caption = window_[offer.label];
            picture.onClick = [this, &offer, &picture, &caption] { enrol(offer, picture, caption); };
            picture.onHover = [this, &offer] { showPrices(offer); };
        }
        window_["Image13"].onClick = [this] { back(); };
    }

private:
    void showPrices(const EducationOffer& offer) const {
        startFee_.setText("Начальная стоимость: " + str(offer.startFee) + "$");
        monthlyFee_.setText("Стоимость в месяц: " + str(offer.monthlyFee) + "$");
        days_.setText(offer.days > 0 ? "Срок обучения: " + str(offer.days) + " дней" : "Срок обучения: неограничено");
    }

    // The monthly fee joins the standing charges; the day the course is complete takes it out again.
    void enrol(const EducationOffer& offer, Element& picture, Element& caption) const {
        GameState& s = game_.state;
        // Having exactly the start fee is enough: 500 pays for a 500 offer. A refusal returns
        // before anything changes.
        if (s.d < offer.startFee) {
            game_.message("Не хватает денег");
            return;
        }
        s.d -= offer.startFee;
        s.o += offer.experience;
        // The number comes from the offer's address, so `offer` must be the table's own element
        // and not a copy. The seventh entry, at index 6, gives 7, matching the 1-based `koldnei`.
        const int number = static_cast<int>(&offer - kEducationOffers.data()) + 1;
        // The gym is number 12 and has no day counter, so `countDown` never takes its monthly fee
        // off again.
        if (number <= kCountedOffers) {
            s.koldnei[number] = offer.days;
        }
        s.minusmesiac += offer.monthlyFee;
        picture.disable();
        caption.disable();
    }

    void back() const {
        main_.backFrom(window_);
    }

    Game& game_;
    MainScreen& main_;
    Window& window_;
    Element& startFee_;    // Label16
    Element& monthlyFee_;  // Label17
    Element& days_;        // Label18
};

}  // namespace

void createEducationScreen(Game& game) {
    game.component<Educations>();
    game.component<EducationScreen>().attach();
    game.window("Form34").restorePictures();
}

}  // namespace zorb::learning
