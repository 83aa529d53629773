#pragma once

#include <array>
#include <string_view>

namespace zorb::companies {

// The workers the player can hire, in the order of their buttons and of their counters in `rabozie`.
struct WorkerKind {
    const char* image;
    const char* label;
    const char* caption;
    int fee;      // paid once, at the hire
    int wage;     // added to the monthly wage bill
    const char* counter;       // the label that shows how many were hired
    const char* counterText;   // the counter's words before the number
};

inline constexpr std::array<WorkerKind, 18> kWorkerKinds{{
    {"Image2", "Label3", "Уборщик/дворник", 30, 50, "Label23", "Уборщиков: "},
    {"Image3", "Label4", "Продавец", 40, 60, "Label24", "Продавцов: "},
    {"Image4", "Label5", "Лесник", 25, 40, "Label25", "Лесников: "},
    {"Image5", "Label6", "Консультант", 75, 50, "Label26", "Консультантов: "},
    {"Image6", "Label7", "Строитель", 60, 40, "Label27", "Строителей: "},
    {"Image7", "Label8", "Слесарь-станочник", 35, 45, "Label28", "Слесарей-станочников: "},
    {"Image8", "Label9", "PR-работник", 80, 40, "Label29", "PR-работников: "},
    {"Image9", "Label10", "Токарь", 50, 30, "Label30", "Токарей: "},
    {"Image10", "Label11", "Тестер", 10, 60, "Label31", "Тестеров: "},
    {"Image11", "Label12", "Повар", 45, 65, "Label32", "Поваров: "},
    {"Image12", "Label13", "Официант", 70, 40, "Label33", "Официантов: "},
    {"Image13", "Label14", "Экономист", 100, 60, "Label34", "Экономистов: "},
    {"Image14", "Label15", "Программист", 125, 75, "Label35", "Программистов: "},
    {"Image15", "Label16", "Web-мастер", 110, 80, "Label36", "Web-мастеров: "},
    {"Image16", "Label17", "Администратор", 135, 95, "Label37", "Администраторов: "},
    {"Image17", "Label18", "Модератор", 20, 75, "Label38", "Модераторов: "},
    {"Image18", "Label19", "Журналист", 100, 100, "Label39", "Журналистов: "},
    {"Image19", "Label20", "Бухгалтер", 90, 60, "Label40", "Бухгалтеров: "},
}};

// Every hire, whatever the kind, teaches the player this much.
inline constexpr int kHireExperience = 5;

// The worker kind with this button caption, or null.
constexpr const WorkerKind* workerByCaption(std::string_view caption) {
    for (const WorkerKind& worker : kWorkerKinds) {
        if (worker.caption == caption) {
            return &worker;
        }
    }
    return nullptr;
}

}  // namespace zorb::companies
