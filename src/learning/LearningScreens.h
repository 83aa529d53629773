#pragma once

namespace zorb {

class Game;

// Form8: computer skills courses.
void createTrainingScreen(Game& game);
// Form34: higher education and courses.
void createEducationScreen(Game& game);

}  // namespace zorb
