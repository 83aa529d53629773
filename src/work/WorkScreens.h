#pragma once

namespace zorb {

class Game;

// Form7: jobs.
void createJobsScreen(Game& game);
// Form29: character levels.
void createLevelScreen(Game& game);

}  // namespace zorb
