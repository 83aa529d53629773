#include "core/Game.h"
#include "core/Pictures.h"
#include "engine/Layout.h"
#include "learning/EducationOffers.h"
#include "learning/Learning.h"

namespace zorb::learning {

using namespace layout;

namespace {

constexpr Rect offer(int index) {
    return {16 + (index / 6) * 184, 32 + (index % 6) * 72, 169, 65};
}

// The offers' buttons hold whether the player has enrolled: a disabled button means enrolled.
constexpr auto kOfferButtons = pictureButtons(kEducationOffers, offer, pictures::kMainButton);

constexpr auto kEducationElements = elements(kOfferButtons);

constexpr WindowSpec kEducation{.name = "Form34",
                                .caption = "Образование",
                                .rect = {4, 120, 696, 498},
                                .background = kSkyBlue,
                                .ready = false};

void createEducationScreen(Game& game) {
    game.component<Educations>();
}

}  // namespace

constinit const ScreenDecl kEducationScreen{&kEducation, kEducationElements, createEducationScreen};

Educations::Educations(Game& game) : state_(game.state) {
    Window& w = game.window("Form34");
    for (std::size_t i = 0; i < kEducationOffers.size(); ++i) {
        buttons_[i] = &w[kEducationOffers[i].image];
    }
}

bool Educations::enrolled(int offer) const {
    return !buttons_.at(static_cast<std::size_t>(offer - 1))->enabled();
}

bool Educations::running(int offer) const {
    return enrolled(offer) && offer <= kCountedOffers && state_.koldnei[offer] > 0;
}

void Educations::countDown() const {
    for (int i = 1; i <= kCountedOffers; ++i) {
        if (running(i)) {
            --state_.koldnei[i];
            if (state_.koldnei[i] == 0) {
                state_.minusmesiac -= kEducationOffers[i - 1].monthlyFee;
            }
        }
    }
}

void countCourseDays(Game& game) {
    game.component<Educations>().countDown();
}

}  // namespace zorb::learning
