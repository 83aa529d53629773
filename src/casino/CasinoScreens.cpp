#include <array>

#include "casino/Casino.h"
#include "core/Game.h"
#include "engine/Layout.h"

namespace zorb::casino {

using namespace layout;

namespace {

constexpr std::array<int, 18> kRed{1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};
constexpr std::array<int, 18> kBlack{2, 4, 6, 8, 10, 11, 13, 15, 17, 20, 22, 24, 26, 28, 29, 31, 33, 35};

// The reels spin on Timer1; Timer2 stops them one by one.
constexpr ElementSpec kElements[] = {
    timer("Timer1", 5),
    timer("Timer2", 1000),
};

constexpr WindowSpec kWindow{
    .name = "Form30", .caption = "Казино", .rect = {4, 120, 681, 445}, .background = kSkyBlue, .ready = false};

// The red and black numbers and the three columns of the table are game state.
void createCasinoScreen(Game& game) {
    GameState& s = game.state;
    for (int i = 1; i <= 18; ++i) {
        s.krasnye[i] = kRed[i - 1];
        s.zernye[i] = kBlack[i - 1];
    }
    // The three columns of the table: 1, 4, 7 ..., 2, 5, 8 ... and 3, 6, 9 ...
    for (int i = 1; i <= 12; ++i) {
        s.stolbec10[i] = 1 + 3 * (i - 1);
        s.stolbec20[i] = 2 + 3 * (i - 1);
        s.stolbec30[i] = 3 + 3 * (i - 1);
    }
}

}  // namespace

constinit const ScreenDecl kCasinoScreen{&kWindow, kElements, createCasinoScreen};

}  // namespace zorb::casino
