/*
 * Derives each offer's state from its button and its day counter, and ends the monthly fee when
 * the counter runs out.
 */
#include "core/Game.h"
#include "learning/EducationOffers.h"
#include "learning/Learning.h"

namespace zorb::learning {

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
    // The bound is tested before the array is read, so offer 12 never indexes `koldnei`.
    return enrolled(offer) && offer <= kCountedOffers && state_.koldnei[offer] > 0;
}

void Educations::countDown() const {
    for (int i = 1; i <= kCountedOffers; ++i) {
        if (running(i)) {
            --state_.koldnei[i];
            // Reached only on the step from 1 to 0; later ticks fail `running`, so the fee is
            // subtracted once.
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
