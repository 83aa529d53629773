/*
 * Gives the three help windows their behaviour: the way back to the main screen, the hints to
 * clear, and the version notes. Each creation function fetches its window by name and sets
 * handlers on elements named in the layout tables, so the window and its elements must exist
 * before it runs. Two screens share one way back through MainScreen, while "О программе" has a
 * sequence of its own that also rewrites the money and experience lines.
 */
#include "core/InfoScreens.h"

#include <array>
#include <string>

#include "core/Game.h"
#include "core/Layouts.h"
#include "core/MainScreen.h"

namespace zorb {

namespace {

// Entry i goes to memo i + 1, so the order has to follow the version headings in the layout,
// oldest first.
constexpr std::array<const char*, 6> kVersionNotes{
    "Самая первая версия игры. Нет большинства разделов, черно-бело-серая, глюки...",
    "Эта версия существовала только на компьютере автора, после чего была заменена новой.",
    "Основная версия, которая разошлась шире всех. В ней была одна очень неприятная ошибка: прибыль "
    "компаний постоянно падала.",
    "Исправленная версия игры \"Зорбатик\" v1.3. Меньше глюков, больше удовольствия.",
    "Бета-версия, выложенная для скачивания. Большие ошибки в начислении опыта и в разделе \"Компьютер\".",
    "То, что вы сейчас лицезреете. Судить можете сами: )",
};

// A help screen goes back to the main screen and starts its day again.
void backToMainScreen(Game& game, Window& w, Element& back) {
    MainScreen& main = game.component<MainScreen>();
    // The handler holds references to the main screen and the window, so both have to live as long
    // as the button can be clicked.
    back.onClick = [&main, &w] { main.returnFrom(w); };
    w.restorePictures();
}

}  // namespace

void createThanksScreen(Game& game) {
    Window& w = game.window("Form3");
    backToMainScreen(game, w, w["Image1"]);
}

void createAboutScreen(Game& game) {
    Window& w = game.window("Form5");
    MainScreen& main = game.component<MainScreen>();
    w.restorePictures();
    // The status lines are rewritten while the main window is still hidden, so it appears with
    // current figures. The timers are started here because opening this screen from the menu
    // stopped them.
    w["Image2"].onClick = [&main, &w] {
        main.showMoney();
        main.showExperience();
        w.hide();
        main.startTimers();
        main.window().show();
    };
    w.onHover = [&game] { game.writeHint(""); };
    w["Label1"].onHover = [&game] { game.writeHint(""); };
    w["Image1"].onHover = [&w] { w.restorePictures(); };
}

void createWhatsNewScreen(Game& game) {
    Window& w = game.window("Form23");
    backToMainScreen(game, w, w["Image1"]);
    for (std::size_t i = 0; i < kVersionNotes.size(); ++i) {
        // The memos are numbered from 1: entry 0 goes to Memo1 and entry 5 to Memo6.
        w["Memo" + std::to_string(i + 1)].setText(kVersionNotes[i]);
    }
}

}  // namespace zorb
