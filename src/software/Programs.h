#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "state/GameState.h"

// The programs of the installation screen, in six lists.
namespace zorb::software {

// The eleven parts whose levels a program needs, in the order of its requirement text.
inline constexpr std::size_t kRequiredParts = 11;
using PartLevels = std::array<int, kRequiredParts>;

struct RequiredPart {
    std::string_view shown;      // as the requirement text names it
    GameInt GameState::*level;   // the level of the part owned
};
std::span<const RequiredPart, kRequiredParts> requiredParts();

// What a requirement text shows where it differs from what is tested.
struct ShownRequirements {
    PartLevels levels;
    std::string_view system;  // the operating system named; empty for the one of the tested rank
};

struct Program {
    std::string_view name;
    PartLevels levels;  // the minimum level of each required part
    int osRank;         // the minimum operating-system rank; 0 for the operating systems themselves
    int experience;
    int mood = 0;       // the mood its effect text promises; installing changes no mood
    const ShownRequirements* shown = nullptr;
};

// Where a list keeps what is installed from it.
enum class Slot {
    System,     // one operating system, with its rank
    Language,   // the main programming language, with its rank
    Antivirus,  // one antivirus, with its rank
    Office,     // each program in its own entry of `ofprog`
    Utility,    // of `sisprog`
    Internet,   // of `inetprog`
};

struct ProgramList {
    std::string_view listBox;  // the screen's list of these programs
    Slot slot;
    GameInt GameState::*active;  // 1 while this list is the one clicked last
    std::span<const Program> programs;
};

// The six lists in screen order.
std::span<const ProgramList> programLists();

// The requirement text: two lines, the levels of the first eight parts, then of the last three and the
// operating system needed.
std::string requirementText(const Program& program);
// The effect text: its lines.
std::string effectText(const ProgramList& list, const Program& program);
// The owned parts and the operating system meet every requirement the program has.
bool requirementsMet(const GameState& s, const Program& program);

}  // namespace zorb::software
