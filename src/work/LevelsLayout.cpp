#include <array>

#include "core/Pictures.h"
#include "engine/Layout.h"
#include "work/LevelTable.h"
#include "work/LevelsLayout.h"
#include "work/Work.h"

namespace zorb::work {

using namespace layout;

namespace {

constexpr Font kBold{.bold = true};

// The status group starts beyond the right edge of the window; the timers slide it in and out.
constexpr int kStatusLeft = 784;
constexpr int kStatusTop = 56;
constexpr int kStatusStep = 48;
constexpr int kStatusWidth = 153;
constexpr int kStatusHeight = 41;
constexpr int kWindowWidth = 704;
constexpr int kWindowHeight = 439;
constexpr Rect kLastStatusShown{kStatusLeft - (kStatusesHidden - kStatusesShown),
                                kStatusTop + (static_cast<int>(kStatusButtons.size()) - 1) * kStatusStep,
                                kStatusWidth, kStatusHeight};
static_assert(kStatusLeft >= kWindowWidth, "the statuses wait outside the window");
static_assert(layout::inside(kLastStatusShown, kWindowWidth, kWindowHeight), "the last status slid in");

constexpr auto kStatusButtonRows = [] {
    std::array<PictureButtonSpec, kStatusButtons.size()> rows{};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int top = kStatusTop + static_cast<int>(i) * kStatusStep;
        const Rect picture{kStatusLeft, top, kStatusWidth, kStatusHeight};
        // The status fills the button below its caption's top and may take two lines.
        const ElementSpec text = label(kStatusButtons[i].label, "", {kStatusLeft + 8, top + 14, 137, 27})
                                     .withFont(kBold)
                                     .withLook({.align = Align::Center, .wordWrap = true});
        rows[i] = pictureButton(kStatusButtons[i].image, kStatusButtons[i].label, "", picture, pictures::kSmallButton)
                      .withCaption(text)
                      .disabled();
    }
    return rows;
}();

// The bonus group starts below the bottom edge: each picture at its place, its caption a little to the
// right of the picture's left edge.
struct BonusPlace {
    Rect picture;
    int captionLeft;
};

constexpr std::array<BonusPlace, kBonuses.size()> kBonusPlaces{{
    {{16, 464, 169, 65}, 64},
    {{192, 464, 169, 65}, 240},
    {{16, 536, 169, 65}, 72},
    {{192, 536, 169, 65}, 248},
}};

constexpr auto kBonusButtonRows = [] {
    std::array<PictureButtonSpec, kBonuses.size()> rows{};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Bonus& bonus = kBonuses[i];
        const Rect& picture = kBonusPlaces[i].picture;
        const int left = kBonusPlaces[i].captionLeft;
        const ElementSpec text =
            label(bonus.label, bonus.caption, {left, picture.top + 26, picture.left + picture.width - 8 - left, 18})
                .withFont(kBold);
        rows[i] = pictureButton(bonus.image, bonus.label, bonus.caption, picture, pictures::kMainButton)
                      .withCaption(text)
                      .disabled();
    }
    return rows;
}();

constexpr auto kElements = elements(
    label("Label2", "Текущее количество опыта:", {8, 8, 360, 18}).withFont(kBold),
    pictureButton("Image1", "Label1", "Назад", {528, 368, 169, 65}, pictures::kMainButton),

    label("Label3", "Поздравляю, вы получили новый уровень!", {kStatusesHidden, 8, 320, 18}).withFont(kBold),
    label("Label4", "Выберите себе новый статус:", {776, 32, 240, 18}).withFont(kBold),
    kStatusButtonRows,

    label("Label10", "Выберите бонус:", {128, kBonusesHidden, 200, 18}).withFont(kBold),
    kBonusButtonRows,

    // The level check runs every second from program start; the others slide the status and bonus groups.
    timer("Timer1", 1000), timer("Timer2", 1), timer("Timer3", 1), timer("Timer4", 1), timer("Timer5", 1),
    timer("Timer6", 1));

constexpr WindowSpec kWindow{.name = "Form29",
                             .caption = "Повышение уровня",
                             .rect = {4, 120, kWindowWidth, kWindowHeight},
                             .background = kSkyBlue,
                             .back = "Image1"};

// The level check goes on after a pause; the search for a pending level waits for the screen to be opened
// again.
constexpr PausedTimer kPausedTimers[] = {resumed("Timer1"), notResumed("Timer4")};

}  // namespace

constinit const ScreenDecl kLevelScreen{&kWindow, kElements, createLevelScreen, kPausedTimers};

}  // namespace zorb::work
