/*
 * Builds the job window's layout at compile time: buttons from the job table, the requirement
 * panel and the back button form one element list. The screen declaration joins it with
 * createJobsScreen, which finds these elements by name, so names must match.
 */
#include "core/Pictures.h"
#include "engine/Layout.h"
#include "work/JobTable.h"
#include "work/Work.h"

namespace zorb::work {

void createJobsScreen(Game& game);

using namespace layout;

namespace {

// Three columns of six jobs, in the order of their wages, column by column; the fourth column holds the
// requirement panel and "Назад" under it.
constexpr int kColumnStep = 175;
constexpr int kRowStep = 72;
constexpr int kTop = 32;

// Index 7 falls in column 1, row 1: left 8 + 175 = 183, top 32 + 72 = 104.
constexpr Rect slot(int index) {
    return {8 + (index / 6) * kColumnStep, kTop + (index % 6) * kRowStep, 169, 65};
}
constexpr Rect kBack = slot(23);
// Spans five rows, ending at 32 + 353 = 385, the usual 7 pixel gap above the back button at 392.
constexpr Rect kPanel{kBack.left, kTop, 169, 4 * kRowStep + 65};

constexpr auto kJobButtons = pictureButtons(kJobs, slot, pictures::kMainButton);

constexpr Font kBold{.bold = true};

constexpr auto kElements = elements(
    label("Label1", "Здесь представлен список работ, на которые вы можете устроиться:", {8, 8, 696, 18})
        .withFont(kBold),
    kJobButtons,
    pictureButton("Image1", "Label2", "Назад", kBack, pictures::kMainButton),
    panel("Panel1", kPanel).withLook({.background = 0xFFF8DC, .frame = true}),
    label("Label22", "Требования:", {8, 8, 153, 18}).in("Panel1").withFont(kBold),
    richEdit("RichEdit1", {8, 28, 153, 260}).in("Panel1"),
    textBlock("Label23", "Заработок:", {8, 296, 153, 50}).in("Panel1").withFont(kBold));

constexpr WindowSpec kWindow{
    .name = "Form7", .caption = "Работа", .rect = {4, 120, 712, 480}, .background = kSkyBlue,
    .back = "Image1"};

}  // namespace

constinit const ScreenDecl kJobsScreen{&kWindow, kElements, createJobsScreen};

}  // namespace zorb::work
