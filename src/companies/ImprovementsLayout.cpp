/*
 * Declares the window where improvements are bought, as constants built at compile time. Its
 * buttons are generated from kImprovements, while the price panel and the way back are placed by
 * hand. Improvements.cpp finds Label15, Label16, RichEdit1 and Image1 by these names, so renaming
 * one means changing both files.
 */
#include "companies/ButtonGrid.h"
#include "companies/Companies.h"
#include "companies/ImprovementTable.h"
#include "core/Pictures.h"
#include "engine/Layout.h"

namespace zorb::companies {

void createImprovementsScreen(Game& game);

using namespace layout;

namespace {

// Two columns of six improvements; the price panel at the top right, "Назад" at the bottom right.
using namespace grid;

// The right edge, 440 + 249 = 689, lines up with that of kBack, 520 + 169.
constexpr Rect kPanel{440, kTop, 249, 154};
constexpr Rect kBack{520, kTop + 5 * kRowStep, 169, 65};

constexpr auto kButtons = pictureButtons(kImprovements, slot, pictures::kMainButton);

constexpr Font kBold{.bold = true};
constexpr int kMaroon = 0x800000;

// Elements in Panel1 are placed from its corner: RichEdit1 ends at 74 + 72 = 146 of the panel's
// 154.
constexpr auto kElements = elements(
    label("Label2", "Улучшения компаний:", {8, 8, 345, 18}).withFont(kBold),
    kButtons,
    panel("Panel1", kPanel).withLook({.background = 0xFFF8DC, .frame = true}),
    label("Label15", "Стоимость:", {8, 8, 233, 18}).in("Panel1").withFont(kBold),
    label("Label16", "Стоимость в месяц:", {8, 30, 233, 18}).in("Panel1").withFont(kBold),
    label("Label17", "Действие:", {8, 52, 233, 18}).in("Panel1").withFont(kBold),
    // Room for the longest effects, three lines, without scrolling.
    richEdit("RichEdit1", {8, 74, 233, 72}).in("Panel1").withFont({.size = 8, .bold = true, .color = kMaroon}),
    pictureButton("Image1", "Label1", "Назад", kBack, pictures::kMainButton));

constexpr WindowSpec kWindow{
    .name = "Form35", .caption = "Улучшения компаний", .rect = {4, 120, 704, 498}, .background = kSkyBlue,
    .back = "Image1"};

}  // namespace

constinit const ScreenDecl kImprovementsScreen{&kWindow, kElements, createImprovementsScreen};

}  // namespace zorb::companies
