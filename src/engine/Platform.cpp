/*
 * Seeds and steps the 32-bit state behind the random draws.
 */
#include "engine/Platform.h"

#include <chrono>

namespace zorb {

void LinearRandom::randomize() {
    auto ticks = std::chrono::system_clock::now().time_since_epoch();
    seed(static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(ticks).count()));
}

int LinearRandom::draw(int n) {
    // The state advances before n is checked, so a draw with n of 0 still shifts the later ones.
    state_ = state_ * 0x08088405u + 1u;
    if (n <= 0) {
        return 0;
    }
    return static_cast<int>((static_cast<std::uint64_t>(state_) * static_cast<std::uint32_t>(n)) >> 32);
}

}  // namespace zorb
