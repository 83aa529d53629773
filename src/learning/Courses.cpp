/*
 * Holds seven fixed tables of courses a player can take and decides whether the game state allows
 * one. Each course carries its displayed texts, its cost, its experience threshold and at most one
 * extra requirement. courseLists hands out the tables, each paired with an accessor to the skill
 * flags in GameState that belong to it. requirementsMet checks money and experience and leaves the
 * extra requirement to extraMet. Neither check changes the state, so charging the cost and setting
 * the flag are left to the caller.
 */
#include "learning/Courses.h"

#include <array>

namespace zorb::learning {

namespace {

// Used by the courses that ask for nothing beyond money and experience.
constexpr ExtraRequirement kNone{};
// The rank is a minimum, not an exact match: extraMet accepts the named system or any with a
// higher rank.
constexpr ExtraRequirement system(int rank) {
    return {Extra::SystemRank, rank};
}
// Also a minimum, compared with lanprog1. The web courses Java, JavaScript and Perl use it too, so
// one rank opens courses in two lists.
constexpr ExtraRequirement language(int rank) {
    return {Extra::LanguageRank, rank};
}
// The entry is an index into ofprog, not a rank: only that slot counts, and a program in a higher
// slot does not stand in for it.
constexpr ExtraRequirement office(int entry) {
    return {Extra::OfficeProgram, entry};
}
// An index into sisprog, a different array from the office one, so the same number means another
// program here.
constexpr ExtraRequirement utility(int entry) {
    return {Extra::SystemProgram, entry};
}
// An index into inetprog, tested like the other two program kinds.
constexpr ExtraRequirement internet(int entry) {
    return {Extra::InternetProgram, entry};
}

// The requirement texts name the system or language of the rank needed: the system ranks follow the
// installation list (1 Windows 95, 3 Windows NT, 5 Windows XP, 6 Linux Mandrake, 7 Windows Longhorn,
// 8 Linux Red Hat), and so do the language ranks (1 QuickBasic, 2 Fortran, 3 Assembler, 4 TurboPascal,
// 5 JavaScript, 6 C++, 7 C#, 8 Java, 9 Perl, 10 Delphi). Longhorn and Red Hat stand in the opposite order
// in the two lists, which is why the Red Hat course wants a higher rank than the Longhorn one.
constexpr std::array kSystems{
    Course{"MS-DOS", "Опыт: 100", "Стоимость: 15$", 15, 100, kNone,
           "Вы успешно обучились операционной системе MS-DOS"},
    Course{"Windows 95/98", "Опыт: 250, Windows 95", "Стоимость: 40$", 40, 250, system(1),
           "Вы успешно обучились операционной системе Windows 95/98"},
    Course{"Windows Millenium/NT", "Опыт: 500, Windows NT", "Стоимость: 60$", 60, 500, system(3),
           "Вы успешно обучились операционной системе Windows Millenium/NT"},
    Course{"Windows XP", "Опыт: 1000, Windows XP", "Стоимость: 100$", 100, 1000, system(5),
           "Вы успешно обучились операционной системе Windows XP"},
    Course{"Linux Mandrake", "Опыт: 2000, Linux Mandrake", "Стоимость: 250$", 250, 2000, system(6),
           "Вы успешно обучились операционной системе Linux Mandrake"},
    Course{"Linux Red Hat", "Опыт: 4000, Linux Red Hat", "Стоимость: 500$", 500, 4000, system(8),
           "Вы успешно обучились операционной системе Linux Red Hat"},
    Course{"Windows Longhorn", "Опыт: 5000, Windows Longhorn", "Стоимость: 750$", 750, 5000, system(7),
           "Вы успешно обучились операционной системе Windows Longhorn"},
};

// Rows run by rising cost and experience, not by rank. With rank 6 the C++ course passes its extra
// requirement while C#, two rows' worth of money cheaper or not, still fails because it wants 7;
// rank 10 passes every row.
constexpr std::array kLanguages{
    Course{"Fortran", "Опыт: 200, Fortran", "Стоимость: 15$", 15, 200, language(2),
           "Вы успешно обучились языку программирования Fortran"},
    Course{"QuickBasic", "Опыт: 300, QuickBasic", "Стоимость: 40$", 40, 300, language(1),
           "Вы успешно обучились языку программирования QuickBasic"},
    Course{"Assembler", "Опыт: 400, Assembler", "Стоимость: 60$", 60, 400, language(3),
           "Вы успешно обучились языку программирования Assembler"},
    Course{"TurboPascal", "Опыт: 500, TurboPascal", "Стоимость: 100$", 100, 500, language(4),
           "Вы успешно обучились языку программирования TurboPascal"},
    Course{"C#", "Опыт: 1000, C#", "Стоимость: 250$", 250, 1000, language(7),
           "Вы успешно обучились языку программирования C#"},
    Course{"C++", "Опыт: 2000, C++", "Стоимость: 500$", 500, 2000, language(6),
           "Вы успешно обучились языку программирования C++"},
    Course{"Delphi", "Опыт: 3000, Delphi", "Стоимость: 750$", 750, 3000, language(10),
           "Вы успешно обучились языку программирования Delphi"},
};

// The first four need no language. Of the rest, JavaScript costs more than Java but wants a lower
// rank: at rank 5 JavaScript passes and Java, which wants 8, does not.
constexpr std::array kWeb{
    Course{"HTML", "Опыт: 100", "Стоимость: 15$", 15, 100, kNone, "Вы успешно обучились web-технологии HTML"},
    Course{"DHTML", "Опыт: 200", "Стоимость: 30$", 30, 200, kNone, "Вы успешно обучились web-технологии DHTML"},
    Course{"CSS", "Опыт: 300", "Стоимость: 40$", 40, 300, kNone, "Вы успешно обучились web-технологии CSS"},
    Course{"PHP", "Опыт: 600", "Стоимость: 200$", 200, 600, kNone, "Вы успешно обучились web-технологии PHP"},
    Course{"Java", "Опыт: 900, Java", "Стоимость: 400$", 400, 900, language(8),
           "Вы успешно обучились web-технологии Java"},
    Course{"JavaScript", "Опыт: 1500, JavaScript", "Стоимость: 600$", 600, 1500, language(5),
           "Вы успешно обучились web-технологии JavaScript"},
    Course{"Perl", "Опыт: 3000, Perl", "Стоимость: 800$", 800, 3000, language(9),
           "Вы успешно обучились web-технологии Perl"},
};

// The office courses want the program installed under its own entry: entry 1 is AdobePhotoshop, 2
// AdobeAcrobat, 3 MicrosoftOffice, in the order of the installation list, not of this one.
constexpr std::array kOffice{
    Course{"AdobeAcrobat", "Опыт: 500, AdobeAcrobat", "Стоимость: 15$", 15, 500, office(2),
           "Вы успешно обучились программе AdobeAcrobat"},
    Course{"MSOffice", "Опыт: 500, MSOffice", "Стоимость: 100$", 100, 500, office(3),
           "Вы успешно обучились программе MSOffice"},
    Course{"AdobePhotoshop", "Опыт: 1000, AdobePhotoshop", "Стоимость: 200$", 200, 1000, office(1),
           "Вы успешно обучились программе AdobePhotoshop"},
    Course{"3DMax", "Опыт: 1500", "Стоимость: 500$", 500, 1500, kNone, "Вы успешно обучились программе 3DMax"},
    Course{"1C:Бухгалтерия", "Опыт: 3000", "Стоимость: 1000$", 1000, 3000, kNone,
           "Вы успешно обучились программе 1C:Бухгалтерия"},
};

// Entries of the system programs: 1 RegistryEditor, 3 TwisterXP, 4 ShowProc.
constexpr std::array kAdministration{
    Course{"RegistryEditor", "Опыт: 500, RegistryEditor", "Стоимость: 50$", 50, 500, utility(1),
           "Вы успешно обучились программе RegistryEditor"},
    Course{"ShowProc", "Опыт: 500, ShowProc", "Стоимость: 35$", 35, 500, utility(4),
           "Вы успешно обучились программе ShowProc"},
    Course{"TwisterXP", "Опыт: 750, TwisterXP", "Стоимость: 100$", 100, 750, utility(3),
           "Вы успешно обучились программе TwisterXP"},
    Course{"Антивирусный пакет программ", "Опыт: 1500", "Стоимость: 300$", 300, 1500, kNone,
           "Вы успешно обучились антивирусному пакету программ"},
    Course{"Пакет администратора", "Опыт: 3000", "Стоимость: 500$", 500, 3000, kNone,
           "Вы успешно обучились пакету администратора"},
};

// The row "Прогрыммы для общения" is spelt so on the screen; its message spells the word right.
constexpr std::array kInternet{
    Course{"Менеджеры закачек", "Опыт: 500", "Стоимость: 35$", 35, 500, kNone,
           "Вы успешно обучились менеджерам закачек"},
    Course{"Почтовые программы", "Опыт: 500", "Стоимость: 50$", 50, 500, kNone,
           "Вы успешно обучились почтовым программам"},
    Course{"Прогрыммы для общения", "Опыт: 500", "Стоимость: 75$", 75, 500, kNone,
           "Вы успешно обучились программам для общения"},
    Course{"Браузеры", "Опыт: 1500", "Стоимость: 500$", 500, 1500, kNone, "Вы успешно обучились браузерам"},
    Course{"Microsoft .NET", "Опыт: 3000", "Стоимость: 1000$", 1000, 3000, internet(8),
           "Вы успешно обучились технологии Microsoft .NET"},
};

// General knowledge: every course at the same price and experience.
constexpr Course general(std::string_view name, std::string_view success) {
    // The price and the experience each stand twice, as text for the screen and as the number that
    // is tested. Nothing derives one from the other, so both must be changed together, here and in
    // the tables above.
    return {name, "Опыт: 1500", "Стоимость: 500$", 500, 1500, kNone, success};
}

constexpr std::array kGeneral{
    general("Web-движки", "Вы успешно обучились web-движкам"),
    general("Пользование интернетом", "Вы успешно обучились пользованию интернетом"),
    general("Пользование программами", "Вы успешно обучились пользованию программами"),
    general("Администрирование", "Вы успешно обучились администрированию"),
    general("Знание работы периферии", "Вы успешно обучились знанию работы периферии"),
    general("Теория написания программ", "Вы успешно обучились теории написания программ"),
};

// Turns a pointer to a skill array member into a plain function. Every instantiation has the same
// signature, so lists backed by different arrays can share one table.
template <auto Skills>
GameInt& flag(GameState& state, int course) {
    // Returns a reference, so the caller can both read and set the flag. The index is not checked
    // here and must fit the array.
    return (state.*Skills)[course];
}

// Ties each list box to its skill array and its courses; a wrong pairing would still compile and
// mark skills in another subject. The box names skip ListBox4, so the number beside them cannot be
// read off the name: ListBox5 goes with 4. The tables hold from five to seven courses.
constexpr std::array kLists{
    CourseList{"ListBox1", 1, flag<&GameState::obuzoper>, kSystems},
    CourseList{"ListBox2", 2, flag<&GameState::obuzprog>, kLanguages},
    CourseList{"ListBox3", 3, flag<&GameState::obuzweb>, kWeb},
    CourseList{"ListBox5", 4, flag<&GameState::obuzofis>, kOffice},
    CourseList{"ListBox6", 5, flag<&GameState::obuzadmin>, kAdministration},
    CourseList{"ListBox7", 6, flag<&GameState::obuzinet>, kInternet},
    CourseList{"ListBox8", 7, flag<&GameState::obuzobch>, kGeneral},
};

}  // namespace

// The span refers to a constant with static storage, so it stays valid for the whole run and the
// caller owns nothing.
std::span<const CourseList> courseLists() {
    return kLists;
}

// Tests the extra requirement alone, without money or experience. The meaning of the value depends
// on the kind: a minimum for the two ranks, an array index for the three program kinds, and
// ignored for None.
bool extraMet(const GameState& s, const ExtraRequirement& extra) {
    switch (extra.kind) {
    case Extra::None:
        return true;
    // With opersis1 at 6, a course wanting 5 passes and one wanting 7 does not.
    case Extra::SystemRank:
        return s.opersis1 >= extra.value;
    case Extra::LanguageRank:
        return s.lanprog1 >= extra.value;
    // An empty slot means the program is missing. Any text in it is enough; the name itself is not
    // compared.
    case Extra::OfficeProgram:
        return !s.ofprog[extra.value].empty();
    case Extra::SystemProgram:
        return !s.sisprog[extra.value].empty();
    case Extra::InternetProgram:
        return !s.inetprog[extra.value].empty();
    }
    // Reached only by a kind without a case above. A kind added later but not handled here
    // therefore keeps its courses closed.
    return false;
}

// All three conditions must hold, and the single result does not tell which one failed.
bool requirementsMet(const GameState& s, const Course& course) {
    // Both comparisons are strict: for a course with cost 15 and experience 100, exactly 15 or
    // exactly 100 is refused, while 16 and 101 pass. Paying the cost after a positive answer
    // therefore leaves the money above zero.
    return s.d > course.cost && s.o > course.experience && extraMet(s, course.extra);
}

}  // namespace zorb::learning
