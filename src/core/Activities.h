#pragma once

#include <array>

#include "casino/Casino.h"
#include "companies/Companies.h"
#include "core/Subsystem.h"
#include "hacking/Hacking.h"
#include "hardware/Hardware.h"
#include "internet/Internet.h"
#include "learning/Learning.h"
#include "projects/Projects.h"
#include "software/Software.h"
#include "work/Work.h"

namespace zorb {

// An activity button of the main screen: a picture with its caption label, the screen it opens and what it
// does besides.
struct Activity {
    const char* image;
    const char* label;
    const char* caption;
    const ScreenDecl* screen;
    bool enabledAtStart;  // the others wait for a computer, a modem or a company
    OpeningSteps opening{};
};

// In the order of the buttons on the screen.
inline constexpr std::array<Activity, 17> kActivities{{
    {"Image1", "Label31", "Компьютер", &hardware::kShopScreen, true, {.before = hardware::beforeShopOpens}},
    {"Image2", "Label32", "Программы", &software::kInstallScreen, false},
    {"Image3", "Label33", "Интернет", &internet::kInternetScreen, false},
    {"Image4", "Label34", "Обучение", &learning::kTrainingScreen, true},
    {"Image5", "Label35", "Развлечения", &work::kEntertainmentScreen, true},
    {"Image6", "Label36", "Разработка программ", &projects::kDevelopmentScreen, true,
     {.after = projects::afterDevelopmentOpens}},
    {"Image7", "Label37", "Статистика компаний", &companies::kStatisticsScreen, false,
     {.before = companies::beforeStatisticsOpens}},
    {"Image8", "Label38", "Наем рабочих", &companies::kHiringScreen, false},
    {"Image9", "Label39", "Основание компаний", &companies::kFoundingScreen, true},
    {"Image10", "Label40", "Работа", &work::kJobsScreen, true},
    {"Image11", "Label22", "Казино", &casino::kCasinoScreen, true},
    {"Image12", "Label53", "Взлом", &hacking::kTargetsScreen, true},
    {"Image13", "Label54", "Образование", &learning::kEducationScreen, true},
    {"Image14", "Label55", "Сайт", &internet::kSiteScreen, false},
    {"Image15", "Label56", "Улучшения компаний", &companies::kImprovementsScreen, false},
    {"Image16", "Label8", "Разработки компаний", &companies::kProductsScreen, false},
    {"Image17", "Label57", "Уровень персонажа", &work::kLevelScreen, true, {.after = work::afterLevelsOpen}},
}};

}  // namespace zorb
