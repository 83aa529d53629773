#pragma once

#include <array>

#include "core/Subsystem.h"

namespace zorb {
class Element;
class Game;
}

// Computer skills courses, higher education and other courses.
namespace zorb::learning {

extern const ScreenDecl kTrainingScreen;   // Form8
extern const ScreenDecl kEducationScreen;  // Form34

// The day tick's step: running courses count a day down.
void countCourseDays(Game& game);

// The offers of the education screen as the other rules ask after them. Offers are counted from 1 in screen
// order: six higher educations, five courses and the gym (12), which has no end.
class Educations {
public:
    explicit Educations(Game& game);

    // The player enrolled in the offer: enrolling disables its button on the education screen, which is where
    // the game keeps the fact (the save file stores that button's enabled state).
    bool enrolled(int offer) const;
    // Enrolled, with days still to go.
    bool running(int offer) const;
    // Enrolled, and its days have run out (the gym at once).
    bool completed(int offer) const { return enrolled(offer) && !running(offer); }

    // One day of every running course; a course's monthly fee stops on the day it is complete.
    void countDown() const;

private:
    GameState& state_;
    std::array<Element*, 12> buttons_{};  // Image1 .. Image12
};

}  // namespace zorb::learning
