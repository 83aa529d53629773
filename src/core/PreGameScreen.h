#pragma once

#include "core/Subsystem.h"
#include "engine/Screen.h"

namespace zorb {

class Game;
class MainScreen;

// Form28: the program's main window. It takes the player's name and victory variant before play, and later
// asks whether to exit.
extern const ScreenDecl kPreGameScreen;

class PreGameScreen {
public:
    explicit PreGameScreen(Game& game);

    // The main screen's "Выход": turns the hidden settings window into the exit question.
    void askToExit() const;
    // Rearranges the window into the exit question's layout, as starting a game does.
    void arrangeForExit() const;

    // The player's actions on the window.
    void confirmName() const;
    // False when the typed target was refused: the entry stays open.
    bool confirmTarget() const;
    void chooseVariant(int variant) const;
    void startGame() const;

private:
    Game& game_;
    MainScreen& main_;
    Window& window_;
    Element& name_;        // Edit1
    Element& target_;      // Edit2
    Element& nameOk_;      // Image3
    Element& start_;       // Image1
    Element& load_;        // Image7, with its caption Label14
    Element& loadCaption_;
    Element& mainName_;    // Form1.Label29
    Element& mainStatus_;  // Form1.Label30
    ElementGroup nameEntry_;      // hidden once the name is confirmed
    ElementGroup variantChoice_;  // the variant buttons with their labels
    ElementGroup targetEntry_;    // the experience target entry
    ElementGroup exitQuestion_;   // shown by the exit layout
    ElementGroup settings_;       // hidden by the exit layout
    ElementGroup exitAnswers_;    // "ДА" and "НЕТ" with their captions
    Element& readmeCaption_;      // Label10
};

}  // namespace zorb
