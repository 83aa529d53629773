#include "core/Pictures.h"
#include "engine/Layout.h"
#include "learning/EducationOffers.h"
#include "learning/Learning.h"

namespace zorb::learning {

void createEducationScreen(Game& game);

using namespace layout;

namespace {

// The higher educations in the first column, the other courses and the gym in the second.
constexpr Rect offer(int index) {
    return {16 + (index / 6) * 184, 32 + (index % 6) * 72, 169, 65};
}
constexpr Rect kBack{511, 425, 169, 65};
constexpr Font kBold{.bold = true};

// The offers' buttons hold whether the player has enrolled: a disabled button means enrolled.
constexpr auto kOfferButtons = pictureButtons(kEducationOffers, offer, pictures::kMainButton);

constexpr auto kElements = elements(
    label("Label7", "Список ВО:", {16, 8, 169, 18}).withFont(kBold),
    label("Label8", "Список дополнительных умений:", {200, 8, 236, 18}).withFont(kBold),
    kOfferButtons,
    panel("Panel1", {392, 32, 288, 82}).withLook({.background = 0xFFF8DC, .frame = true}),
    label("Label16", "Начальная стоимость:", {8, 8, 272, 18}).in("Panel1").withFont(kBold),
    label("Label17", "Стоимость в месяц:", {8, 32, 272, 18}).in("Panel1").withFont(kBold),
    label("Label18", "Срок обучения:", {8, 56, 272, 18}).in("Panel1").withFont(kBold),
    pictureButton("Image13", "Label15", "Назад", kBack, pictures::kMainButton));

constexpr WindowSpec kWindow{
    .name = "Form34", .caption = "Образование", .rect = {4, 120, 696, 498}, .background = kSkyBlue,
    .back = "Image13"};

}  // namespace

constinit const ScreenDecl kEducationScreen{&kWindow, kElements, createEducationScreen};

}  // namespace zorb::learning
