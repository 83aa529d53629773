#include "companies/ButtonGrid.h"
#include "companies/Companies.h"
#include "companies/CompanyKindTable.h"
#include "core/Pictures.h"
#include "engine/Layout.h"

namespace zorb::companies {

void createFoundingScreen(Game& game);

using namespace layout;

namespace {

// Three columns under their group headers: the six factories, the six shops and houses, the five works with
// "Назад" under them. The price panel stands to the right of the first row.
using namespace grid;

constexpr Rect kBack = slot(17);
constexpr Rect kPanel{8 + 3 * kColumnStep, kTop, 144, 65};

constexpr auto kKindButtons = pictureButtons(kCompanyKinds, slot, pictures::kMainButton);

constexpr Font kBold{.bold = true};

constexpr auto kElements = elements(
    label("Label1", "Фирма по производству:", {8, 8, 169, 18}).withFont(kBold),
    label("Label8", "Открыть:", {8 + kColumnStep, 8, 169, 18}).withFont(kBold),
    label("Label15", "Основать:", {8 + 2 * kColumnStep, 8, 169, 18}).withFont(kBold),
    kKindButtons,
    pictureButton("Image18", "Label21", "Назад", kBack, pictures::kMainButton),
    panel("Panel1", kPanel).withLook({.background = 0xFFF8DC, .frame = true}),
    label("Label22", "Стоимость: ", {8, 12, 128, 18}).in("Panel1").withFont(kBold),
    label("Label23", "Опыт:", {8, 36, 128, 18}).in("Panel1").withFont(kBold));

constexpr WindowSpec kWindow{
    .name = "Form24", .caption = "Основание компаний", .rect = {4, 120, 688, 470}, .background = kSkyBlue,
    .back = "Image18"};

}  // namespace

constinit const ScreenDecl kFoundingScreen{&kWindow, kElements, createFoundingScreen};

}  // namespace zorb::companies
