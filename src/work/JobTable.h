#pragma once

#include <array>
#include <string_view>

namespace zorb::work {

// Education offers a job may ask for, numbered as the education screen counts them.
namespace offer {
inline constexpr int kMedicine = 1;
inline constexpr int kTechnical = 2;
inline constexpr int kEconomics = 3;
inline constexpr int kArchitecture = 4;
inline constexpr int kLinguistics = 5;
inline constexpr int kLaw = 6;
inline constexpr int kDriving = 7;
}  // namespace offer

// A job of the jobs screen. Its requirements are tested in the order written: the experience, then each
// education (it must be completed), then each skill (its flag must hold 1).
struct Job {
    const char* image;
    const char* label;
    const char* caption;          // the job's name on its button
    const char* wageText;         // shown under the panel while the pointer is over the job
    const char* requirementText;  // shown in the panel's text box
    int threshold;                // the experience needed
    std::array<int, 2> educations;             // offers; 0 ends the list
    std::array<std::string_view, 12> skills;   // skill flags by their variable, "obuzprog[5]"; empty ends the list
    int wage;                     // dollars a day
    int bonus;                    // experience given each time the job is taken
    const char* mainCaption;      // the main screen's job line
};

// In the order of their wages. The 60$ programmer asks for C# (obuzprog[5]), not TurboPascal, whatever
// its text says.
inline constexpr std::array<Job, 18> kJobs{{
    {"Image2", "Label3", "Дворник", "Заработок: 3$ в день", "Опыт: 100", 100, {}, {}, 3, 1,
     "Ваша текущая работа: Дворник, 3$ в день"},
    {"Image3", "Label4", "Сантехник", "Заработок: 4$ в день", "Опыт: 300", 300, {}, {}, 4, 2,
     "Ваша текущая работа: Сантехник, 4$ в день"},
    {"Image4", "Label5", "Маляр", "Заработок: 5$ в день", "Опыт: 500", 500, {}, {}, 5, 3,
     "Ваша текущая работа: Маляр, 5$ в день"},
    {"Image5", "Label6", "Врач", "Заработок: 7$ в день", "Опыт: 750, высшее медицинское образование", 750,
     {offer::kMedicine}, {}, 7, 5, "Ваша текущая работа: Врач, 7$ в день"},
    {"Image6", "Label7", "Учитель", "Заработок: 8$ в день", "Опыт: 1000, высшее лингвистическое образование", 1000,
     {offer::kLinguistics}, {}, 8, 10, "Ваша текущая работа: Учитель, 8$ в день"},
    {"Image17", "Label19", "Таксист", "Заработок: 10$ в день", "Опыт: 1250, умение водить автомобиль", 1250,
     {offer::kDriving}, {}, 10, 15, "Ваша текущая работа: Таксист, 10$ в день"},
    {"Image7", "Label8", "Строитель", "Заработок: 12$ в день", "Опыт: 1500, высшее архитектурное образование", 1500,
     {offer::kArchitecture}, {}, 12, 20, "Ваша текущая работа: Строитель, 12$ в день"},
    {"Image8", "Label10", "Архитектор", "Заработок: 15$ в день", "Опыт: 1750, высшее архитектурное образование",
     1750, {offer::kArchitecture}, {}, 15, 25, "Ваша текущая работа: Архитектор, 15$ в день"},
    {"Image9", "Label11", "Юрист", "Заработок: 20$ в день", "Опыт: 2000, высшее юридическое образование", 2000,
     {offer::kLaw}, {}, 20, 30, "Ваша текущая работа: Юрист, 20$ в день"},
    {"Image10", "Label12", "Офисный работник", "Заработок: 25$ в день",
     "Опыт: 2500, знание MSOffice, высшее экономическое образование", 2500, {offer::kEconomics}, {"obuzofis[2]"},
     25, 35, "Ваша текущая работа: Офисный работник, 25$ в день"},
    {"Image11", "Label13", "Менеджер", "Заработок: 30$ в день",
     "Опыт: 2750, высшее экономическое образование, знание офисного пакета программ", 2750, {offer::kEconomics},
     {"obuzofis[1]", "obuzofis[2]", "obuzofis[3]", "obuzofis[4]", "obuzofis[5]"}, 30, 40,
     "Ваша текущая работа: Менеджер, 30$ в день"},
    {"Image18", "Label20", "Инженер", "Заработок: 35$ в день", "Опыт: 3000, высшее техническое образование", 3000,
     {offer::kTechnical}, {}, 35, 50, "Ваша текущая работа: Инженер, 35$ в день"},
    {"Image12", "Label14", "Программист", "Заработок: 40$ в день",
     "Опыт: 3500, высшее техническое образование, знание Assembler, TurboPascal, QuickBasic, Fortran", 3500,
     {offer::kTechnical}, {"obuzprog[1]", "obuzprog[2]", "obuzprog[3]", "obuzprog[4]"}, 40, 60,
     "Ваша текущая работа: Программист, 40$ в день"},
    {"Image13", "Label15", "Web-мастер", "Заработок: 45$ в день",
     "Опыт: 4000, высшее техническое образование, знание HTML, Java", 4000, {offer::kTechnical},
     {"obuzweb[1]", "obuzweb[5]"}, 45, 70, "Ваша текущая работа: Web-мастер, 45$ в день"},
    {"Image14", "Label16", "Администратор", "Заработок: 50$ в день",
     "Опыт: 4500, высшее техническое образование, знание пакета программ для администрирования, знание "
     "компьютера и периферии",
     4500, {offer::kTechnical},
     {"obuzadmin[1]", "obuzadmin[2]", "obuzadmin[3]", "obuzadmin[4]", "obuzadmin[5]", "obuzobch[5]"}, 50, 80,
     "Ваша текущая работа: Администратор, 50$ в день"},
    {"Image15", "Label17", "Программист", "Заработок: 60$ в день",
     "Опыт: 6000, высшее техническое образование, знание C++, Delphi, Assembler, Fortran, QuickBasic, "
     "TurboPascal, владение офисным пакетом программ",
     6000, {offer::kTechnical},
     {"obuzprog[1]", "obuzprog[2]", "obuzprog[3]", "obuzprog[5]", "obuzprog[6]", "obuzprog[7]", "obuzofis[1]",
      "obuzofis[2]", "obuzofis[3]", "obuzofis[4]", "obuzofis[5]"},
     60, 90, "Ваша текущая работа: Программист, 60$ в день"},
    {"Image16", "Label18", "Web-мастер", "Заработок: 70$ в день",
     "Опыт: 7000, высшее техническое образование, знание HTML, CSS, JavaScript, PHP, Perl, Java, умение работать "
     "с web-движками, знание офисного пакета программ",
     7000, {offer::kTechnical},
     {"obuzweb[1]", "obuzweb[3]", "obuzweb[4]", "obuzweb[5]", "obuzweb[6]", "obuzweb[7]", "obuzofis[1]",
      "obuzofis[2]", "obuzofis[3]", "obuzofis[4]", "obuzofis[5]", "obuzobch[1]"},
     70, 100, "Ваша текущая работа: Web-мастер, 70$ в день"},
    {"Image19", "Label21", "Зам. директора фирмы", "Заработок: 85$ в день",
     "Опыт: 10000, высшее экономическое образование, высшее техническое образование, знание офисного пакета "
     "программ, знание пакета программ для интернета",
     10000, {offer::kTechnical, offer::kEconomics},
     {"obuzofis[1]", "obuzofis[2]", "obuzofis[3]", "obuzofis[4]", "obuzofis[5]", "obuzinet[1]", "obuzinet[2]",
      "obuzinet[3]", "obuzinet[4]", "obuzinet[5]"},
     85, 150, "Ваша текущая работа: Зам. директора фирмы, 85$ в день"},
}};

}  // namespace zorb::work
