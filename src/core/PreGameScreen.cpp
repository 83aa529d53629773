#include "core/PreGameScreen.h"

#include "core/Game.h"
#include "core/Layouts.h"
#include "core/MainScreen.h"
#include "core/Pictures.h"
#include "engine/Numbers.h"

namespace zorb {

namespace {

constexpr const char* kNoName = "Вы не ввели имя";
constexpr const char* kTargetRange = "Победное количество опыта должно быть не меньше 50000 и не больше 100000";
constexpr const char* kNoTarget = "Вы не ввели победное количество опыта";
constexpr const char* kExitCaption = "Зорбатик v1.3 - Выход";
constexpr const char* kNamePrefix = "Ваше имя(ник): ";

void setAll(Window& w, std::initializer_list<const char*> names, bool visible) {
    for (const char* name : names) {
        w[name].setVisible(visible);
    }
}

void confirmName(Game& game) {
    Window& w = game.window("Form28");
    if (w["Edit1"].text().empty()) {
        game.message(kNoName);
        return;
    }
    w["Image3"].hide();
    game.element("Form1.Label29").setText(kNamePrefix + w["Edit1"].text());
    setAll(w, {"Edit1", "Label1", "Label11"}, false);
}

void chooseVariant(Game& game, int variant) {
    Window& w = game.window("Form28");
    game.state.variantofvictory = variant;
    setAll(w, {"Label2", "Button2", "Button3", "Button4", "Button9", "Label4", "Label3", "Label5", "Label8"},
           false);
    if (variant == 2) {
        // The target entry takes the load button's place, which moves down out of its way.
        w["Image7"].moveTo(304, 112);
        w["Label14"].moveTo(362, 144);
        setAll(w, {"Label6", "Edit2", "Image4", "Label12"}, true);
    } else {
        w["Image1"].show();
    }
}

void confirmTarget(Game& game) {
    Window& w = game.window("Form28");
    const std::string& typed = w["Edit2"].text();
    if (typed.empty()) {
        game.message(kTargetRange);
        return;
    }
    TypedNumber target = readNumber(typed);
    if (!target.ok()) {
        game.message(numberErrorMessage(typed, target.error));
        return;
    }
    game.state.ytuyg = target.value;
    if (target.value < 50000 || target.value > 100000) {
        game.message(kTargetRange);
        return;
    }
    w["Image1"].show();
    setAll(w, {"Image4", "Label6", "Label12", "Edit2"}, false);
}

void startGame(Game& game) {
    Window& w = game.window("Form28");
    if (w["Edit2"].visible() && w["Edit2"].text().empty()) {
        game.message(kNoTarget);
        return;
    }
    if (w["Edit1"].text().empty()) {
        game.message(kNoName);
        return;
    }
    game.element("Form1.Label29").setText(kNamePrefix + w["Edit1"].text());
    game.element("Form1.Label30").setText("Ваш статус: новичок");
    startMainTimers(game);
    arrangeForExit(game);
    w.hide();
    game.window("Form1").show();
}

}  // namespace

void arrangeForExit(Game& game) {
    Window& w = game.window("Form28");
    w.setCaption(kExitCaption);
    setAll(w, {"Label7", "Image5", "Image6", "Label10"}, true);
    setAll(w,
           {"Label1", "Edit1", "Image3", "Label11", "Label2", "Button2", "Button3", "Button4", "Button9",
            "Label4", "Label3", "Label5", "Label8", "Label6", "Edit2", "Image4", "Label12", "Image1", "Label9",
            "Image2", "Image7", "Label14"},
           false);
}

void askToExit(Game& game) {
    Window& w = game.window("Form28");
    w.show();
    game.window("Form1").close();
    w["Label10"].hide();
    setAll(w, {"Image5", "Image6", "Label13", "Label15"}, true);
}

void createPreGameScreen(Game& game) {
    Window& w = game.screens.addWindow(preGameWindow(), preGameElements());
    const std::string large(pictures::kLargeButton), largeHover(pictures::kLargeButtonHover);
    const std::string ok(pictures::kOkButton), okHover(pictures::kOkButtonHover);
    w.addPictureButton("Image1", "Label9", large, largeHover);
    w.addPictureButton("Image2", "Label10", large, largeHover);
    w.addPictureButton("Image5", "Label13", large, largeHover);
    w.addPictureButton("Image6", "Label15", large, largeHover);
    w.addPictureButton("Image7", "Label14", large, largeHover);
    w.addPictureButton("Image3", "Label11", ok, okHover);
    w.addPictureButton("Image4", "Label12", ok, okHover);

    w.onButtonClick("Image3", [&game] { confirmName(game); });
    w.onButtonClick("Image4", [&game] { confirmTarget(game); });
    w.onButtonClick("Image1", [&game] { startGame(game); });
    w.onButtonClick("Image2", [&game] { game.dialogs.openDocument(std::string(pictures::kReadme)); });
    w.onButtonClick("Image5", [&w] { w.close(); });
    w.onButtonClick("Image6", [&game, &w] {
        game.window("Form1").show();
        w.hide();
    });
    const char* variants[] = {"Button2", "Button3", "Button4", "Button9"};
    for (int i = 0; i < 4; ++i) {
        w[variants[i]].onClick = [&game, i] { chooseVariant(game, i + 1); };
    }
    w.onClose = [&game] { game.endProgram(); };

    // Creation step.
    game.random.randomize();
    w.restorePictures();
}

}  // namespace zorb
