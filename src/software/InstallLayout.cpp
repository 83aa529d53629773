#include "core/Pictures.h"
#include "engine/Layout.h"
#include "software/Software.h"

namespace zorb::software {

void createInstallScreen(Game& game);

using namespace layout;

namespace {

// Two columns of three lists; a list row is 13 pixels high, and "Установить" stands beside the chosen row.
constexpr int kLeft = 8;
constexpr int kRight = 420;
constexpr int kListWidth = 156;
constexpr int listHeight(int rows) {
    return 13 * rows + 4;
}
// A heading may reach beyond its list into the gap beside it, where "Установить" never stands at its height.
constexpr int kHeadingWidth = 200;
// The back button is narrower than usual, to leave the requirement text room below the lists.
constexpr Rect kBack{584, 372, 125, 65};
constexpr Font kHeading{.bold = true};

constexpr auto kElements = elements(
    label("Label1", "Оперативные системы:", {kLeft, 4, kListWidth, 16}).withFont(kHeading),
    listBox("ListBox1", {kLeft, 20, kListWidth, listHeight(8)}),
    label("Label2", "Языки программирования:", {kLeft, 132, kHeadingWidth, 16}).withFont(kHeading),
    listBox("ListBox2", {kLeft, 148, kListWidth, listHeight(10)}),
    label("Label3", "Антивирусы:", {kLeft, 286, kListWidth, 16}).withFont(kHeading),
    listBox("ListBox3", {kLeft, 302, kListWidth, listHeight(3)}),
    label("Label4", "Офисные программы:", {kRight, 4, kListWidth, 16}).withFont(kHeading),
    listBox("ListBox4", {kRight, 20, kListWidth, listHeight(8)}),
    label("Label5", "Системные:", {kRight, 132, kListWidth, 16}).withFont(kHeading),
    listBox("ListBox5", {kRight, 148, kListWidth, listHeight(5)}),
    label("Label6", "Интернет:", {kRight, 221, kListWidth, 16}).withFont(kHeading),
    listBox("ListBox6", {kRight, 237, kListWidth, listHeight(8)}),
    label("Label7", "Требуется:", {kLeft, 350, 430, 16}).withFont(kHeading),
    richEdit("RichEdit1", {kLeft, 366, 430, 76}),
    label("Label9", "Действие:", {446, 350, 130, 16}).withFont(kHeading),
    richEdit("RichEdit2", {446, 366, 130, 76}),
    panel("Panel1", {kLeft + kListWidth, 20, 137, 17}, "Установить")
        .hidden()
        .withLook({.frame = true})
        .withFont({.bold = true, .color = 0x008000}),
    pictureButton("Image1", "Label8", "Назад", kBack, pictures::kMainButton));

constexpr WindowSpec kWindow{
    .name = "Form6", .caption = "Установка программ", .rect = {4, 120, 717, 449}, .background = kSkyBlue,
    .back = "Image1"};

}  // namespace

constinit const ScreenDecl kInstallScreen{&kWindow, kElements, createInstallScreen};

}  // namespace zorb::software
