#include <array>

#include "core/Game.h"
#include "core/Layouts.h"

namespace zorb {

namespace {

struct CheatCode {
    const char* code;
    const char* message;
    void (*apply)(GameState&);
};

// Compared with the whole entry, letter case and spaces included. The status lines show the new values
// only when the timers next rewrite them.
const std::array<CheatCode, 4> kCodes{{
    {"Gold runs deep..", "Доступ получен. На ваш счет переведено 100000$", [](GameState& s) { s.d += 100000; }},
    {"We own the moon", "Доступ получен. Прибыль вашей компании возросла на 10000$",
     [](GameState& s) { s.dopolprib += 10000; }},
    {"Stone 7:Keeper in Vast Plain", "Доступ получен. Ваш опыт повысился на 50000",
     [](GameState& s) { s.o += 50000; }},
    {"---One Harvest by JUNE---",
     "Доступ получен. Ваше настроение поднялось до 100%, на ваш счет переведено 50000$, ваш опыт повысился на "
     "10000, клиентов у вашей компании стало на 1000 больше, а прибыль возросла на 5000",
     [](GameState& s) {
         s.l = 100;
         s.d += 50000;
         s.o += 10000;
         s.dopolklients += 1000;
         s.dopolprib += 5000;
     }},
}};

}  // namespace

void attachCheatCodes(Game& game) {
    Window& w = game.window("Form1");
    Element& entry = w["Edit1"];
    Element& ok = w["Button1"];
    w["Label58"].onClick = [&entry, &ok] {
        entry.show();
        ok.show();
    };
    ok.onClick = [&game, &entry, &ok] {
        for (const CheatCode& code : kCodes) {
            if (entry.text() == code.code) {
                // The gift is there before its message: the timers that fire while the message is open (the
                // lose countdown among them) already see it.
                code.apply(game.state);
                game.message(code.message);
                break;
            }
        }
        entry.setText("");
        entry.hide();
        ok.hide();
    };
}

}  // namespace zorb
