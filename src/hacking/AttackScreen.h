#pragma once

#include <array>
#include <cstdint>

#include "engine/Screen.h"
#include "hacking/HackingTables.h"

namespace zorb {
class Game;
class MainScreen;
}  // namespace zorb

namespace zorb::hacking {

// Form21: the scripted attack on a system of level 1 to 6. A step counter moves on once a second and reveals
// the attack's log line by line; at five steps it waits for the player's next action. Each level pays its
// reward at its own step.
class Attack {
public:
    explicit Attack(Game& game);

    void attach();
    // Opens the attack on a system of `level`, with that level's action buttons shown, still locked.
    void begin(int level);
    // Back to the start: the log hidden, the lists emptied, every counter at 0.
    void reset();

private:
    void step();
    void reward(int level) const;
    void dial() const;
    void startGuessing() const;
    void guess() const;
    void wrongPassword() const;
    void startScan();
    void scan();
    void startTrojan() const;
    void writeTrojan() const;
    void resume(ActionIndex action) const;
    void disconnect();
    Element& logLine(int number) const { return *log_[static_cast<std::size_t>(number - 1)]; }

    Game& game_;
    MainScreen& main_;
    Window& window_;
    Window& targets_;  // Form19, where the player comes back to
    std::array<Element*, 18> log_{};  // Label1 .. Label18
    Element& password_;  // Edit1
    Element& ok_;        // Button1
    Element& ports_;     // ListBox1
    Element& trojan_;    // ListBox2
    Element& script_;    // Timer1
    Element& scanner_;   // Timer2
    Element& guesser_;   // Timer3
    Element& writer_;    // Timer4
    std::array<ElementGroup, kActions.size()> actions_;  // each picture with its caption
};

void createAttackScreen(Game& game);
void createTargetsScreen(Game& game);

}  // namespace zorb::hacking
