/*
 * Lays out the hiring window at compile time from the worker table: a button and a counter for
 * each worker kind, plus the price panel and the way back. The element names come from the same
 * table that Hiring and Founding use for their lookups, so a new table row reaches all three.
 */
#include <array>

#include "companies/ButtonGrid.h"
#include "companies/Companies.h"
#include "companies/WorkerTable.h"
#include "core/Pictures.h"
#include "engine/Layout.h"

namespace zorb::companies {

void createHiringScreen(Game& game);

using namespace layout;

namespace {

// Three columns of six worker kinds; on the right the price panel, the counters under it and "Назад" at the
// bottom.
using namespace grid;
constexpr int kRight = 8 + 3 * kColumnStep;
constexpr int kCounterStep = 17;

// Level with the sixth button row: 32 + 5 * 72 = 392.
constexpr Rect kBack{kRight, kTop + 5 * kRowStep, 169, 65};
constexpr Rect kPanel{kRight, 8, 169, 52};

// Worker buttons wait for a company that employs their kind.
constexpr auto kWorkerButtons = [] {
    auto buttons = pictureButtons(kWorkerKinds, slot, pictures::kMainButton);
    for (PictureButtonSpec& button : buttons) {
        // The result is assigned back, since it is the returned spec that goes into the layout.
        button = button.disabled();
    }
    return buttons;
}();

constexpr Font kBold{.bold = true};

constexpr auto kCounters = [] {
    std::array<ElementSpec, kWorkerKinds.size()> counters{};
    for (std::size_t i = 0; i < kWorkerKinds.size(); ++i) {
        // Counters start below the panel, which ends at 60, one pixel apart: tops run 66, 83, 100
        // and so on.
        const int top = 66 + static_cast<int>(i) * kCounterStep;
        counters[i] = label(kWorkerKinds[i].counter, kWorkerKinds[i].counterText, {kRight, top, 176, 16});
    }
    return counters;
}();

constexpr auto kElements = elements(
    label("Label2", "Нанять:", {8, 8, 169, 18}).withFont(kBold),
    kWorkerButtons,
    pictureButton("Image1", "Label1", "Назад", kBack, pictures::kMainButton),
    panel("Panel1", kPanel).withLook({.background = 0xFFF8DC, .frame = true}),
    label("Label21", "Стоимость:", {8, 8, 153, 18}).in("Panel1").withFont(kBold),
    label("Label22", "В месяц:", {8, 28, 153, 18}).in("Panel1").withFont(kBold),
    kCounters);

constexpr WindowSpec kWindow{
    .name = "Form25", .caption = "Наем рабочих", .rect = {4, 120, 712, 464}, .background = kSkyBlue,
    .back = "Image1"};

}  // namespace

constinit const ScreenDecl kHiringScreen{&kWindow, kElements, createHiringScreen};

}  // namespace zorb::companies
