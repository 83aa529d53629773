#include "core/Game.h"
#include "engine/Layout.h"
#include "work/Work.h"

namespace zorb::work {

using namespace layout;

namespace {

// The level check runs every second from program start; the others slide the status and bonus groups.
constexpr ElementSpec kLevelElements[] = {
    timer("Timer1", 1000), timer("Timer2", 1), timer("Timer3", 1),
    timer("Timer4", 1),    timer("Timer5", 1), timer("Timer6", 1),
};

constexpr WindowSpec kLevel{.name = "Form29",
                            .caption = "Повышение уровня",
                            .rect = {4, 120, 704, 439},
                            .background = kSkyBlue,
                            .ready = false};

// The level check goes on after a pause; the slide waits for the screen to be opened again.
constexpr PausedTimer kLevelPausedTimers[] = {resumed("Timer1"), notResumed("Timer4")};

// The level screen as its rules use it.
class Levels {
public:
    explicit Levels(Game& game) : slide_(game.window("Form29")["Timer4"]) {}
    void startSlide() const { slide_.enable(); }

private:
    Element& slide_;  // Timer4
};

void createLevelScreen(Game& game) {
    game.component<Levels>();
    game.window("Form29")["Timer1"].enable();
    game.state.proverkayrovnia = 1;
}

}  // namespace

constinit const ScreenDecl kLevelScreen{&kLevel, kLevelElements, createLevelScreen, kLevelPausedTimers};

void afterLevelsOpen(Game& game) {
    game.component<Levels>().startSlide();
}

}  // namespace zorb::work
