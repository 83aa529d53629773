#include "work/Entertainment.h"

#include "core/Game.h"
#include "core/MainScreen.h"
#include "core/Pictures.h"
#include "core/Text.h"
#include "work/EntertainmentTable.h"
#include "work/WorkLayouts.h"

namespace zorb {

namespace {

void enjoy(Game& game, const Leisure& leisure) {
    GameState& s = game.state;
    if (s.d < leisure.price) {
        game.message("Не хватает денег");
        return;
    }
    s.d -= leisure.price;
    s.l += leisure.mood;
    if (s.l >= 100) {
        s.l = 100;
    }
}

void showPrice(Window& w, const Leisure& leisure) {
    w["Label13"].setText("Стоимость: " + str(leisure.price) + "$");
    w["Label14"].setText("Настроение: +" + str(leisure.mood) + "%");
    w["Panel1"].show();
}

void back(Game& game, Window& w) {
    showMood(game);
    showMoney(game);
    showExperience(game);
    returnToMainScreen(game, w);
}

}  // namespace

void createEntertainmentScreen(Game& game) {
    Window& w = game.screens.addWindow(entertainmentWindow(), entertainmentElements());
    const std::string normal(pictures::kMainButton), hover(pictures::kMainButtonHover);
    for (const Leisure& leisure : kLeisure) {
        w.addPictureButton(leisure.image, leisure.label, normal, hover);
        w.onButtonClick(leisure.image, [&game, &leisure] { enjoy(game, leisure); });
        auto price = [&w, &leisure] { showPrice(w, leisure); };
        w[leisure.image].onHover = price;
        w[leisure.label].onHover = price;
    }
    w.addPictureButton("Image2", "Label2", normal, hover);
    w.onButtonClick("Image2", [&game, &w] { back(game, w); });
    w["Image1"].onHover = [&w] { w["Panel1"].hide(); };
    w.onHover = [&w] { w["Panel1"].hide(); };

    // Creation step: the decoration comes from the current folder, the buttons from the program's.
    w["Image1"].loadPicture("pictures/bobslei.gif", PictureBase::CurrentFolder);
    w.restorePictures();
}

}  // namespace zorb
