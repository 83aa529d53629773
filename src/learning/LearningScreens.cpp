#include "learning/LearningScreens.h"

#include "core/Game.h"
#include "engine/Layout.h"
#include "learning/EducationOffers.h"

namespace zorb {

using namespace layout;

namespace {

constexpr WindowSpec kTraining{.name = "Form8",
                               .caption = "Обучение",
                               .rect = {4, 120, 696, 505},
                               .background = kSkyBlue,
                               .ready = false};

constexpr Rect offer(int index) {
    return {16 + (index / 6) * 184, 32 + (index % 6) * 72, 169, 65};
}

// The offers' buttons hold whether the player has enrolled: a disabled button means enrolled.
constexpr auto kEducationElements = [] {
    std::array<ElementSpec, 2 * kEducationOffers.size()> elements{};
    for (std::size_t i = 0; i < kEducationOffers.size(); ++i) {
        const EducationOffer& o = kEducationOffers[i];
        elements[2 * i] = image(o.image, offer(static_cast<int>(i)));
        elements[2 * i + 1] = caption(o.label, o.caption, offer(static_cast<int>(i)));
    }
    return elements;
}();

constexpr WindowSpec kEducation{.name = "Form34",
                                .caption = "Образование",
                                .rect = {4, 120, 696, 498},
                                .background = kSkyBlue,
                                .ready = false};

}  // namespace

void createTrainingScreen(Game& game) {
    game.screens.addWindow(kTraining);
}

void createEducationScreen(Game& game) {
    game.screens.addWindow(kEducation, kEducationElements);
}

}  // namespace zorb
