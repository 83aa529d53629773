/*
 * Lists the founded companies, totals the workers and computes the business's figures from that
 * total on a timer. refresh() stores the total in kolrab, and tick() reads it from there, so the
 * two meet only through the game state. The bonuses bought as improvements arrive the same way, in
 * dopolvakan, effektrab, dopolpopul and dopolklients. attach() has to come before startTicking(),
 * or the timer would have no handler to run.
 */
#include "companies/Statistics.h"

#include <array>
#include <cstdint>
#include <string>

#include "companies/Companies.h"
#include "core/Game.h"
#include "core/MainScreen.h"
#include "core/Text.h"

namespace zorb::companies {

void createStatisticsScreen(Game& game);

namespace {

// A business this large has costs that eat a random part of its profit.
constexpr std::int64_t kLargeBusiness = 1000;
constexpr int kVacanciesPerCompany = 5;
constexpr int kClientsPerVolume = 5;
constexpr int kMostPopular = 100;

}  // namespace

Statistics::Statistics(Game& game)
    : game_(game),
      state_(game.state),
      window_(game.window("Form26")),
      companies_(window_["ListBox1"]),
      timer_(window_["Timer1"]) {
    for (std::size_t i = 0; i < kResultLines.size(); ++i) {
        results_[i] = &window_[kResultLines[i]];
    }
}

void Statistics::attach() {
    timer_.onTimer = [this] { tick(); };
    MainScreen& main = game_.component<MainScreen>();
    window_["Image1"].onClick = [this, &main] {
        main.showMoney();
        main.showExperience();
        main.returnFrom(window_);
    };
}

void Statistics::refresh() const {
    GameState& s = state_;
    companies_.clearItems();
    // Companies are numbered from 1, and the second bound keeps the index inside companys even
    // when kolizfirm is larger.
    for (int i = 1; i <= s.kolizfirm && i <= decltype(s.companys)::kLast; ++i) {
        s.oziststati = i;
        companies_.addItem(s.companys[i]);
    }
    // Summed from zero into a local, so repeated calls never count a worker twice.
    GameInt workers = 0;
    for (GameInt count : s.rabozie) {
        workers += count;
    }
    s.kolrab = workers;
}

void Statistics::startTicking() const {
    timer_.enable();
    state_.provform26timer1 = 1;
}

// Every product is taken on 64 bits and only the stored result stops at the ends of the game's range, so
// no number of companies, workers or bonuses can wrap the profit round.
void Statistics::tick() const {
    GameState& s = state_;
    s.provform26timer1 = 1;
    if (s.kolrab <= 0) {
        return;  // no workers counted yet: nothing to compute, and no division by them
    }
    s.vakansii = s.kolizfirm * kVacanciesPerCompany + s.dopolvakan;
    s.ran1 = game_.random.draw(100);
    s.ran2 = game_.random.draw(100);
    s.obchprib = s.kolizfirm * s.kolrab;
    // The division comes first and drops the remainder: 3 companies with 50 workers give 150, then
    // 1, and an effektrab of 20 makes that 20. Below 100 this part is zero.
    const std::int64_t earned = (s.obchprib / 100) * s.effektrab;
    const std::int64_t bonuses = s.dopolprib + s.dopolprib2;
    if (s.obchprib < kLargeBusiness) {
        s.pribyl = earned + s.ran2 + bonuses;
    } else {
        s.pribyl = earned - s.ran1 + s.ran2 + bonuses;
    }
    s.rasxody = s.pribyl / 2;
    s.klients = s.obchprib * kClientsPerVolume + s.ran1 + s.dopolklients;
    // Clients per worker plus the bonus: 790 clients, 50 workers and a bonus of 10 give 15 + 10 =
    // 25.
    const std::int64_t popularity = s.klients / s.kolrab + s.dopolpopul;
    s.populiarnost = popularity > kMostPopular ? kMostPopular : popularity;
    showResults();
}

// The texts must keep the order of kResultLines, because the loop pairs them with the labels by
// index.
void Statistics::showResults() const {
    const GameState& s = state_;
    const std::array<std::string, kResultLines.size()> texts{
        "Количество компаний: " + str(s.kolizfirm),
        "Прибыль: " + str(s.pribyl),
        "Работники: " + str(s.kolrab) + "/" + str(s.vakansii),
        "Клиенты: " + str(s.klients),
        "Расходы: " + str(s.rasxody),
        "Расходы на зарплату: " + str(s.stoimesiac),
        "Популярность: " + str(s.populiarnost) + "%",
        "Эффективность работников: " + str(s.effektrab) + "%",
    };
    for (std::size_t i = 0; i < texts.size(); ++i) {
        results_[i]->setText(texts[i]);
    }
}

void createStatisticsScreen(Game& game) {
    game.component<Statistics>().attach();
    game.component<Ownership>();
    game.window("Form26").restorePictures();
    // A multiplier in tick(), so it starts at 1: from 0 the workers would earn nothing until an
    // improvement raised it.
    game.state.effektrab = 1;
}

void beforeStatisticsOpens(Game& game) {
    game.component<Statistics>().refresh();
}

Ownership::Ownership(Game& game) : statistics_(game.window("Form1")["Image7"]) {}

// The answer is the enabled state of Form1's Image7 itself, so enabling or disabling that button
// for any other reason changes it too.
bool Ownership::ownsCompany() const {
    return statistics_.enabled();
}

}  // namespace zorb::companies
