/*
 * Declares the training window as compile-time data: small functions turn column and row numbers
 * into rectangles, and the screen declaration ties the elements to `createTrainingScreen`. The
 * course rows themselves are filled in by `Training`, which finds the elements by the names given
 * here.
 */
#include "core/Pictures.h"
#include "engine/Layout.h"
#include "learning/Learning.h"

namespace zorb::learning {

void createTrainingScreen(Game& game);

using namespace layout;

namespace {

// Three columns of lists: the seven-course lists on top, the five-course lists below them, the general
// knowledge list under those, with the requirements and cost of the chosen course beside it. A list row
// is 13 pixels high.
constexpr int kColumnWidth = 216;
// The columns start at 8, 240 and 472; the last ends at 688, inside the window's width of 696.
constexpr int column(int index) {
    return 8 + index * (kColumnWidth + 16);
}
// The 4 pixels are added once per list, not per row: 7 rows give 95, 5 give 69.
constexpr int listHeight(int rows) {
    return 13 * rows + 4;
}
constexpr Font kHeading{.bold = true};

constexpr Rect heading(int index, int top) {
    return {column(index), top, kColumnWidth, 16};
}
// `top` is the heading's top, so a heading and its list take the same value; the list starts 2
// pixels below the 16-pixel heading.
constexpr Rect list(int index, int top, int rows) {
    return {column(index), top + 18, kColumnWidth, listHeight(rows)};
}

constexpr int kFirstRow = 8;
// The first lists end at 8 + 18 + 95 = 121, leaving 15 pixels before this row. The tops are fixed
// numbers, so a longer list above needs them moved by hand.
constexpr int kSecondRow = 136;
constexpr int kThirdRow = 238;
constexpr int kButtonRow = 392;
// Spans the second and third columns with the gap between them: 448 pixels, from 240 to 688.
constexpr int kPanelWidth = 2 * kColumnWidth + 16;

// A button centred in its column.
constexpr Rect button(int index) {
    // Integer division makes the margin 47 / 2 = 23, so the buttons in columns 0 and 2 start at 31
    // and 495.
    return {column(index) + (kColumnWidth - 169) / 2, kButtonRow, 169, 65};
}

constexpr auto kElements = elements(
    label("Label1", "Операционные системы", heading(0, kFirstRow)).withFont(kHeading),
    listBox("ListBox1", list(0, kFirstRow, 7)),
    label("Label2", "Программирование:", heading(1, kFirstRow)).withFont(kHeading),
    listBox("ListBox2", list(1, kFirstRow, 7)),
    label("Label3", "Web:", heading(2, kFirstRow)).withFont(kHeading),
    listBox("ListBox3", list(2, kFirstRow, 7)),
    label("Label7", "Офисный пакет программ:", heading(0, kSecondRow)).withFont(kHeading),
    listBox("ListBox5", list(0, kSecondRow, 5)),
    label("Label8", "Администрирование:", heading(1, kSecondRow)).withFont(kHeading),
    listBox("ListBox6", list(1, kSecondRow, 5)),
    label("Label9", "Интернет:", heading(2, kSecondRow)).withFont(kHeading),
    listBox("ListBox7", list(2, kSecondRow, 5)),
    label("Label11", "Общие знания:", heading(0, kThirdRow)).withFont(kHeading),
    listBox("ListBox8", list(0, kThirdRow, 6)),
    panel("Panel1", {column(1), kThirdRow, kPanelWidth, 104}),
    label("Label5", "Требования:", {8, 6, kPanelWidth - 16, 16}).in("Panel1").withFont(kHeading),
    richEdit("RichEdit1", {8, 24, kPanelWidth - 16, 46}).in("Panel1"),
    label("Label6", "Стоимость:", {8, 78, kPanelWidth - 16, 18}).in("Panel1").withFont(kHeading),
    pictureButton("Image1", "Label4", "Назад", button(0), pictures::kMainButton),
    pictureButton("Image2", "Label10", "Обучиться", button(2), pictures::kMainButton));

constexpr WindowSpec kWindow{
    .name = "Form8", .caption = "Обучение", .rect = {4, 120, 696, 505}, .background = kSkyBlue,
    .back = "Image1"};

}  // namespace

constinit const ScreenDecl kTrainingScreen{&kWindow, kElements, createTrainingScreen};

}  // namespace zorb::learning
