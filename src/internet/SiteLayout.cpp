#include "core/Game.h"
#include "core/Pictures.h"
#include "engine/Layout.h"
#include "internet/Internet.h"
#include "internet/SiteTables.h"

namespace zorb::internet {

void createSiteScreen(Game& game);

using namespace layout;

namespace {

constexpr Font kBold{.bold = true};

// The improvements in one column at the right, beside the site's statistics.
constexpr Rect improvement(int index) {
    return {528, 30 + index * 46, 153, 41};
}
constexpr auto hiddenUntilSite(std::array<PictureButtonSpec, kImprovements.size()> buttons) {
    for (PictureButtonSpec& b : buttons) {
        b = b.hidden();
    }
    return buttons;
}
constexpr auto kImprovementButtons =
    hiddenUntilSite(pictureButtons(kImprovements, improvement, pictures::kSmallButton));

// The counter's three lines of tiny digits sit on its picture, one under the other; each moves left as its
// number grows so that all three end at the same edge.
constexpr Rect kCounter{336, 392, 88, 31};
constexpr Font kCounterDigits{.size = 5, .color = 0xB8FFB0};
constexpr ElementSpec counterLine(std::string_view name, int top) {
    return label(name, "0", {kCounterOnes, top, 44, 8}).withFont(kCounterDigits).hidden();
}

constexpr auto kElements = elements(
    pictureButton("Image3", "Label6", "Разработать сайт", {8, 8, 169, 65}, pictures::kMainButton),

    // The price panel: what a hosting service or an improvement costs.
    panel("Panel2", {8, 80, 169, 70}).withLook({.background = 0xFFF8DC, .frame = true}),
    label("Label8", "Стоимость:", {6, 6, 157, 18}).in("Panel2").withFont(kBold),
    label("Label9", "Стоимость в месяц:", {6, 26, 157, 18}).in("Panel2").withFont(kBold),
    label("Label20", "Места на сайте:", {6, 46, 157, 18}).in("Panel2").withFont(kBold),

    // The creation panel: the address and one hosting service from either list.
    panel("Panel1", {184, 8, 336, 116}).hidden(),
    label("Label5", "Введите адрес:", {8, 8, 320, 18}).in("Panel1").withFont(kBold),
    edit("Edit1", "", {8, 28, 320, 21}).in("Panel1"),
    comboBox("ComboBox1", kFreePrompt, {8, 56, 200, 21}, kFreeHostingRows).in("Panel1"),
    button("Button2", "DEL", {212, 56, 48, 21}).in("Panel1"),
    comboBox("ComboBox2", kPaidPrompt, {8, 84, 200, 21}, kPaidHostingRows).in("Panel1"),
    button("Button3", "DEL", {212, 84, 48, 21}).in("Panel1"),
    button("Button1", "OK", {268, 56, 60, 49}).in("Panel1"),

    // The site block, shown once the site exists.
    label("Label2", "Сайт:", {184, 136, 44, 18}).withFont(kBold).hidden(),
    label("Label19", "", {228, 136, 292, 18}).withFont(kBold).hidden(),
    label("Label7", "Статистика:", {184, 162, 200, 18}).withFont(kBold).hidden(),
    label("Label21", "Популярность:", {196, 184, 324, 18}).hidden(),
    label("Label22", "Последнее обновление:", {196, 204, 324, 18}).hidden(),
    label("Label23", "Дизайн:", {196, 224, 324, 18}).hidden(),
    label("Label24", "Места на сайте(всего):", {196, 244, 324, 18}).hidden(),
    label("Label25", "Свободного места на сайте:", {196, 264, 324, 18}).hidden(),
    label("Label3", "Улучшения:", {528, 8, 153, 18}).withFont(kBold).hidden(),
    kImprovementButtons,

    // The visitor counter, shown once it is installed.
    image("Image13", kCounter).hidden(),
    counterLine("Label16", 396),  // visits in total
    counterLine("Label17", 404),  // visits of the last tick
    counterLine("Label18", 412),  // visitors

    pictureButton("Image1", "Label1", "Назад", {8, 368, 169, 65}, pictures::kMainButton),
    timer("Timer1", 5000));

// The site's visitors go on after a pause if they came before it.
constexpr PausedTimer kPausedTimers[] = {resumedIfMarked("Timer1", &GameState::provform27timer1)};

constexpr WindowSpec kWindow{
    .name = "Form27", .caption = "Сайты", .rect = {4, 120, 689, 440}, .background = kSkyBlue,
    .back = "Image1"};

}  // namespace

constinit const ScreenDecl kSiteScreen{&kWindow, kElements, createSiteScreen, kPausedTimers};

}  // namespace zorb::internet
