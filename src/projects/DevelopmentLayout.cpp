#include "core/Pictures.h"
#include "engine/Layout.h"
#include "projects/Projects.h"

namespace zorb::projects {

void createDevelopmentScreen(Game& game);

using namespace layout;

namespace {

// The language lists above, the project lists below them, programs on the left and web work on the right;
// a list row is 13 pixels high.
constexpr int kLeft = 16;
constexpr int kRight = 344;
constexpr int kListWidth = 312;
constexpr int listHeight(int rows) {
    return 13 * rows + 4;
}
// The three lines of the chosen project stand one under another at the bottom left; the progress line
// waits below them, and they make room for it while a project runs.
constexpr int kLineWidth = 296;
constexpr Rect kStart{320, 382, 169, 65};
constexpr Rect kBack{495, 382, 169, 65};
constexpr Font kHeading{.bold = true};
// The project lists' headings are too long for one line each beside each other: they take two lines, the
// web list's breaking before "web-программ:".
constexpr int kProjectHeadingTop = 100;
constexpr int kWebHeadingWidth = 262;
constexpr int kProjectListTop = kProjectHeadingTop + 32;

constexpr auto kElements = elements(
    label("Label1", "Список языков программирования:", {kLeft, 12, kListWidth, 16}).withFont(kHeading),
    listBox("ListBox1", {kLeft, 30, kListWidth, listHeight(4)}),
    label("Label2", "Список языков web-программирования:", {kRight, 12, kListWidth, 16}).withFont(kHeading),
    listBox("ListBox2", {kRight, 30, kListWidth, listHeight(4)}),
    textBlock("Label3", "Список возможных разрабатываемых программ:", {kLeft, kProjectHeadingTop, kListWidth, 30})
        .withFont(kHeading),
    listBox("ListBox3", {kLeft, kProjectListTop, kListWidth, listHeight(13)}),
    textBlock("Label4", "Список возможных разрабатываемых web-программ:",
              {kRight, kProjectHeadingTop, kWebHeadingWidth, 30})
        .withFont(kHeading),
    listBox("ListBox4", {kRight, kProjectListTop, kListWidth, listHeight(13)}),
    label("Label7", "Время разработки:", {kLeft, 392, kLineWidth, 16}),
    label("Label8", "Сложность разработки(требуемый опыт):", {kLeft, 408, kLineWidth, 16}),
    label("Label9", "Дата окончания разработки:", {kLeft, 424, kLineWidth, 16}),
    label("Label10", "Процент готовности разработки:", {kLeft, 432, kLineWidth, 16}).hidden(),
    pictureButton("Image2", "Label6", "Начать разработку", kStart, pictures::kMainButton),
    pictureButton("Image1", "Label5", "Назад", kBack, pictures::kMainButton));

constexpr WindowSpec kWindow{
    .name = "Form15", .caption = "Разработка", .rect = {4, 120, 672, 455}, .background = kSkyBlue,
    .back = "Image1"};

}  // namespace

constinit const ScreenDecl kDevelopmentScreen{&kWindow, kElements, createDevelopmentScreen};

}  // namespace zorb::projects
