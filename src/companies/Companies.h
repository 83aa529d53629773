#pragma once

#include "core/Subsystem.h"

namespace zorb {
class Element;
class Game;
class MainScreen;
}

// The player's companies: founding, workers, results, products and improvements.
namespace zorb::companies {

extern const ScreenDecl kFoundingScreen;      // Form24
extern const ScreenDecl kHiringScreen;        // Form25
extern const ScreenDecl kStatisticsScreen;    // Form26
extern const ScreenDecl kProductsScreen;      // Form31
extern const ScreenDecl kImprovementsScreen;  // Form35

// The main screen's "Статистика компаний" button: the company list is made anew and the workers counted.
void beforeStatisticsOpens(Game& game);

// At least one company has been founded, by the count of foundings.
inline bool anyFounded(const GameState& s) {
    return s.kolizfirm >= 1;
}

// The main screen's buttons that the first company opens, each picture with its caption: "Сайт" and the four
// company screens. The founding opens them, the pause locks them with every activity button, and the resume
// opens them again as long as there is a company.
class CompanyButtons {
public:
    explicit CompanyButtons(Game& game);
    void open() const;
    // After a game is loaded. The saved game keeps the four company screens' buttons but not "Сайт": it is
    // open when the loaded game has a company, and locked in a game saved in a pause, as the pause locked it,
    // until the resume.
    void restoreSite() const;

private:
    const GameState& state_;
    const MainScreen& main_;
    ElementGroup site_;     // Image14, Label55
    ElementGroup screens_;  // statistics, hiring, improvements, developments
};

// Whether the player owns a company, as the day tick asks it: the main screen's "Статистика компаний" button
// is enabled then (the first founding enables it, the pause disables it, and the save file keeps it).
class Ownership {
public:
    explicit Ownership(Game& game);
    bool ownsCompany() const;

private:
    Element& statistics_;  // Form1.Image7
};

}  // namespace zorb::companies
