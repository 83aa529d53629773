/*
 * Describes three help windows as compile-time tables. Small functions turn a row number into a
 * rectangle, the element tables use them to place their lines, and a picture button for going back
 * is joined to each table. A window spec and the creation function are then tied to the elements
 * in one declaration per screen. The creation functions find windows and elements by the name
 * strings written here, so a name changed in a table has to change there too.
 */
#include "core/InfoScreens.h"
#include "core/Layouts.h"
#include "core/Pictures.h"
#include "core/World.h"
#include "engine/Layout.h"

namespace zorb {

using namespace layout;

namespace {

constexpr Font kHeading{.bold = true, .underline = true};

// "Что нового?": six versions, each a heading over a note.
constexpr Rect versionHeading(int index) {
    // Each version takes 63 units of height. A heading is 18 high and ends just where its note
    // begins: for index 1 it runs from 71 to 89, and the note starts at 26 + 63 = 89.
    return {20, 8 + index * 63, 300, 18};
}
constexpr Rect versionNote(int index) {
    // A note ends 4 units above the next heading: note 0 at 67, heading 1 at 71. The last note,
    // index 5, runs from 341 to 382 and so clears the back button at 385.
    return {20, 26 + index * 63, 649, 41};
}
// The right edge, 500 + 169 = 669, lines up with that of the notes, 20 + 649.
constexpr Rect kWhatsNewBack{500, 385, 169, 65};

// The memos are empty here and get their text in the creation step, which builds the names Memo1
// to Memo6 from a counter. The numbers must therefore run without a gap, in the order of the texts
// there.
constexpr ElementSpec kVersionNotes[] = {
    label("Label1", "Зорбатик v1.0:", versionHeading(0)).withFont(kHeading),
    memo("Memo1", "", versionNote(0)),
    label("Label2", "Зорбатик v1.2:", versionHeading(1)).withFont(kHeading),
    memo("Memo2", "", versionNote(1)),
    label("Label3", "Зорбатик v1.3:", versionHeading(2)).withFont(kHeading),
    memo("Memo3", "", versionNote(2)),
    label("Label4", "Зорбатик v1.3.5", versionHeading(3)).withFont(kHeading),
    memo("Memo4", "", versionNote(3)),
    label("Label5", "Зорбатик v2.0b:", versionHeading(4)).withFont(kHeading),
    memo("Memo5", "", versionNote(4)),
    label("Label6", "Зорбатик v2.0:", versionHeading(5)).withFont(kHeading),
    memo("Memo6", "", versionNote(5)),
};

// "Благодарности и заметки": thanks on the left, the author's notes on the right.
constexpr Rect leftLine(int index) {
    // Rows are 19 apart and 18 high. The last one used, index 10, runs from 198 to 216 and ends
    // above the back button at 222.
    return {12, 8 + index * 19, 330, 18};
}
constexpr Rect rightLine(int index) {
    // The right column shares the row heights of the left one, so equal indexes stand level. It
    // starts 10 units after the left column's right edge at 342.
    return {352, 8 + index * 19, 336, 18};
}
// Centred in the window to within a unit: (696 - 169) / 2 is 263.5.
constexpr Rect kThanksBack{264, 222, 169, 65};

// The label numbers run down the left column and on through the right one. Labels 11, 21 and 22
// have no text and hold the last rows of their columns. The numbering ends at 22, which leaves
// Label23 for the caption of the back button.
constexpr ElementSpec kThanksLines[] = {
    label("Label1", "Отдельное спасибо:", leftLine(0)).withFont(kHeading),
    label("Label2", "Анне Вересковой - за первые рисунки кнопок", leftLine(1)),
    label("Label3", "Глебу Тихомирову - за идеи для казино", leftLine(2)),
    label("Label4", "Семёну Лаптеву - за бесконечные проверки", leftLine(3)),
    label("Label5", "Ирине Кольцовой - за исправленные тексты", leftLine(4)),
    label("Label6", "Павлу Ястребову - за советы по экономике", leftLine(5)),
    label("Label7", "Ольге Мирной - за терпение и чай", leftLine(6)),
    label("Label8", "Клубу \"Полуночный байт\" - за поддержку", leftLine(7)),
    label("Label9", "Всем, кто тестировал игру:", leftLine(8)),
    label("Label10", "спасибо, без вас ничего бы не вышло!", leftLine(9)),
    label("Label11", "", leftLine(10)),
    label("Label12", "Заметки автора:", rightLine(0)).withFont(kHeading),
    label("Label13", "Названия программ и сайтов в игре искажены", rightLine(1)),
    label("Label14", "нарочно: просим прощения у их владельцев.", rightLine(2)),
    label("Label15", "Если что-то в игре недоступно, возможно,", rightLine(3)),
    label("Label16", "вы просто ещё не выполнили требования.", rightLine(4)),
    label("Label17", "Новые версии и сообщество создателей игры", rightLine(5)),
    label("Label18", "ищите на сайте, указанном в \"О программе\".", rightLine(6)),
    label("Label19", "И помните: настроение важнее денег,", rightLine(7)),
    label("Label20", "а компьютер без мыши - просто ящик!", rightLine(8)),
    label("Label21", "", rightLine(9)),
    label("Label22", "", rightLine(10)),
};

// "О программе": a picture on the left, the maker's lines on the right.
constexpr Rect aboutLine(int index) {
    // Lines start 19 units to the right of the picture, whose right edge is at 12 + 241 = 253.
    // Index 14, the last used, runs from 320 to 338, above the back button at 372.
    return {272, 12 + index * 22, 412, 18};
}
// The button is centred under the text lines and not in the window: their middle is at 272 + 206 =
// 478, the button's at 478.5.
constexpr Rect kAboutBack{394, 372, 169, 65};

// Image1 is the illustration here, so the back button of this screen has to be Image2, unlike on
// the other two screens.
constexpr ElementSpec kAboutLines[] = {
    image("Image1", {12, 16, 241, 385}).withLook({.proportional = true, .embedded = "about"}),
    label("Label1", "Сделано в Зорбограде, 2026 год. Автор: команда Зорбатика", aboutLine(0)),
    label("Label2", "Создатель игры: студия \"Велмора\"", aboutLine(1)).withFont({.bold = true}),
    label("Label3", "Новые версии игры, дополнения и советы,", aboutLine(2)),
    label("Label4", "а также форум игроков и создателей", aboutLine(3)),
    label("Label5", "вы найдёте на нашем сайте:", aboutLine(4)),
    label("Label6", world::kMakerSite, aboutLine(5)).withFont({.bold = true, .color = 0x000080}),
    label("Label7", "По вопросам сотрудничества и предложений обращайтесь на:", aboutLine(6)),
    label("Label8", "partners@zorbatik.example", aboutLine(7)),
    label("Label9", "Насчет глюков, недоработок, идей по игре обращайтесь на:", aboutLine(8)),
    label("Label10", "bugs@zorbatik.example, ideas@zorbatik.example", aboutLine(9)),
    label("Label11", "Личный ящик создателя игры:", aboutLine(10)),
    label("Label12", "author@zorbatik.example", aboutLine(11)),
    label("Label13", "Другие вопросы:", aboutLine(12)),
    label("Label14", "info@zorbatik.example", aboutLine(13)),
    label("Label15", "Номер в мессенджере: 000-000-000", aboutLine(14)),
};

// Each help screen goes back with one picture button.
constexpr auto kWhatsNewElements =
    elements(kVersionNotes, pictureButton("Image1", "Label7", "Назад", kWhatsNewBack, pictures::kMainButton));
// The names given to the button must be unused in the table it joins, since elements are looked up
// by name within their window.
constexpr auto kThanksElements =
    elements(kThanksLines, pictureButton("Image1", "Label23", "Назад", kThanksBack, pictures::kMainButton));
constexpr auto kAboutElements =
    elements(kAboutLines, pictureButton("Image2", "Label16", "Назад", kAboutBack, pictures::kMainButton));

// The name in `back` has to be that of the picture button joined to the window's elements: Image1
// here and in the thanks, Image2 in the "О программе" window.
constexpr WindowSpec kWhatsNew{.name = "Form23", .caption = "Что нового?", .rect = {4, 119, 688, 456},
                               .background = kSkyBlue, .back = "Image1"};
constexpr WindowSpec kThanks{.name = "Form3", .caption = "Благодарности, приветы, заметки...",
                             .rect = {6, 118, 696, 295}, .background = kSkyBlue, .back = "Image1"};
constexpr WindowSpec kAbout{.name = "Form5", .caption = "О программе", .rect = {4, 117, 695, 448},
                            .background = kSkyBlue, .back = "Image2"};

}  // namespace

// constinit has the compiler reject a declaration that would need code to run at startup, so these
// are complete before any dynamic initialisation that reads them. The specs they point to have
// static storage and last as long as the program.
constinit const ScreenDecl kWhatsNewScreen{&kWhatsNew, kWhatsNewElements, createWhatsNewScreen};
constinit const ScreenDecl kThanksScreen{&kThanks, kThanksElements, createThanksScreen};
constinit const ScreenDecl kAboutScreen{&kAbout, kAboutElements, createAboutScreen};

}  // namespace zorb
