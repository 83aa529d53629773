/*
 * Describes the leisure window as compile-time data: a grid of buttons made from kLeisure, a
 * decoration, a back button and a price panel. The screen's code finds elements by these names, so
 * a rename must be made in both places.
 */
#include "core/Pictures.h"
#include "engine/Layout.h"
#include "work/EntertainmentTable.h"
#include "work/Work.h"

namespace zorb::work {

void createEntertainmentScreen(Game& game);

using namespace layout;

namespace {

// Fills two columns row by row: index 3 is column 1, row 1, so left 416 and top 144.
constexpr Rect slot(int index) {
    return {232 + (index % 2) * 184, 72 + (index / 2) * 72, 169, 65};
}
constexpr Rect kBack{32, 372, 169, 65};

constexpr auto kLeisureButtons = pictureButtons(kLeisure, slot, pictures::kMainButton);

// Panel1 starts hidden and shares its top left corner with Image1, so it covers the picture's
// upper part when shown.
constexpr auto kElements = elements(
    label("Label1", "РАЗВЛЕЧЕНИЯ:", {16, 0, 560, 66}).withFont({.size = 40, .bold = true, .underline = true}),
    image("Image1", {16, 72, 201, 289}).withLook({.proportional = true}),
    kLeisureButtons,
    pictureButton("Image2", "Label2", "Назад", kBack, pictures::kMainButton),
    panel("Panel1", {16, 72, 201, 57}).hidden().withLook({.background = 0xFFF8DC, .frame = true}),
    label("Label13", "Стоимость:", {8, 8, 185, 18}).in("Panel1").withFont({.bold = true}),
    label("Label14", "Настроение:", {8, 30, 185, 18}).in("Panel1").withFont({.bold = true}));

constexpr WindowSpec kWindow{
    .name = "Form4", .caption = "Развлечения", .rect = {4, 120, 592, 447}, .background = kSkyBlue,
    .back = "Image2"};

}  // namespace

constinit const ScreenDecl kEntertainmentScreen{&kWindow, kElements, createEntertainmentScreen};

}  // namespace zorb::work
