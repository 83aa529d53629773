/*
 * Runs the leisure screen: hovering over a button shows its price and gain in a panel, and
 * clicking it trades one for the other. The handlers come from the same kLeisure table as the
 * buttons, linked by each row's image name. A purchase changes only the game state; the main
 * screen shows the new mood on the way back.
 */
#include "core/Game.h"
#include "core/MainScreen.h"
#include "core/Text.h"
#include "work/EntertainmentTable.h"
#include "work/Work.h"

namespace zorb::work {

void createEntertainmentScreen(Game& game);

namespace {

// Form4: money spent on leisure buys mood.
class Entertainment {
public:
    explicit Entertainment(Game& game)
        : game_(game),
          main_(game.component<MainScreen>()),
          window_(game.window("Form4")),
          price_(window_["Label13"]),
          mood_(window_["Label14"]),
          prices_(window_["Panel1"]) {}

    void attach() {
        for (const Leisure& leisure : kLeisure) {
            Element& button = window_[leisure.image];
            // Capturing the row by reference outlasts the loop, because kLeisure has static
            // storage.
            button.onClick = [this, &leisure] { enjoy(leisure); };
            button.onHover = [this, &leisure] { showPrice(leisure); };
        }
        window_["Image2"].onClick = [this] { back(); };
        window_["Image1"].onHover = [this] { prices_.hide(); };
        window_.onHover = [this] { prices_.hide(); };
    }

private:
    void enjoy(const Leisure& leisure) const {
        GameState& s = game_.state;
        // Checked before anything changes, so a refusal costs nothing; an exact match passes and
        // leaves 0.
        if (s.d < leisure.price) {
            game_.message("Не хватает денег");
            return;
        }
        s.d -= leisure.price;
        s.l += leisure.mood;
        // The gain stops at 100 while the full price is still paid: 95 plus 10 gives 100, not 105.
        if (s.l >= 100) {
            s.l = 100;
        }
    }

    void showPrice(const Leisure& leisure) const {
        price_.setText("Стоимость: " + str(leisure.price) + "$");
        mood_.setText("Настроение: +" + str(leisure.mood) + "%");
        prices_.show();
    }

    void back() const {
        main_.showMood();
        main_.backFrom(window_);
    }

    Game& game_;
    MainScreen& main_;
    Window& window_;
    Element& price_;   // Label13
    Element& mood_;    // Label14
    Element& prices_;  // Panel1
};

}  // namespace

void createEntertainmentScreen(Game& game) {
    game.component<Entertainment>().attach();
    // Creation step: the decoration comes from the current folder, the buttons from the program's.
    Window& w = game.window("Form4");
    w["Image1"].loadPicture("pictures/bobslei.gif", PictureBase::CurrentFolder);
    w.restorePictures();
}

}  // namespace zorb::work
