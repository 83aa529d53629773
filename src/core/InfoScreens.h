#pragma once

namespace zorb {

class Game;

// The screens of the help menu: "Что нового?" (Form23), the thanks (Form3) and "О программе" (Form5).
void createThanksScreen(Game& game);
void createAboutScreen(Game& game);
void createWhatsNewScreen(Game& game);

}  // namespace zorb
