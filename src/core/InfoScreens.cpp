#include "core/InfoScreens.h"

#include <array>

#include "core/Game.h"
#include "core/Layouts.h"
#include "core/MainScreen.h"
#include "core/Pictures.h"

namespace zorb {

namespace {

constexpr std::array<const char*, 6> kVersionNotes{
    "Самая первая версия игры. Нет большинства разделов, черно-бело-серая, глюки...",
    "Эта версия существовала только на компьютере автора, после чего была заменена новой.",
    "Основная версия, которая разошлась шире всех. В ней была одна очень неприятная ошибка: прибыль "
    "компаний постоянно падала.",
    "Исправленная версия игры \"Зорбатик\" v1.3. Меньше глюков, больше удовольствия.",
    "Бета-версия, выложенная для скачивания. Большие ошибки в начислении опыта и в разделе \"Компьютер\".",
    "То, что вы сейчас лицезреете. Судить можете сами: )",
};

// Each help screen has one back button with the main button pictures.
Window& addHelpScreen(Game& game, const WindowSpec& spec, std::span<const ElementSpec> elements,
                      const char* back, const char* backCaption) {
    Window& w = game.screens.addWindow(spec, elements);
    w.addPictureButton(back, backCaption, std::string(pictures::kMainButton),
                       std::string(pictures::kMainButtonHover));
    w.restorePictures();
    return w;
}

}  // namespace

void createThanksScreen(Game& game) {
    Window& w = addHelpScreen(game, thanksWindow(), thanksElements(), "Image1", "Label23");
    w.onButtonClick("Image1", [&game, &w] { returnToMainScreen(game, w); });
}

void createAboutScreen(Game& game) {
    Window& w = addHelpScreen(game, aboutWindow(), aboutElements(), "Image2", "Label16");
    w.onButtonClick("Image2", [&game, &w] {
        showMoney(game);
        showExperience(game);
        w.hide();
        startMainTimers(game);
        game.window("Form1").show();
    });
    w.onHover = [&game] { game.writeHint(""); };
    w["Label1"].onHover = [&game] { game.writeHint(""); };
    w["Image1"].onHover = [&w] { w.restorePictures(); };
}

void createWhatsNewScreen(Game& game) {
    Window& w = addHelpScreen(game, whatsNewWindow(), whatsNewElements(), "Image1", "Label7");
    w.onButtonClick("Image1", [&game, &w] { returnToMainScreen(game, w); });
    for (std::size_t i = 0; i < kVersionNotes.size(); ++i) {
        w["Memo" + std::to_string(i + 1)].setText(kVersionNotes[i]);
    }
}

}  // namespace zorb
