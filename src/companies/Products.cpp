#include <array>
#include <string>

#include "companies/Companies.h"
#include "companies/ProductTable.h"
#include "core/Game.h"
#include "core/MainScreen.h"
#include "core/Text.h"
#include "state/Bounded.h"

namespace zorb::companies {

void createProductsScreen(Game& game);

namespace {

// Form31: the companies develop one product at a time. It is paid at the start, runs twenty ticks of the
// screen's timer whether the screen is shown or not, and then pays off or fails by one draw.
class Products {
public:
    explicit Products(Game& game)
        : game_(game),
          main_(game.component<MainScreen>()),
          window_(game.window("Form31")),
          timer_(window_["Timer1"]),
          cost_(window_["Label21"]),
          payout_(window_["Label22"]),
          risk_(window_["Label23"]),
          progress_(window_["Label20"]),
          figures_(window_, {"Label21", "Label22", "Label23"}),
          allFigures_(window_, {"Label20", "Label21", "Label22", "Label23"}) {
        for (const ProductKind& kind : kProductKinds) {
            kindButtons_.add(window_[kind.image]);
            kindButtons_.add(window_[kind.label]);
        }
    }

    void attach() {
        for (std::size_t i = 0; i < kProductKinds.size(); ++i) {
            Element& button = window_[kProductKinds[i].image];
            button.onClick = [this, i] { start(kProductKinds[i]); };
            button.onHover = [this, i] { describe(kProductKinds[i]); };
        }
        window_.onHover = [this] { hideFigures(); };
        timer_.onTimer = [this] { tick(); };
        window_["Image1"].onClick = [this] { main_.returnFrom(window_); };
    }

private:
    void describe(const ProductKind& kind) const {
        cost_.setText("Затраты: " + str(kind.cost) + "$");
        payout_.setText("Предполагаемая прибыль: " + str(kind.payout) + "$");
        risk_.setText("Вероятность неудачи: " + str(kind.failureTenths * 10) + "%");
        figures_.show();
    }

    // While a development runs its figures stay in view.
    void hideFigures() const {
        if (game_.state.israzrab == 1) {
            return;
        }
        for (Element* figure : figures_) {
            figure->setText("");
        }
        figures_.hide();
    }

    // The kind buttons stay locked until the development ends: one at a time. The timer's mark is set at once,
    // so that a pause before the first tick does not lose the development.
    void start(const ProductKind& kind) const {
        GameState& s = game_.state;
        if (s.d < kind.cost) {
            game_.message("Не хватает денег");
            return;
        }
        s.d -= kind.cost;
        s.procentver = kind.failureTenths;
        s.predpribyl = kind.payout;
        s.israzrab = 1;
        describe(kind);
        progress_.setText("Процент готовности разработки: " + str(s.gotovnost) + "%");
        allFigures_.show();
        kindButtons_.disable();
        timer_.enable();
        s.provform31timer1 = 1;
    }

    void tick() const {
        GameState& s = game_.state;
        s.provform31timer1 = 1;
        // A new development goes on from the progress the game holds, which a saved game may have below 0.
        countFromZero(s.gotovnost);
        s.gotovnost += kProgressStep;
        progress_.setText("Процент готовности разработки " + str(s.gotovnost) + "%");
        if (s.gotovnost < kProgressDone) {
            return;
        }
        s.gotovnyi = game_.random.draw(10);
        const bool success = s.gotovnyi >= s.procentver;
        const GameInt payout = s.predpribyl;
        if (success) {
            s.d += payout;
            s.o += kSuccessExperience;
        }
        timer_.disable();
        s.gotovnost = 0;
        s.predpribyl = 0;
        s.procentver = 0;
        s.israzrab = 0;
        s.provform31timer1 = 0;
        allFigures_.hide();
        kindButtons_.enable();
        game_.message(success ? "Ваша разработка принесла вам " + str(payout) + " $"
                              : "К сожалению, ваша разработка оказалась не востребована на рынке. Затраты не окупились");
    }

    Game& game_;
    MainScreen& main_;
    Window& window_;
    Element& timer_;     // Timer1
    Element& cost_;      // Label21
    Element& payout_;    // Label22
    Element& risk_;      // Label23
    Element& progress_;  // Label20
    ElementGroup figures_;     // the cost, payout and risk lines
    ElementGroup allFigures_;  // and the progress line
    ElementGroup kindButtons_;
};

}  // namespace

void createProductsScreen(Game& game) {
    game.component<Products>().attach();
    game.window("Form31").restorePictures();
    game.state.israzrab = 0;
    game.state.gotovnost = 0;
}

}  // namespace zorb::companies
