/*
 * Lays out the company statistics window and declares it as a screen. The result labels start as
 * bare captions; the first tick that finds workers counted writes whole lines over them. The
 * timer's resumption depends on provform26timer1, which startTicking() and tick() set to 1.
 */
#include "companies/Companies.h"
#include "core/Pictures.h"
#include "engine/Layout.h"

namespace zorb::companies {

void createStatisticsScreen(Game& game);

using namespace layout;

namespace {

// The company list on the left; the results on the right, one a line, which the economy's tick fills.
constexpr int kResultsLeft = 264;
constexpr int kLineStep = 26;

// Index 7, the last result, stands at 40 + 7 * 26 = 222; the tax note takes index 9, which leaves
// one row empty between them.
constexpr Rect resultLine(int index) {
    return {kResultsLeft, 40 + index * kLineStep, 400, 18};
}

constexpr Font kBold{.bold = true};
constexpr int kNavy = 0x000080;

// Statistics looks up ListBox1, Timer1, Image1 and the labels in kResultLines by name, so those
// names must match. Label11 is not in that list, and no tick rewrites it.
constexpr auto kElements = elements(
    label("Label1", "Компании:", {8, 8, 233, 18}).withFont(kBold),
    listBox("ListBox1", {8, 30, 233, 409})
        .withFont({.bold = true, .color = kNavy})
        .withLook({.background = kSkyBlue}),
    label("Label3", "Общая статистика:", {kResultsLeft, 8, 400, 20}).withFont({.size = 11, .bold = true}),
    label("Label4", "Количество компаний:", resultLine(0)).withFont(kBold),
    label("Label5", "Прибыль:", resultLine(1)).withFont(kBold),
    label("Label6", "Работники:", resultLine(2)).withFont(kBold),
    label("Label7", "Клиенты:", resultLine(3)).withFont(kBold),
    label("Label8", "Расходы:", resultLine(4)).withFont(kBold),
    label("Label9", "Расходы на зарплату:", resultLine(5)).withFont(kBold),
    label("Label10", "Популярность:", resultLine(6)).withFont(kBold),
    label("Label12", "Эффективность работников:", resultLine(7)).withFont(kBold),
    label("Label11", "Налоги на прибыль составляют 13%", resultLine(9)).withFont(kBold),
    pictureButton("Image1", "Label2", "Назад", {511, 375, 169, 65}, pictures::kMainButton),
    timer("Timer1", 5000));

// The company economy goes on after a pause if it ran before it.
constexpr PausedTimer kPausedTimers[] = {resumedIfMarked("Timer1", &GameState::provform26timer1)};

constexpr WindowSpec kWindow{
    .name = "Form26", .caption = "Статистика компаний", .rect = {4, 120, 688, 448}, .background = kSkyBlue};

}  // namespace

constinit const ScreenDecl kStatisticsScreen{&kWindow, kElements, createStatisticsScreen, kPausedTimers};

}  // namespace zorb::companies
