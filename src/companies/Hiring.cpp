#include <array>

#include "companies/Companies.h"
#include "companies/Statistics.h"
#include "companies/WorkerTable.h"
#include "core/Game.h"
#include "core/MainScreen.h"
#include "core/Text.h"

namespace zorb::companies {

void createHiringScreen(Game& game);

namespace {

// Form25: hiring workers. A hire costs its fee at once and its wage every month; workers are never dismissed.
// The vacancies the statistics screen shows do not limit hiring.
class Hiring {
public:
    explicit Hiring(Game& game)
        : game_(game),
          main_(game.component<MainScreen>()),
          statistics_(game.component<Statistics>()),
          window_(game.window("Form25")),
          fee_(window_["Label21"]),
          wage_(window_["Label22"]) {
        for (std::size_t i = 0; i < kWorkerKinds.size(); ++i) {
            counters_[i] = &window_[kWorkerKinds[i].counter];
        }
    }

    void attach() {
        for (std::size_t i = 0; i < kWorkerKinds.size(); ++i) {
            Element& button = window_[kWorkerKinds[i].image];
            button.onClick = [this, i] { hire(i); };
            button.onHover = [this, i] { describe(kWorkerKinds[i]); };
        }
        window_["Image1"].onClick = [this] { back(); };
    }

    void showCounters() const {
        for (std::size_t i = 0; i < kWorkerKinds.size(); ++i) {
            counters_[i]->setText(kWorkerKinds[i].counterText + str(game_.state.rabozie[static_cast<int>(i) + 1]));
        }
    }

private:
    // The panel keeps the last kind's prices until another kind is pointed at.
    void describe(const WorkerKind& worker) const {
        fee_.setText("Стоимость: " + str(worker.fee) + "$");
        wage_.setText("В месяц: " + str(worker.wage) + "$");
    }

    // The first hire sets the company economy going; the new worker counts in it from the next time the
    // statistics screen is opened.
    void hire(std::size_t index) const {
        GameState& s = game_.state;
        const WorkerKind& worker = kWorkerKinds[index];
        if (s.d < worker.fee) {
            game_.message("Не хватает денег");
            return;
        }
        s.d -= worker.fee;
        s.o += kHireExperience;
        statistics_.startTicking();
        s.stoimesiac += worker.wage;
        ++s.rabozie[static_cast<int>(index) + 1];
        showCounters();
    }

    void back() const {
        main_.backFrom(window_);
    }

    Game& game_;
    MainScreen& main_;
    Statistics& statistics_;
    Window& window_;
    Element& fee_;   // Label21
    Element& wage_;  // Label22
    std::array<Element*, kWorkerKinds.size()> counters_{};  // Label23 .. Label40
};

}  // namespace

void createHiringScreen(Game& game) {
    Hiring& hiring = game.component<Hiring>();
    hiring.attach();
    hiring.showCounters();
    game.window("Form25").restorePictures();
}

}  // namespace zorb::companies
