/*
 * Lays out the main window and the hint window as compile-time tables. The status block is a chain
 * of offsets in which each line's top follows from the one before, the activity buttons fill a
 * grid computed from their index, and the information panel lies over part of that grid. The
 * groups are joined into one element list and tied to the window, its creation function and the
 * timers a pause stops. The main screen's code finds the elements by the name strings used here.
 */
#include <array>
#include <iterator>

#include "core/Activities.h"
#include "core/Layouts.h"
#include "core/MainScreen.h"
#include "core/Pictures.h"
#include "engine/Layout.h"

namespace zorb {

using namespace layout;

namespace {

// The activity buttons stand in four columns to the right of the status block.
constexpr Rect slot(int index) {
    // The remainder gives the column and the quotient the row: index 5 is column 1, row 1, at 236
    // + 192 = 428 and 16 + 80 = 96. The fourth column ends at 981, inside the window's width of
    // 1012.
    return {236 + (index % 4) * 192, 16 + (index / 4) * 80, 169, 65};
}
constexpr Font kHeading{.size = 10, .bold = true, .underline = true};

// The status block: one line for each value, two for the status a level gives, the job and the antivirus
// date, one under the other; the links and the virus button below it, above the hidden code entry.
constexpr int kStatusWidth = 214;
// A line is 16 high and a double one 32, so both steps leave 2 units between rows. The chain gives
// 30 for the name, 48 for the status, 82 for the experience and so on to 260 for the antivirus
// date and 296 for the links. Inserting or resizing a row moves everything below it.
constexpr int kLine = 18;
constexpr int kTwoLines = 34;
constexpr int kName = 30;
constexpr int kStatus = kName + kLine;
constexpr int kExperience = kStatus + kTwoLines;
constexpr int kMood = kExperience + kLine;
constexpr int kDay = kMood + kLine;
constexpr int kMoney = kDay + kLine;
constexpr int kJob = kMoney + kLine;
constexpr int kSite = kJob + kTwoLines;
constexpr int kWeekday = kSite + kLine;
constexpr int kMonth = kWeekday + kLine;
constexpr int kYear = kMonth + kLine;
constexpr int kAntivirus = kYear + kLine;
constexpr int kLinks = kAntivirus + kTwoLines + 2;
// With the links at 296 the button runs from 318 to 383, one unit above the code entry at 384.
constexpr Rect kVirusButton{24, kLinks + 22, 169, 65};
constexpr Rect kCodeEntry{8, 384, 177, 21};
constexpr Rect kCodeButton{192, 384, 25, 25};
// The entry has a fixed place while the button moves with the rows, so a status block that grows
// by more than one unit stops the build here.
static_assert(kVirusButton.top + kVirusButton.height <= kCodeEntry.top,
              "the virus button above the code entry");

constexpr Rect statusLine(int top, int height) {
    // The lines end at 8 + 214 = 222, just short of the information panel at 224.
    return {8, top, kStatusWidth, height};
}

// The information panel's lines, top to bottom.
constexpr Rect line(int index) {
    // Measured from the panel's corner: 361 with 8 on either side makes the panel's width of 377.
    // The last line, index 21, ends at 384, above the closing link at 392.
    return {8, 32 + index * 16, 361, 16};
}

// The texts are what stands there until the code writes a line anew; the creation step does so at
// once for money, experience and mood. The three links share one row, placed by their left edges.
constexpr ElementSpec kStatusElements[] = {
    label("Label58", "", {1, 0, 5, 13}),
    label("Label1", "Ваше состояние:", {8, 8, 210, 18}).withFont(kHeading),
    label("Label29", "Ваше имя(ник): ", statusLine(kName, 16))
        .withHint("Показывает ваш ник(виртуальное имя)"),
    textBlock("Label30", "Ваш статус: новичок", statusLine(kStatus, 32)).withHint("Показывает ваш статус"),
    label("Label3", "Опыт: 0", statusLine(kExperience, 16)).withHint("Показывает ваш опыт"),
    label("Label6", "Настроение: 100%", statusLine(kMood, 16))
        .withHint("Показывает ваше настроение.Лучше всего, чтобы оно не падало до нуля"),
    label("Label5", "День: 0", statusLine(kDay, 16)).withHint("Показывает сколько дней прошло с начала игры"),
    label("Label4", "Деньги: 500$", statusLine(kMoney, 16))
        .withHint("Показывает сколько денег на вашем счету"),
    textBlock("Label7", "Ваша текущая работа: Пособие по безработице 1$ в день", statusLine(kJob, 32))
        .withHint("Показывает где вы работаете"),
    textBlock("Label27", "Ваш сайт: нет", statusLine(kSite, 16))
        .withHint("Показывает адрес сайта вашей фирмы в интернете"),
    label("Label24", "День недели: Понедельник", statusLine(kWeekday, 16)),
    label("Label26", "Месяц:", statusLine(kMonth, 16)).withHint("Показывает какой сейчас месяц"),
    label("Label28", "Год:", statusLine(kYear, 16)).withHint("Показывает какой сейчас год"),
    textBlock("Label59", "Последнее обновление антивирусных баз: 01.01.2000", statusLine(kAntivirus, 32)),
    link("Label2", "Хард", {8, kLinks, 40, 16}),
    link("Label60", "Образование", {60, kLinks, 90, 16}),
    link("Label15", "Софт", {162, kLinks, 40, 16}),
};

// The virus button, the code entry, the information panel, the timers and the menu, above the buttons.
constexpr PictureButtonSpec kVirusButtonElements =
    pictureButton("Image18", "Label23", "Уничтожить вирус", kVirusButton, pictures::kMainButton).hidden();

// The panel spans 224 to 601, which covers the first two button columns and stops before the third
// at 620. Its lines start hidden and are shown as a list needs them, while the title and the
// closing link appear with the panel itself. The label numbers skip some values, so code that
// fills the lines needs a list of names and cannot count.
constexpr ElementSpec kUpperElements[] = {

    edit("Edit1", "Здесь можете ввести коды", kCodeEntry).hidden(),
    button("Button1", "OK", kCodeButton).hidden(),

    panel("Panel1", {224, 8, 377, 417}).hidden().withLook({.background = 0xE8F2FC, .frame = true}),
    label("Label9", "", {8, 8, 361, 20}).in("Panel1").withFont(kHeading),
    label("Label10", "", line(0)).in("Panel1").hidden(),
    label("Label11", "", line(1)).in("Panel1").hidden(),
    label("Label12", "", line(2)).in("Panel1").hidden(),
    label("Label13", "", line(3)).in("Panel1").hidden(),
    label("Label14", "", line(4)).in("Panel1").hidden(),
    label("Label16", "", line(5)).in("Panel1").hidden(),
    label("Label17", "", line(6)).in("Panel1").hidden(),
    label("Label18", "", line(7)).in("Panel1").hidden(),
    label("Label19", "", line(8)).in("Panel1").hidden(),
    label("Label20", "", line(9)).in("Panel1").hidden(),
    label("Label25", "", line(10)).in("Panel1").hidden(),
    label("Label41", "", line(11)).in("Panel1").hidden(),
    label("Label42", "", line(12)).in("Panel1").hidden(),
    label("Label43", "", line(13)).in("Panel1").hidden(),
    label("Label44", "", line(14)).in("Panel1").hidden(),
    label("Label45", "", line(15)).in("Panel1").hidden(),
    label("Label46", "", line(16)).in("Panel1").hidden(),
    label("Label47", "", line(17)).in("Panel1").hidden(),
    label("Label48", "", line(18)).in("Panel1").hidden(),
    label("Label49", "", line(19)).in("Panel1").hidden(),
    label("Label50", "", line(20)).in("Panel1").hidden(),
    label("Label51", "", line(21)).in("Panel1").hidden(),
    link("Label52", "Закрыть", {8, 392, 60, 16}).in("Panel1"),

    timer("Timer1", 5000),
    timer("Timer2", 4000),
    timer("Timer4", 1000),

    menuItem("N1", "Файл"),
    menuItem("N2", "Сохранить", "N1"),
    menuItem("N3", "Загрузить", "N1"),
    menuItem("N4", "Выход", "N1"),
    menuItem("N5", "Помощь"),
    menuItem("N6", "Благодарности и заметки", "N5"),
    menuItem("N7", "О программе", "N5"),
    menuItem("N16", "Что нового?", "N5"),
    menuItem("Readme1", "Readme!!!", "N5"),
    menuItem("N8", "Настройки"),
    menuItem("N9", "Включить режим обучения", "N8"),
    menuItem("N10", "Выключить режим обучения", "N8"),
    menuItem("N17", "Пауза"),
    menuItem("N18", "Убрать паузу").disabled(),
};

// Runs at compile time. Button i belongs to activity i, and disabled() returns the changed spec,
// which has to be stored back to take effect.
constexpr auto kActivityButtons = [] {
    auto buttons = pictureButtons(kActivities, slot, pictures::kMainButton);
    for (std::size_t i = 0; i < kActivities.size(); ++i) {
        if (!kActivities[i].enabledAtStart) {
            buttons[i] = buttons[i].disabled();
        }
    }
    return buttons;
}();

// kUpperElements comes after the activity buttons because its panel has to lie over them.
constexpr auto kElements = elements(kStatusElements, kActivityButtons, kVirusButtonElements, kUpperElements);

constexpr WindowSpec kWindow{.name = "Form1",
                             .caption = "Зорбатик v2.0",
                             .rect = {4, 124, 1012, 434},
                             .border = Border::MinimiseOnly,
                             .background = kSkyBlue,
                             .hub = true};

// The hint window along the bottom of the screen, below the game's screens; the window layer keeps it clear
// of a screen that reaches lower.
constexpr ElementSpec kHintElements[] = {
    memo("Memo1", "", {0, 0, 793, 89}).disabled(),
};

// The top at 601 leaves room under the main window, whose bottom edge is at 124 + 434 = 558.
constexpr WindowSpec kHintWindow{
    .name = "Form22", .caption = "Обучение", .rect = {3, 601, 793, 93}, .companion = true};

// The main screen's own timers: the pause stops them and the resume starts them again.
constexpr PausedTimer kPausedTimers[] = {resumed("Timer1"), resumed("Timer2"), resumed("Timer4")};

}  // namespace

// The last member is how the pause learns of this screen's timers: the main screen's code gathers
// such rows from the screen declarations, and a timer without a row is not stopped by it.
constinit const ScreenDecl kMainScreen{&kWindow, kElements, createMainScreen, kPausedTimers};
constinit const ScreenDecl kHintScreen{&kHintWindow, kHintElements, createHintWindow};

}  // namespace zorb
