#include "core/Calendar.h"
#include "core/Game.h"
#include "core/MainScreen.h"
#include "core/Text.h"
#include "learning/EducationOffers.h"

namespace zorb {

namespace {

constexpr const char* kVictory = "Поздравляю, вы победили!!! Игра продолжится, пока вы сами не захотите выйти";

bool victoryReached(const GameState& s) {
    return (s.variantofvictory == 1 && s.pribyl >= 10000) || (s.variantofvictory == 2 && s.o >= s.ytuyg) ||
           (s.variantofvictory == 3 && s.d >= 1000000) || (s.variantofvictory == 4 && s.hosts >= 1000000);
}

// Running courses count a day down; a course's monthly fee stops on the day it is complete.
void countCourses(Game& game) {
    GameState& s = game.state;
    Window& education = game.window("Form34");
    for (int i = 1; i <= kCountedOffers; ++i) {
        if (!education[kEducationOffers[i - 1].image].enabled() && s.koldnei[i] > 0) {
            --s.koldnei[i];
            if (s.koldnei[i] == 0) {
                s.minusmesiac -= kEducationOffers[i - 1].monthlyFee;
            }
        }
    }
}

void advanceDevelopment(Game& game) {
    GameState& s = game.state;
    Window& development = game.window("Form15");
    Element& progress = development["Label10"];
    if (!progress.visible()) {
        return;
    }
    s.procentraz += s.opisraz;
    progress.setText("Процент готовности разработки: " + str(s.procentraz) + " " + "%");
    if (s.procentraz < 100) {
        return;
    }
    for (const char* name : {"Label7", "Label8", "Label9"}) {
        Element& label = development[name];
        label.moveTo(label.rect().left, label.rect().top + 8);
    }
    s.procentraz = 0;
    s.opisraz = 0;
    s.denraz = 0;
    s.onpeut = 1;
    progress.hide();
    for (const char* name : {"ListBox1", "ListBox2", "ListBox3", "ListBox4", "Image2", "Label6"}) {
        development[name].enable();
    }
    game.message("Вы разработали проект. Теперь вы можете продать его в интернете");
}

void endMonth(Game& game, int month) {
    GameState& s = game.state;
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
    showMoney(game);
    if (month == 11) {
        ++s.god;
    }
}

void dayTick(Game& game) {
    GameState& s = game.state;
    Window& w = game.window("Form1");

    // The flag is set before the message, so ticks that fire while it is open announce nothing more.
    if (s.pobeda == 0 && victoryReached(s)) {
        s.pobeda = 1;
        game.message(kVictory);
    }

    s.d += s.zarplata - (s.virusKind == 1 ? 1 : 0);
    if (w["Image7"].enabled()) {
        s.allprib += s.pribyl;
    }
    showMoney(game);
    showExperience(game);
    ++s.s;
    ++s.poslerefresh;
    s.d += s.pribyl - s.rasxody;
    ++s.day;
    ++s.day5;
    countCourses(game);
    advanceDevelopment(game);

    bool knownWeekday = s.day5 >= 0 && s.day5 < static_cast<int>(calendar::kWeekdays.size());
    w["Label24"].setText("День недели: " + std::string(knownWeekday ? calendar::kWeekdays[s.day5] : ""));
    if (s.day5 == 6) {
        s.day5 = -1;
    }

    // The walk goes on after a month end, so the new month's name shows in the same tick (but January's
    // only at the next one).
    for (int m = 0; m < 12; ++m) {
        if (s.mesiac == m) {
            w["Label26"].setText("Месяц: " + std::string(calendar::kMonths[m].name));
            if (s.day == calendar::kMonths[m].days) {
                endMonth(game, m);
            }
        }
    }

    s.god1 = str(s.god);
    w["Label28"].setText("Год: " + s.god1);
    s.p = str(s.day);
    w["Label5"].setText("День: " + s.p);
}

void moodTick(Game& game) {
    GameState& s = game.state;
    s.l -= (s.virusKind == 1 || s.virusKind == 3) ? 2 : 1;
    if (s.l > 100) {
        s.l = 100;
    }
    if (s.l < 0) {
        s.l = 0;
    }
    if (s.l == 0) {
        game.element("Form1.Timer4").enable();
    }
    s.h = str(s.l);
    game.element("Form1.Label6").setText("Настроение: " + s.h + "%");
}

void loseCountdown(Game& game) {
    GameState& s = game.state;
    ++s.l1;
    if (s.l > 0) {
        s.l1 = 0;
        game.element("Form1.Timer4").disable();
        s.proi = 0;
    }
    if (s.l1 == 30) {
        s.proi = 1;
        game.message("Вы проиграли");
        game.window("Form1").close();
        game.window("Form28").close();
    }
}

}  // namespace

void attachDayTick(Game& game) {
    Window& w = game.window("Form1");
    w["Timer1"].onTimer = [&game] { dayTick(game); };
    w["Timer2"].onTimer = [&game] { moodTick(game); };
    w["Timer4"].onTimer = [&game] { loseCountdown(game); };
}

}  // namespace zorb
