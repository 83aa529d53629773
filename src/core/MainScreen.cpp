#include "core/MainScreen.h"

#include <array>
#include <string>

#include "core/Activities.h"
#include "core/Game.h"
#include "core/Layouts.h"
#include "core/Pictures.h"
#include "core/PreGameScreen.h"
#include "core/Text.h"

namespace zorb {

namespace {

// The lines of the information panel, top to bottom.
constexpr std::array<const char*, 22> kInfoLines{
    "Label10", "Label11", "Label12", "Label13", "Label14", "Label16", "Label17", "Label18",
    "Label19", "Label20", "Label25", "Label41", "Label42", "Label43", "Label44", "Label45",
    "Label46", "Label47", "Label48", "Label49", "Label50", "Label51"};

struct HardwareLine {
    const char* heading;
    std::string GameState::*part;
};

constexpr std::array<HardwareLine, 22> kHardwareLines{{
    {"Материнская плата:  ", &GameState::mater},       {"Процессор:  ", &GameState::proces},
    {"Видеокарта:  ", &GameState::videokarta},          {"Оперативная память:  ", &GameState::operativ},
    {"Звуковая карта:  ", &GameState::soundkarta},      {"Винчестер:  ", &GameState::vinzester},
    {"Звуковые колонки:  ", &GameState::soundkol},      {"Монитор:  ", &GameState::monitors},
    {"Принтер:  ", &GameState::printer},                {"Модем:  ", &GameState::modem},
    {"CD-привод:  ", &GameState::cdpriv},               {"DVD-привод:  ", &GameState::dvdpriv},
    {"Сетевая плата:  ", &GameState::netplata},         {"Сканер:  ", &GameState::skaner},
    {"Клавиатура:  ", &GameState::klava},               {"Мышь:  ", &GameState::mouse},
    {"Web-камера:  ", &GameState::webcam},              {"Flash-носитель:  ", &GameState::flashnos},
    {"Цифровая фотокамера:  ", &GameState::cifrcam},    {"Floppy-дисковод:  ", &GameState::floppydisk},
    {"Микрофон:  ", &GameState::microfon},              {"Системный блок:  ", &GameState::sisblok},
}};

// The education offers as the panel names them; the gym (the last) has no day count.
constexpr std::array<const char*, 12> kEducationNames{
    "Медицинское образование",  "Техническое образование",      "Экономическое образование",
    "Архитектурное образование", "Лингвистическое образование", "Юридическое образование",
    "Курсы вождения",            "Курсы кройки и шитья",        "Музыкальные курсы",
    "Курсы астрономии",          "Курсы подготовки к экзаменам", "Спортивный зал"};

std::string orNone(const std::string& text) {
    return text.empty() ? "нет" : text;
}

void showInfoLines(Window& w, std::size_t count) {
    for (std::size_t i = 0; i < kInfoLines.size(); ++i) {
        w[kInfoLines[i]].setVisible(i < count);
    }
    w["Panel1"].show();
}

void showHardware(Game& game) {
    Window& w = game.window("Form1");
    w["Label9"].setText("Хард:");
    for (std::size_t i = 0; i < kHardwareLines.size(); ++i) {
        w[kInfoLines[i]].setText(kHardwareLines[i].heading + orNone(game.state.*kHardwareLines[i].part));
    }
    showInfoLines(w, kHardwareLines.size());
}

void showSoftware(Game& game) {
    Window& w = game.window("Form1");
    w["Label9"].setText("Софт:");
    w["Label10"].setText("Операционная система:  " + orNone(game.state.opersis));
    w["Label11"].setText("Антивирус:  " + orNone(game.state.antivir));
    w["Label12"].setText("Основной язык программирования:  " + orNone(game.state.lanprog));
    showInfoLines(w, 3);
}

void showEducation(Game& game) {
    Window& w = game.window("Form1");
    Window& education = game.window("Form34");
    w["Label9"].setText("Образование:");
    for (int i = 1; i <= 12; ++i) {
        std::string name = kEducationNames[i - 1];
        std::string text;
        if (education["Image" + std::to_string(i)].enabled()) {
            text = name + ":  нет";
        } else if (i <= 11 && game.state.koldnei[i] > 0) {
            text = name + ":  до получения осталось " + str(game.state.koldnei[i]) + " " + "дней";
        } else {
            text = name + ":  есть";
        }
        w[kInfoLines[i - 1]].setText(text);
    }
    showInfoLines(w, 12);
}

void closeInfo(Game& game) {
    Window& w = game.window("Form1");
    w["Panel1"].hide();
    for (const char* line : kInfoLines) {
        w[line].hide();
    }
}

void removeVirus(Game& game) {
    if (game.state.poslerefresh <= 10) {
        game.message("Вы удачно дезактивировали и удалили вирус с компьютера. Его вредоносное действие прекращено");
        game.state.virusKind = 0;
    } else {
        game.message("У вас устаревшие антивирусные базы, вы не можете уничтожить вирус");
    }
}

// Extra steps of single activity buttons, before and after the screen is shown.
void beforeOpening(Game& game, const Activity& activity) {
    std::string image = activity.image;
    if (image == "Image1") {
        game.element("Form2.Label43").setText("Деньги: " + str(game.state.d));
    } else if (image == "Image7") {
        Element& list = game.element("Form26.ListBox1");
        list.clearItems();
        for (int i = 1; i <= game.state.kolizfirm && i <= decltype(game.state.companys)::kLast; ++i) {
            game.state.oziststati = i;
            list.addItem(game.state.companys[i]);
        }
        GameInt workers = 0;
        for (GameInt count : game.state.rabozie) {
            workers += count;
        }
        game.state.kolrab = workers;
    }
}

void afterOpening(Game& game, const Activity& activity) {
    std::string image = activity.image;
    if (image == "Image6" && game.state.dengiproekt != 0) {
        game.element("Form15.ListBox1").disable();
        game.element("Form15.ListBox2").disable();
    } else if (image == "Image17") {
        game.element("Form29.Timer4").enable();
    }
}

void openActivity(Game& game, const Activity& activity) {
    Window& target = game.window(activity.screen);
    if (!target.spec().ready) {
        return;  // this screen is not open to the player yet
    }
    stopMainTimers(game);
    game.window("Form1").hide();
    beforeOpening(game, activity);
    target.show();
    afterOpening(game, activity);
}

// The timers that the pause stops, and the flags that tell the resume which of them ran.
void pause(Game& game) {
    Window& w = game.window("Form1");
    w["N17"].disable();
    w["N18"].enable();
    for (const char* timer : {"Form1.Timer1", "Form1.Timer2", "Form1.Timer4", "Form10.Timer1", "Form10.Timer2",
                              "Form26.Timer1", "Form27.Timer1", "Form29.Timer1", "Form29.Timer4",
                              "Form31.Timer1"}) {
        game.element(timer).disable();
    }
    for (const Activity& activity : kActivities) {
        w[activity.image].disable();
        w[activity.label].disable();
    }
    for (const char* name : {"Label2", "Label15", "Image18", "Label23"}) {
        w[name].disable();
    }
}

void resume(Game& game) {
    Window& w = game.window("Form1");
    GameState& s = game.state;
    w["N17"].enable();
    w["N18"].disable();
    for (const char* timer : {"Timer1", "Timer2", "Timer4"}) {
        w[timer].enable();
    }
    if (s.provform10timer1 == 1) {
        game.element("Form10.Timer1").enable();
    }
    if (s.provform10timer2 == 1) {
        game.element("Form10.Timer2").enable();
    }
    if (s.provform26timer1 == 1) {
        game.element("Form26.Timer1").enable();
    }
    if (s.provform27timer1 == 1) {
        game.element("Form27.Timer1").enable();
    }
    game.element("Form29.Timer1").enable();
    if (s.provform31timer1 == 1) {
        game.element("Form31.Timer1").enable();
    }
    if (s.kolizfirm >= 1) {
        for (const char* name : {"Image14", "Label55", "Image7", "Label37"}) {
            w[name].enable();
        }
        for (const char* name : {"Image16", "Label8", "Image15", "Label56", "Label38", "Image8"}) {
            w[name].disable();
        }
    }
    bool computer = true;
    for (const std::string* part : {&s.proces, &s.mater, &s.vinzester, &s.videokarta, &s.operativ, &s.monitors,
                                    &s.cdpriv, &s.mouse, &s.klava}) {
        computer = computer && !part->empty();
    }
    if (computer) {
        w["Image2"].enable();
        w["Label32"].enable();
        if (!s.modem.empty()) {
            w["Image3"].enable();
            w["Label33"].enable();
        }
    }
    for (const char* name : {"Image17", "Image1", "Image4", "Image5", "Image6", "Image9", "Image10", "Image11",
                             "Image12", "Image13", "Label57", "Label31", "Label34", "Label35", "Label36",
                             "Label39", "Label40", "Label22", "Label53", "Label54", "Label2", "Label15",
                             "Label23", "Image18"}) {
        w[name].enable();
    }
}

void openFromMenu(Game& game, const char* screen, bool stopsTime) {
    if (stopsTime) {
        stopMainTimers(game);
    }
    game.window("Form1").hide();
    game.window(screen).show();
}

}  // namespace

void startMainTimers(Game& game) {
    Window& w = game.window("Form1");
    w["Timer1"].enable();
    w["Timer2"].enable();
}

void stopMainTimers(Game& game) {
    Window& w = game.window("Form1");
    w["Timer1"].disable();
    w["Timer2"].disable();
}

void showMoney(Game& game) {
    game.element("Form1.Label4").setText("Деньги: " + str(game.state.d) + "$");
}

void showExperience(Game& game) {
    game.element("Form1.Label3").setText("Опыт: " + str(game.state.o));
}

void showMood(Game& game) {
    game.element("Form1.Label6").setText("Настроение: " + str(game.state.l) + "%");
}

void returnToMainScreen(Game& game, Window& from) {
    startMainTimers(game);
    game.window("Form1").show();
    from.hide();
}

void createMainScreen(Game& game) {
    Window& w = game.screens.addWindow(mainWindow(), mainElements());
    const std::string normal(pictures::kMainButton), hover(pictures::kMainButtonHover);
    for (const Activity& activity : kActivities) {
        w.addPictureButton(activity.image, activity.label, normal, hover);
        w.onButtonClick(activity.image, [&game, &activity] { openActivity(game, activity); });
    }
    w.addPictureButton("Image18", "Label23", normal, hover);
    w.onButtonClick("Image18", [&game] { removeVirus(game); });

    w["Label2"].onClick = [&game] { showHardware(game); };
    w["Label15"].onClick = [&game] { showSoftware(game); };
    w["Label60"].onClick = [&game] { showEducation(game); };
    w["Label52"].onClick = [&game] { closeInfo(game); };

    w["N4"].onClick = [&game] { askToExit(game); };
    w["N6"].onClick = [&game] { openFromMenu(game, "Form3", true); };
    w["N7"].onClick = [&game] { openFromMenu(game, "Form5", true); };
    w["N16"].onClick = [&game] { openFromMenu(game, "Form23", false); };
    w["Readme1"].onClick = [&game] { game.dialogs.openDocument(std::string(pictures::kReadme)); };
    w["N9"].onClick = [&game] { game.window("Form22").show(); };
    w["N10"].onClick = [&game] { game.window("Form22").hide(); };
    w["N17"].onClick = [&game] { pause(game); };
    w["N18"].onClick = [&game] { resume(game); };

    // Debts are forgiven the moment the pointer crosses the bare window; the label shows them until the
    // next day tick.
    w.onHover = [&game] {
        if (game.state.d <= 0) {
            game.state.d = 0;
        }
        game.writeHint("");
    };
    w.onClose = [&game] { game.window("Form28").show(); };

    attachDayTick(game);
    attachCheatCodes(game);

    // Creation step: the new game.
    w.restorePictures();
    GameState& s = game.state;
    s.minusmesiac = 0;
    s.stoimesiac = 0;
    s.mesiac = 0;
    s.lanrus = 1;
    s.l = 100;
    s.d = 500;
    s.o = 0;
    s.god = 2000;
    s.zarplata = 1;
    s.y = str(s.d);
    showMoney(game);
    s.u = str(s.o);
    showExperience(game);
    s.h = str(s.l);
    showMood(game);
}

void createHintWindow(Game& game) {
    Window& w = game.screens.addWindow(hintWindow(), hintElements());
    Element& text = w["Memo1"];
    game.screens.setHintTarget(&text);
    text.onHover = [&game] { game.writeHint(""); };
    w.onHover = [&game] { game.writeHint(""); };
    text.setText("");
}

}  // namespace zorb
