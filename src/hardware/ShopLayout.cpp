/*
 * Describes the shop window as compile-time tables: a grid of category buttons, a brand menu and a
 * price column, bundled with the creation step into one screen declaration. The tables fix only
 * names, starting places and starting visibility. Behaviour is attached later by createShop, which
 * finds the elements by these names, so a renamed element must be renamed there too. Both menu
 * panels are moved at run time beside the clicked category button.
 */
#include <array>

#include "core/Pictures.h"
#include "engine/Layout.h"
#include "hardware/CatalogueData.h"
#include "hardware/Hardware.h"
#include "hardware/ShopLayout.h"

namespace zorb::hardware {

using namespace layout;

namespace {

// The category buttons stand in four columns, six to a column, in catalogue order.
constexpr Rect categorySlot(int index) {
    // Columns fill from top to bottom: index 13 gives column 2, row 1, so left 8 + 2 * 176 = 360
    // and top 8 + 72 = 80.
    return {8 + (index / 6) * kColumnStep, 8 + (index % 6) * 72, 169, 65};
}
// The last cell of the grid; cell 22 stays empty between the final category and this button.
constexpr Rect kBack = categorySlot(23);
// The width leaves room for the opened panels: a second-column button at 184 puts the menu at 353
// and the prices at 714, ending at 771.
constexpr int kWindowWidth = 803;
constexpr int kWindowHeight = 461;
static_assert(layout::inside(categorySlot(21), kWindowWidth, kWindowHeight), "the last category");
static_assert(layout::inside(kBack, kWindowWidth, kWindowHeight));

// Brand entries, one under the other in the brand menu.
constexpr Rect brandSlot(int index) {
    // Relative to the panel, so entries move with it. Slot 13 ends at 48 + 24 * 13 + 18 = 378,
    // above the closing link at 405.
    return {8, 48 + 24 * index, 345, 18};
}

struct ButtonNames {
    std::string_view image;
    std::string_view label;
};

// Position is the category index that the click handler uses to look up the catalogue, so the
// order must follow it.
constexpr std::array<ButtonNames, 22> kButtonNames{{
    {"Image1", "Label1"},   {"Image2", "Label2"},   {"Image3", "Label3"},   {"Image4", "Label4"},
    {"Image5", "Label5"},   {"Image6", "Label6"},   {"Image7", "Label7"},   {"Image8", "Label8"},
    {"Image9", "Label9"},   {"Image10", "Label10"}, {"Image11", "Label11"}, {"Image12", "Label12"},
    {"Image13", "Label13"}, {"Image14", "Label14"}, {"Image15", "Label15"}, {"Image16", "Label16"},
    {"Image17", "Label17"}, {"Image18", "Label18"}, {"Image19", "Label19"}, {"Image20", "Label20"},
    {"Image21", "Label21"}, {"Image22", "Label22"},
}};

constexpr auto kCategoryButtons = [] {
    std::array<PictureButtonSpec, kButtonNames.size()> buttons{};
    // A category without a button, or the reverse, stops the build instead of shifting the
    // pairing.
    static_assert(std::size(data::kCategories) == kButtonNames.size());
    for (std::size_t i = 0; i < kButtonNames.size(); ++i) {
        buttons[i] = pictureButton(kButtonNames[i].image, kButtonNames[i].label, data::kCategories[i].caption,
                                   categorySlot(static_cast<int>(i)), pictures::kMainButton);
    }
    return buttons;
}();

constexpr Font kBold{.bold = true};
constexpr Look kMenuLook{.background = 0xFFFFFF, .frame = true};

// Label33 and Label23 share one place, so only one may show at a time. Label33 keeps its text
// while hidden, because that text identifies the open category. ListBox1 covers the brand links
// but ends at 401, leaving the closing link reachable.
constexpr auto kElements =
    elements(kCategoryButtons, pictureButton("Image23", "Label42", "Назад", kBack, pictures::kMainButton),
             label("Label43", "Деньги:", {8, 440, 200, 16}).withFont(kBold),

             // The brand menu, and over it the model list once a brand is chosen.
             panel("Panel1", {177, 8, kMenuWidth, 425}).hidden().withLook(kMenuLook),
             label("Label33", "", {8, 8, 345, 18}).in("Panel1").withFont(kBold),
             label("Label23", "", {8, 8, 345, 18}).in("Panel1").hidden().withFont(kBold),
             link("Label24", "", brandSlot(0)).in("Panel1").hidden(),
             link("Label25", "", brandSlot(1)).in("Panel1").hidden(),
             link("Label26", "", brandSlot(2)).in("Panel1").hidden(),
             link("Label27", "", brandSlot(3)).in("Panel1").hidden(),
             link("Label28", "", brandSlot(4)).in("Panel1").hidden(),
             link("Label29", "", brandSlot(5)).in("Panel1").hidden(),
             link("Label30", "", brandSlot(6)).in("Panel1").hidden(),
             link("Label31", "", brandSlot(7)).in("Panel1").hidden(),
             link("Label32", "", brandSlot(8)).in("Panel1").hidden(),
             label("Label34", "", brandSlot(9)).in("Panel1").hidden(),
             label("Label35", "", brandSlot(10)).in("Panel1").hidden(),
             label("Label36", "", brandSlot(11)).in("Panel1").hidden(),
             label("Label37", "", brandSlot(12)).in("Panel1").hidden(),
             label("Label38", "", brandSlot(13)).in("Panel1").hidden(),
             link("Label39", "Закрыть меню", {8, 405, 120, 16}).in("Panel1"),
             listBox("ListBox1", {8, 32, 345, 369}).in("Panel1").hidden().withLook({.tooltip = true}),

             // The price column beside the model list, row for row.
             panel("Panel2", {538, 8, 57, 425}).hidden().withLook(kMenuLook),
             label("Label40", "Цена", {8, 8, 41, 16}).in("Panel2").withFont(kBold),
             listBox("ListBox2", {8, 32, 41, 369}).in("Panel2"),
             link("Label41", "Купить", {4, 405, 49, 16})
                 .in("Panel2")
                 .hidden()
                 .withFont({.bold = true, .underline = true}));

constexpr WindowSpec kWindow{.name = "Form2",
                             .caption = "Покупка комплектующих",
                             .rect = {4, 120, kWindowWidth, kWindowHeight},
                             .background = kSkyBlue,
                             .back = "Image23"};

}  // namespace

// constinit guarantees initialisation before any dynamic initialiser runs.
constinit const ScreenDecl kShopScreen{&kWindow, kElements, createShop};

}  // namespace zorb::hardware
