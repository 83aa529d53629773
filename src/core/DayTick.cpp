#include "companies/Companies.h"
#include "core/Calendar.h"
#include "core/Game.h"
#include "core/Layouts.h"
#include "core/MainScreen.h"
#include "core/Text.h"
#include "learning/Learning.h"
#include "projects/Projects.h"
#include "state/Bounded.h"

namespace zorb {

namespace {

// The day tick's steps, in the order they run.
constexpr DayStep kDaySteps[] = {
    dayMoneyStep,                  // the victory, the wage, the companies' result, the counters of the day
    learning::countCourseDays,     // running courses count a day down
    projects::advanceDevelopment,  // a project under way moves on
    dayCalendarStep,               // the weekday, the month end and the year, the day label
};

constexpr const char* kVictory = "Поздравляю, вы победили!!! Игра продолжится, пока вы сами не захотите выйти";

bool victoryReached(const GameState& s) {
    return (s.variantofvictory == 1 && s.pribyl >= 10000) || (s.variantofvictory == 2 && s.o >= s.ytuyg) ||
           (s.variantofvictory == 3 && s.d >= 1000000) || (s.variantofvictory == 4 && s.hosts >= 1000000);
}

// The main screen's timers: the day, the mood, and the countdown to losing at mood 0.
class DayTick {
public:
    explicit DayTick(Game& game)
        : game_(game),
          main_(game.component<MainScreen>()),
          companies_(game.component<companies::Ownership>()),
          weekday_(main_.window()["Label24"]),
          month_(main_.window()["Label26"]),
          year_(main_.window()["Label28"]),
          day_(main_.window()["Label5"]),
          mood_(main_.window()["Label6"]),
          countdown_(main_.window()["Timer4"]) {}

    void attach() {
        Window& w = main_.window();
        w["Timer1"].onTimer = [this] {
            monthEnded_ = false;
            for (DayStep step : kDaySteps) {
                step(game_);
            }
            // The day's figures, once every step has had its say and before the month's autosave keeps them.
            if (!game_.ended()) {
                game_.history.record(game_.state);
            }
            // Once the whole day is done, labels and year included, so what is kept is a game at rest.
            if (monthEnded_ && game_.onMonthEnd && !game_.ended()) {
                game_.onMonthEnd();
            }
        };
        w["Timer2"].onTimer = [this] { moodTick(); };
        w["Timer4"].onTimer = [this] { loseCountdown(); };
    }

    void money() const;
    void calendar() const;

private:
    void endMonth(int month) const;
    void moodTick() const;
    void loseCountdown() const;

    Game& game_;
    MainScreen& main_;
    companies::Ownership& companies_;
    Element& weekday_;    // Label24
    Element& month_;      // Label26
    Element& year_;       // Label28
    Element& day_;        // Label5
    Element& mood_;       // Label6
    Element& countdown_;  // Timer4
    mutable bool monthEnded_ = false;  // the tick under way ended a month
};

void DayTick::money() const {
    GameState& s = game_.state;
    // The flag is set before the message, so ticks that fire while it is open announce nothing more.
    if (s.pobeda == 0 && victoryReached(s)) {
        s.pobeda = 1;
        game_.message(kVictory);
    }

    s.d += s.zarplata - (s.virusKind == 1 ? 1 : 0);
    if (companies_.ownsCompany()) {
        s.allprib += s.pribyl;
    }
    main_.showMoney();
    main_.showExperience();
    ++s.s;
    ++s.poslerefresh;
    s.d += s.pribyl - s.rasxody;
    ++s.day;
    ++s.day5;
}

void DayTick::calendar() const {
    GameState& s = game_.state;
    bool knownWeekday = s.day5 >= 0 && s.day5 < static_cast<int>(calendar::kWeekdays.size());
    weekday_.setText("День недели: " + std::string(knownWeekday ? calendar::kWeekdays[s.day5] : ""));
    if (s.day5 == 6) {
        s.day5 = -1;
    }

    // The walk goes on after a month end, so the new month's name shows in the same tick (but January's
    // only at the next one).
    for (int m = 0; m < 12; ++m) {
        if (s.mesiac == m) {
            month_.setText("Месяц: " + std::string(calendar::kMonths[m].name));
            if (s.day == calendar::kMonths[m].days) {
                endMonth(m);
            }
        }
    }

    s.god1 = str(s.god);
    year_.setText("Год: " + s.god1);
    s.p = str(s.day);
    day_.setText("День: " + s.p);
}

void DayTick::endMonth(int month) const {
    GameState& s = game_.state;
    s.day = 0;
    s.mesiac = month == 11 ? 0 : month + 1;
    if (s.kredit > 0) {
        s.d -= (s.kredit / 100) * 20;
        ++s.pogashkredit;
        if (s.pogashkredit >= 5) {
            s.kredit = 0;
            s.pogashkredit = 0;
        }
    }
    if (s.nalogi == 0) {
        s.d -= (s.allprib / 100) * 13;  // a loss gives a negative tax
    }
    s.allprib = 0;
    s.d -= s.minusmesiac;
    s.d -= s.stoimesiac;
    main_.showMoney();
    if (month == 11) {
        ++s.god;
    }
    monthEnded_ = true;
}

void DayTick::moodTick() const {
    GameState& s = game_.state;
    s.l -= (s.virusKind == 1 || s.virusKind == 3) ? 2 : 1;
    if (s.l > 100) {
        s.l = 100;
    }
    if (s.l < 0) {
        s.l = 0;
    }
    if (s.l == 0) {
        countdown_.enable();
    }
    s.h = str(s.l);
    mood_.setText("Настроение: " + s.h + "%");
}

void DayTick::loseCountdown() const {
    GameState& s = game_.state;
    // The seconds at mood 0 run from 0 to the losing 30th; a saved game may hold any number here.
    s.l1 = bounded(s.l1, 0, 29) + 1;
    if (s.l > 0) {
        s.l1 = 0;
        countdown_.disable();
        s.proi = 0;
    }
    if (s.l1 == 30) {
        s.proi = 1;
        game_.message("Вы проиграли");
        main_.window().close();
        game_.mainWindow().close();
    }
}

}  // namespace

void dayMoneyStep(Game& game) {
    game.component<DayTick>().money();
}

void dayCalendarStep(Game& game) {
    game.component<DayTick>().calendar();
}

void attachDayTick(Game& game) {
    game.component<DayTick>().attach();
}

}  // namespace zorb
