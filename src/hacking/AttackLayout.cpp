/*
 * Builds the attack window's contents as compile-time data. The tables of log lines and actions
 * become arrays of element specs, which are joined with the password field, lists and timers into
 * one element list. That list goes with the window's spec and createAttackScreen into the screen
 * declaration.
 */
#include <array>

#include "core/Pictures.h"
#include "engine/Layout.h"
#include "hacking/AttackScreen.h"
#include "hacking/Hacking.h"
#include "hacking/HackingTables.h"

namespace zorb::hacking {

using namespace layout;

namespace {

// The log of the attack, one line under another at the left; all hidden until the script reveals them.
struct LogLine {
    const char* name;
    int top;
    const char* caption;
};

// Tops step by 16 except where a control sits between two lines: Label5 is at 80 because Edit1
// ends at 54 + 21 = 75, Label9 clears ListBox1, which ends at 241, and Label17 clears ListBox2,
// which ends at 470.
constexpr std::array<LogLine, 18> kLog{{
    {"Label1", 8, "Набор номера ..."},
    {"Label2", 24, "Подключено."},
    {"Label3", 40, "Авторизация в системе..."},
    {"Label4", 56, "Введите пароль:"},
    {"Label5", 80, "Авторизация прошла успешно..."},
    {"Label6", 96, "Получен парольный доступ к системе..."},
    {"Label7", 112, "Система ждет ваших дальнейших команд."},
    {"Label8", 128, "Сканирование портов..."},
    {"Label9", 248, "Найден незащищенный порт №. Получение доступа..."},
    {"Label10", 264, "Доступ к порту № получен..."},
    {"Label11", 280, "Включаем защиту от обнаружения..."},
    {"Label12", 296, "Защита включена."},
    {"Label13", 312, "Включаем улучшенную защиту от обнаружения..."},
    {"Label14", 328, "Защита включена."},
    {"Label15", 344, "Для дальнейшего взлома системы нужен универсальный троян."},
    {"Label16", 360, "Разработка трояна программой TrojanMaster..."},
    {"Label17", 472, "Троян разработан, запускаем его в систему..."},
    {"Label18", 488, "Система взломана и готова к вашим командам."},
}};

constexpr auto kLogRows = [] {
    std::array<ElementSpec, kLog.size()> rows{};
    for (std::size_t i = 0; i < kLog.size(); ++i) {
        // A width of 500 from 8 ends at 508, short of the action column at 521.
        rows[i] = label(kLog[i].name, kLog[i].caption, {8, kLog[i].top, 500, 16}).hidden();
    }
    return rows;
}();

// The actions in a column on the right, locked and hidden until an attack shows its level's; "Отключиться"
// stands below them, always there.
constexpr Rect actionSlot(int index) {
    // Slots are 72 apart and 65 high, which leaves a gap of 7. Index 0 starts at 8 and index 5 at
    // 368; index 6, used for the disconnect button, ends at 505, within the window's height of
    // 515.
    return {521, 8 + 72 * index, 169, 65};
}

constexpr auto kActionRows = [] {
    std::array<PictureButtonSpec, kActions.size()> rows{};
    for (std::size_t i = 0; i < kActions.size(); ++i) {
        rows[i] = pictureButton(kActions[i].image, kActions[i].label, kActions[i].caption,
                                actionSlot(static_cast<int>(i)), pictures::kMainButton)
                      .hidden()
                      .disabled();
    }
    return rows;
}();

constexpr auto kElements = elements(
    kLogRows,
    edit("Edit1", "", {120, 54, 121, 21}).hidden().withLook({.password = true}),
    button("Button1", "OK", {248, 54, 33, 21}).hidden(),
    listBox("ListBox1", {8, 144, 145, 97}).hidden(),
    listBox("ListBox2", {8, 376, 385, 94}).hidden(),
    kActionRows,
    pictureButton("Image6", "Label24", "Отключиться", actionSlot(static_cast<int>(kActions.size())),
                  pictures::kMainButton),
    timer("Timer1", 1000), timer("Timer2", 1), timer("Timer3", 1000), timer("Timer4", 1000));

constexpr WindowSpec kWindow{
    .name = "Form21", .caption = "Процесс взлома", .rect = {4, 120, 698, 515}, .background = kSkyBlue};

}  // namespace

// The extern declaration in Hacking.h gives this const external linkage, and constinit makes the
// build fail if it cannot be initialized at compile time.
constinit const ScreenDecl kAttackScreen{&kWindow, kElements, createAttackScreen};

}  // namespace zorb::hacking
