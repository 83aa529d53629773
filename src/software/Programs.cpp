/*
 * Holds the game's programs as constant tables and tells what they ask for and give.
 * requirementText() and effectText() make the texts for the install screen, while
 * requirementsMet() tests the player's state. Much hangs on position: a program's eleven levels
 * follow the order of `kParts`, and its row plus 1 is the rank by which the state records it. Text
 * and test can differ, since a program may carry separate requirements for show.
 */
#include "software/Programs.h"

#include "core/Text.h"

namespace zorb::software {

namespace {

// A level is matched to its part by position. Windows NT, with 2 in the first and the last two
// places, needs level 2 of motherboard, memory and hard disk and level 1 of the rest.
constexpr std::array<RequiredPart, kRequiredParts> kParts{{
    {"Материнская плата", &GameState::mater1},
    {"процессор", &GameState::proces1},
    {"видеокарта", &GameState::videokarta1},
    {"звуковая карта", &GameState::soundkarta1},
    {"CD-привод", &GameState::cdpriv1},
    {"мышь", &GameState::mouse1},
    {"клавиатура", &GameState::klava1},
    {"системный блок", &GameState::sisblok1},
    {"монитор", &GameState::monitors1},
    {"оперативная память", &GameState::operativ1},
    {"винчестер", &GameState::vinzester1},
}};
// The first line of a requirement text names this many parts.
constexpr std::size_t kFirstLineParts = 8;

// Two programs whose requirement texts promise other than is tested: the player's media player names
// "Windows  Millenium" but needs the next system, and the disc tool asks more than it needs.
constexpr ShownRequirements kMediaPlayerShown{{3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, "Windows  Millenium"};
// Sound card, mouse, keyboard, system unit and monitor are shown at level 2, while the program's
// own row tests them at 1.
constexpr ShownRequirements kAlcoholShown{{3, 2, 2, 2, 3, 2, 2, 2, 2, 2, 2}, ""};

// Other programs ask for a system by its place here, counted from 1, so a row put in the middle
// would shift what they need: 5 is Windows XP.
constexpr Program kSystems[] = {
    {"Windows 95", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 25},
    {"Windows 98", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, 50},
    {"Windows NT", {2, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2}, 0, 100},
    {"Windows Millenium", {2, 2, 1, 2, 1, 1, 1, 1, 1, 2, 2}, 0, 150},
    {"Windows XP", {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, 0, 250},
    {"Linux Mandrake", {3, 2, 2, 2, 2, 2, 2, 2, 2, 3, 2}, 0, 300},
    {"Windows Longhorn", {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, 0, 500},
    {"Linux Red Hat", {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, 0, 750},
};

// Order is rank, not demand: Perl comes before Delphi yet asks for system 8 against 7. Once a
// later language is installed, the earlier ones count as installed too.
constexpr Program kLanguages[] = {
    {"Quick Basic v4.5", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 1, 10},
    {"Fortran", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 1, 15},
    {"Assembler", {2, 2, 1, 1, 1, 1, 1, 1, 1, 2, 1}, 2, 30},
    {"Borland TurboPascal v7.0", {2, 2, 1, 1, 1, 1, 1, 1, 2, 2, 1}, 2, 75},
    {"JavaScript", {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, 3, 50},
    {"C++", {3, 3, 2, 2, 2, 2, 2, 2, 2, 3, 2}, 4, 105},
    {"C#", {3, 3, 2, 2, 2, 3, 3, 2, 2, 3, 3}, 5, 75},
    {"Java", {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, 6, 80},
    {"Perl", {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, 8, 110},
    {"Borland Delphi v7.0", {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, 7, 150},
};

constexpr Program kAntiviruses[] = {
    {"Dr.Web", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 1, 50},
    {"Norton Antivirus", {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, 3, 75},
    {"Antivirus Kaspersky", {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, 5, 100},
};

// An installed program is known by its name at its rank, so after a row is renamed or moved, a
// state that already holds it no longer matches.
constexpr Program kOfficePrograms[] = {
    {"AdobePhotoshop", {2, 2, 2, 1, 1, 1, 1, 1, 1, 2, 2}, 1, 25},
    {"AdobeAcrobat", {2, 2, 1, 1, 2, 1, 1, 1, 1, 2, 2}, 1, 25},
    {"MicrosoftOffice", {2, 2, 2, 1, 1, 1, 2, 2, 2, 2, 2}, 2, 50},
    {"WinAMP", {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, 3, 50},
    {"WindowsMediaPlayer", {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, 5, 50, 100, &kMediaPlayerShown},
    {"DivX", {3, 2, 3, 3, 2, 2, 2, 2, 2, 2, 2}, 6, 100, 25},
    {"Alcohol120%", {3, 2, 2, 1, 3, 1, 1, 1, 1, 2, 2}, 5, 100, 0, &kAlcoholShown},
    {"CreativePlayCenter", {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, 7, 100, 100},
};

constexpr Program kSystemPrograms[] = {
    {"RegistryEditor", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 1, 50},
    {"Norton ScanDisk", {2, 2, 1, 1, 1, 1, 1, 2, 1, 2, 2}, 2, 50},
    {"TwisterXP", {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, 5, 25},
    {"ShowProc", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 3, 50},
    {"DirectX9.0", {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}, 5, 50},
};

constexpr Program kInternetPrograms[] = {
    {"IcqLite", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 1, 50},
    {"IcqProf4.0", {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, 2, 75},
    {"The_Bat!", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 2, 50},
    {"Microsoft Outlook", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 3, 50},
    {"FlashGet", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 4, 25},
    {"AutoGet", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 5, 25},
    {"Advanced Dialer", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 4, 25},
    {"Microsoft .NET", {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, 5, 100},
};

constexpr ProgramList kLists[] = {
    {"ListBox1", Slot::System, &GameState::osListActive, kSystems},
    {"ListBox2", Slot::Language, &GameState::lp, kLanguages},
    {"ListBox3", Slot::Antivirus, &GameState::an, kAntiviruses},
    {"ListBox4", Slot::Office, &GameState::fp, kOfficePrograms},
    {"ListBox5", Slot::Utility, &GameState::sp, kSystemPrograms},
    {"ListBox6", Slot::Internet, &GameState::ie, kInternetPrograms},
};

std::string levelText(const RequiredPart& part, int level) {
    return std::string(part.shown) + " " + str(level) + "-го уровня";
}

}  // namespace

std::span<const RequiredPart, kRequiredParts> requiredParts() {
    return kParts;
}

// The table is static, so the span stays valid and callers may keep and compare addresses of its
// entries.
std::span<const ProgramList> programLists() {
    return kLists;
}

std::string requirementText(const Program& program) {
    const PartLevels& levels = program.shown != nullptr ? program.shown->levels : program.levels;
    std::string text;
    for (std::size_t i = 0; i < kRequiredParts; ++i) {
        text += levelText(kParts[i], levels[i]);
        // The eighth part is followed by a comma and a line break, the last by nothing, so that
        // the full stop or the system can follow.
        text += i + 1 == kFirstLineParts ? ",\n" : (i + 1 < kRequiredParts ? ", " : "");
    }
    if (program.osRank == 0) {
        return text + ".";
    }
    // A system name given for show wins; otherwise rank 5 reads kSystems[4], "Windows XP".
    std::string_view system = program.shown != nullptr && !program.shown->system.empty()
                                  ? program.shown->system
                                  : kSystems[static_cast<std::size_t>(program.osRank - 1)].name;
    return text + ", " + std::string(system);
}

std::string effectText(const ProgramList& list, const Program& program) {
    std::string text = list.slot == Slot::System ? "Новые программы\n" : "";
    if (program.mood > 0) {
        text += "Настроение: +" + str(program.mood) + "\n";
    }
    return text + "Опыт: +" + str(program.experience);
}

// Tests the program's real levels, not those for show. One part below its level is enough to fail,
// while a higher level or a later system will do: osRank 4 is met with opersis1 at 5.
bool requirementsMet(const GameState& s, const Program& program) {
    for (std::size_t i = 0; i < kRequiredParts; ++i) {
        if (s.*kParts[i].level < program.levels[i]) {
            return false;
        }
    }
    return s.opersis1 >= program.osRank;
}

}  // namespace zorb::software
