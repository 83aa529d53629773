#pragma once

#include <span>
#include <string_view>

#include "state/GameState.h"

// The computer skills courses of the training screen, in seven lists.
namespace zorb::learning {

// What a course needs besides money and experience.
enum class Extra {
    None,
    SystemRank,       // an operating system of at least this rank (`opersis1`)
    LanguageRank,     // a main language of at least this rank (`lanprog1`)
    OfficeProgram,    // this entry of `ofprog` installed
    SystemProgram,    // of `sisprog`
    InternetProgram,  // of `inetprog`
};

struct ExtraRequirement {
    Extra kind = Extra::None;
    int value = 0;  // the rank, or the entry of the installed programs
};

struct Course {
    std::string_view name;         // the list row
    std::string_view requirement;  // the requirement text
    std::string_view costText;     // the cost line
    int cost;                      // the money must exceed it
    int experience;                // the experience must exceed it
    ExtraRequirement extra;
    std::string_view success;      // the message once learned
};

struct CourseList {
    std::string_view listBox;  // the screen's list of these courses
    int code;                  // `proverkanalist` while this list was clicked last
    // Element `course` (from 1) of the list's skill array: 1 once that course is learned.
    GameInt& (*learned)(GameState& state, int course);
    std::span<const Course> courses;
};

// Every course gives the same experience, whatever it costs.
inline constexpr int kCourseExperience = 50;

// The seven lists in the order of their codes, 1 to 7.
std::span<const CourseList> courseLists();

// The installed software meets the course's extra requirement.
bool extraMet(const GameState& s, const ExtraRequirement& extra);
// Money, experience and the extra requirement all suffice; the first two strictly.
bool requirementsMet(const GameState& s, const Course& course);

}  // namespace zorb::learning
