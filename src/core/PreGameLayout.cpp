/*
 * Describes the pre-game window as constant data: one table holds three sets of controls that
 * share a 777 by 203 window. The settings are visible at first, while the experience target entry
 * and the exit question start hidden until PreGameScreen shows them. The two are tied together by
 * the element names, which PreGameScreen looks up as strings, so a name changed here must change
 * there too.
 */
#include "core/Layouts.h"
#include "core/Pictures.h"
#include "core/PreGameScreen.h"

#include "engine/Layout.h"

namespace zorb {

using namespace layout;

namespace {

constexpr Rect kNameOk{200, 16, 57, 41};
// Lies inside kLoad, which spans 592 to 769 across and 8 to 89 down, so the load button has to
// move before this one is shown.
constexpr Rect kTargetOk{708, 58, 57, 41};
constexpr Rect kStart{404, 8, 177, 81};
constexpr Rect kLoad{592, 8, 177, 81};
constexpr Rect kReadme{592, 112, 177, 81};
// Covers part of the variant buttons, as kNo covers the left edge of kReadme, so the settings must
// be hidden when the answers are shown.
constexpr Rect kYes{160, 100, 177, 81};
constexpr Rect kNo{440, 100, 177, 81};

constexpr Font kQuestion{.size = 16, .bold = true, .color = 0xC00000};

// A difficulty label belongs to the button at its height, not to a matching number: Label4 at 86
// goes with Button2 at 82.
constexpr auto kElements = elements(
    label("Label1", "Введите ваше имя:", {8, 8, 180, 16}),
    edit("Edit1", "", {8, 28, 185, 21}).withHint("Введите здесь ваше имя"),
    pictureButton("Image3", "Label11", "OK", kNameOk, pictures::kOkButton),
    label("Label2", "Выберите вариант победы:", {8, 62, 250, 16}),
    label("Label4", "Средне->", {8, 86, 90, 16}).withLook({.align = Align::Right}),
    label("Label3", "Легко->", {8, 114, 90, 16}).withLook({.align = Align::Right}),
    label("Label5", "Очень сложно->", {2, 142, 96, 16}).withLook({.align = Align::Right}),
    label("Label8", "Сложно->", {8, 170, 90, 16}).withLook({.align = Align::Right}),
    button("Button2", "При прибыли корпорации 10000$ в день", {104, 82, 289, 25}),
    button("Button3", "При получении определенного количества опыта", {104, 110, 289, 25}),
    button("Button4", "При сумме ваших денег больше 1000000$", {104, 138, 289, 25}),
    button("Button9", "При количестве посетителей на сайте больше 1000000", {104, 166, 289, 25}),
    textBlock("Label6",
              "Введите количество опыта, при котором объявляется победа(не меньше 50000 опыта и не больше 100000)",
              {592, 4, 180, 54})
        .hidden()
        .withFont({.size = 7}),
    edit("Edit2", "", {592, 66, 110, 21}).hidden().withHint("Введите здесь количество опыта"),
    pictureButton("Image4", "Label12", "OK", kTargetOk, pictures::kOkButton).hidden(),
    pictureButton("Image1", "Label9", "Начать игру", kStart, pictures::kLargeButton),
    pictureButton("Image2", "Label10", "README!!!", kReadme, pictures::kLargeButton),
    pictureButton("Image7", "Label14", "", kLoad, pictures::kLargeButton)
        .withCaption(label("Label14", "Загрузка", {650, 40, 62, 18}).withFont({.bold = true})),
    label("Label7", "ВЫ ДЕЙСТВИТЕЛЬНО ХОТИТЕ ВЫЙТИ???", {8, 40, 761, 30})
        .hidden()
        .withFont(kQuestion)
        .withLook({.align = Align::Center}),
    pictureButton("Image5", "Label13", "ДА", kYes, pictures::kLargeButton).hidden(),
    pictureButton("Image6", "Label15", "НЕТ", kNo, pictures::kLargeButton).hidden());

constexpr WindowSpec kWindow{.name = "Form28",
                             .caption = "Зорбатик v2.0(Предигровые настройки)",
                             .rect = {2, 113, 777, 203},
                             .border = Border::Single,
                             .background = kSkyBlue};

}  // namespace

// Constant initialization makes this usable before any dynamic initializer runs.
constinit const ScreenDecl kPreGameScreen{&kWindow, kElements, createPreGameScreen};

}  // namespace zorb
