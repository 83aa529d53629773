#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "companies/Companies.h"
#include "companies/CompanyKindTable.h"
#include "companies/WorkerTable.h"
#include "core/Game.h"
#include "core/MainScreen.h"
#include "core/Text.h"
#include "state/Bounded.h"

namespace zorb::companies {

void createFoundingScreen(Game& game);

namespace {

static_assert(kMaxCompanies == decltype(GameState::companys)::kLast);

// Form24: founding a company of one of seventeen kinds. The first founding opens the company screens and the
// site on the main screen; each kind opens the worker kinds it employs on the hiring screen, for good.
class Founding {
public:
    explicit Founding(Game& game)
        : game_(game),
          main_(game.component<MainScreen>()),
          window_(game.window("Form24")),
          cost_(window_["Label22"]),
          experience_(window_["Label23"]),
          companyButtons_(game.component<CompanyButtons>()) {
        const Window& hiring = game.window("Form25");
        for (std::size_t i = 0; i < kCompanyKinds.size(); ++i) {
            const CompanyKind& kind = kCompanyKinds[i];
            if (kind.employsEveryWorker) {
                for (const WorkerKind& worker : kWorkerKinds) {
                    addWorker(i, hiring, worker);
                }
                continue;
            }
            for (std::string_view caption : kind.workers) {
                if (caption.empty()) {
                    break;
                }
                const WorkerKind* worker = workerByCaption(caption);
                if (worker == nullptr) {
                    throw std::logic_error("a company employs an unknown worker " + std::string(caption));
                }
                addWorker(i, hiring, *worker);
            }
        }
    }

    void attach() {
        for (std::size_t i = 0; i < kCompanyKinds.size(); ++i) {
            Element& button = window_[kCompanyKinds[i].image];
            button.onClick = [this, i] { found(i); };
            button.onHover = [this, i] { describe(kCompanyKinds[i]); };
        }
        window_["Image18"].onClick = [this] { back(); };
    }

private:
    void addWorker(std::size_t kind, const Window& hiring, const WorkerKind& worker) {
        workers_[kind].add(hiring[worker.image]);
        workers_[kind].add(hiring[worker.label]);
    }

    // The panel keeps the last kind's texts until another kind is pointed at.
    void describe(const CompanyKind& kind) const {
        cost_.setText("Стоимость: " + str(kind.cost) + "$");
        experience_.setText("Опыт: " + str(kind.experienceNeeded));
    }

    // Any name goes, an empty one (a cancelled name box) too. The list of names is full at fifty companies:
    // a further founding is refused before anything is asked or paid. A count below zero (a saved game may
    // hold one) is a list with no name in it yet: the company founded is the first.
    void found(std::size_t index) const {
        GameState& s = game_.state;
        const CompanyKind& kind = kCompanyKinds[index];
        const std::int64_t founded = bounded(s.kolizfirm, 0, kMaxCompanies);
        if (founded >= kMaxCompanies) {
            game_.message("Вы уже основали " + str(kMaxCompanies) + " компаний: больше основать нельзя");
            return;
        }
        if (s.d < kind.cost || s.o < kind.experienceNeeded) {
            game_.message("Не все требования выполнены");
            return;
        }
        s.nameofcompany = game_.dialogs.input("Введите название фирмы", "Введите название фирмы", "").value_or("");
        s.companys[founded + 1] = s.nameofcompany;
        s.kolizfirm = founded + 1;
        s.d -= kind.cost;
        s.o += kind.experienceGained;
        companyButtons_.open();
        workers_[index].enable();
        ++s.massivvazn[static_cast<std::int64_t>(index) + 1];
        game_.message(kind.messageBefore + s.nameofcompany + kind.messageAfter);
    }

    void back() const {
        main_.backFrom(window_);
    }

    Game& game_;
    MainScreen& main_;
    Window& window_;
    Element& cost_;        // Label22
    Element& experience_;  // Label23
    const CompanyButtons& companyButtons_;  // the main screen's "Сайт" and the four company buttons
    std::array<ElementGroup, kCompanyKinds.size()> workers_;  // the hiring buttons each kind opens
};

}  // namespace

CompanyButtons::CompanyButtons(Game& game)
    : state_(game.state),
      main_(game.component<MainScreen>()),
      site_(main_.window(), {"Image14", "Label55"}),
      screens_(main_.window(),
               {"Image7", "Label37", "Image8", "Label38", "Image15", "Label56", "Image16", "Label8"}) {}

void CompanyButtons::open() const {
    site_.enable();
    screens_.enable();
}

void CompanyButtons::restoreSite() const {
    site_.setEnabled(anyFounded(state_) && !main_.paused());
}

void createFoundingScreen(Game& game) {
    game.component<Founding>().attach();
    game.window("Form24").restorePictures();
}

}  // namespace zorb::companies
