#pragma once

namespace zorb {

class Game;

// Form24 founding, Form25 hiring, Form26 statistics, Form31 developments, Form35 improvements.
void createFoundingScreen(Game& game);
void createHiringScreen(Game& game);
void createStatisticsScreen(Game& game);
void createCompanyDevelopmentScreen(Game& game);
void createImprovementsScreen(Game& game);

}  // namespace zorb
