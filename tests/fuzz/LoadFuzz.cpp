// Any file the player may pick as a saved game: reading it never crashes the game, and the loaded game
// plays on for a while.

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/Game.h"
#include "engine/Cp1251.h"
#include "engine/RecordingDialogs.h"
#include "save/SavedGames.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zorb::RecordingDialogs dialogs;
    zorb::LinearRandom random;
    zorb::Game game(dialogs, random);
    game.start();
    const std::string text = zorb::cp1251::decode(std::string(reinterpret_cast<const char*>(data), size));
    game.component<zorb::save::SavedGames>().read(text);
    // A minute of the loaded game's timers, whatever they are.
    game.screens.runTimers(game.screens.now() + 60000);
    return 0;
}
