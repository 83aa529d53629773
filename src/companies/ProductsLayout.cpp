#include <array>

#include "companies/Companies.h"
#include "companies/ProductTable.h"
#include "core/Pictures.h"
#include "engine/Layout.h"

namespace zorb::companies {

void createProductsScreen(Game& game);

using namespace layout;

namespace {

// The programs in the left column; the computer parts in two columns on the right, the inner one with the
// parts inside the case. The development's figures stand in the middle at the bottom, "Назад" under the outer
// column.
constexpr int kRowStep = 72;
constexpr int kTop = 32;
constexpr int kInnerLeft = 344;
constexpr int kOuterLeft = 520;

constexpr Rect row(int left, int index) {
    return {left, kTop + index * kRowStep, 169, 65};
}

// Where each kind of the table stands, in table order.
constexpr std::array<Rect, kProductKinds.size()> kSlots{
    row(8, 0),           row(8, 1),           row(8, 2),           row(8, 3),
    row(8, 4),           row(8, 5),           row(kOuterLeft, 0),  row(kInnerLeft, 0),
    row(kOuterLeft, 1),  row(kOuterLeft, 2),  row(kOuterLeft, 3),  row(kOuterLeft, 4),
    row(kInnerLeft, 1),  row(kInnerLeft, 2),  row(kInnerLeft, 3),  row(kInnerLeft, 4),
};

constexpr auto kKindButtons = pictureButtons(kProductKinds, [](int i) { return kSlots[i]; }, pictures::kMainButton);

constexpr Rect figure(int index) {
    return {184, kTop + 5 * kRowStep + 4 + index * 17, 330, 16};
}

constexpr Font kBold{.bold = true};

constexpr auto kElements = elements(
    label("Label2", "Разработать программу:", {8, 8, 200, 18}).withFont(kBold),
    label("Label3", "Разработать компьютерную периферию:", {kInnerLeft, 8, 345, 18}).withFont(kBold),
    kKindButtons,
    label("Label21", "Затраты:", figure(0)).hidden().withFont(kBold),
    label("Label22", "Предполагаемая прибыль:", figure(1)).hidden().withFont(kBold),
    label("Label23", "Вероятность неудачи:", figure(2)).hidden().withFont(kBold),
    label("Label20", "Процент готовности разработки:", figure(3)).hidden().withFont(kBold),
    pictureButton("Image1", "Label1", "Назад", row(kOuterLeft, 5), pictures::kMainButton),
    timer("Timer1", 5000));

// A product under development goes on after a pause if it did before it.
constexpr PausedTimer kPausedTimers[] = {resumedIfMarked("Timer1", &GameState::provform31timer1)};

constexpr WindowSpec kWindow{
    .name = "Form31", .caption = "Разработки компании", .rect = {4, 120, 704, 498}, .background = kSkyBlue,
    .back = "Image1"};

}  // namespace

constinit const ScreenDecl kProductsScreen{&kWindow, kElements, createProductsScreen, kPausedTimers};

}  // namespace zorb::companies
