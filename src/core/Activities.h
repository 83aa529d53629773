#pragma once

#include <array>

namespace zorb {

// An activity button of the main screen: a picture with its caption label, and the screen it opens.
struct Activity {
    const char* image;
    const char* label;
    const char* caption;
    const char* screen;
    bool enabledAtStart;  // the others wait for a computer, a modem or a company
};

inline constexpr std::array<Activity, 17> kActivities{{
    {"Image1", "Label31", "Компьютер", "Form2", true},
    {"Image2", "Label32", "Программы", "Form6", false},
    {"Image3", "Label33", "Интернет", "Form10", false},
    {"Image4", "Label34", "Обучение", "Form8", true},
    {"Image5", "Label35", "Развлечения", "Form4", true},
    {"Image6", "Label36", "Разработка программ", "Form15", true},
    {"Image7", "Label37", "Статистика компаний", "Form26", false},
    {"Image8", "Label38", "Наем рабочих", "Form25", false},
    {"Image9", "Label39", "Основание компаний", "Form24", true},
    {"Image10", "Label40", "Работа", "Form7", true},
    {"Image11", "Label22", "Казино", "Form30", true},
    {"Image12", "Label53", "Взлом", "Form19", true},
    {"Image13", "Label54", "Образование", "Form34", true},
    {"Image14", "Label55", "Сайт", "Form27", false},
    {"Image15", "Label56", "Улучшения компаний", "Form35", false},
    {"Image16", "Label8", "Разработки компаний", "Form31", false},
    {"Image17", "Label57", "Уровень персонажа", "Form29", true},
}};

}  // namespace zorb
