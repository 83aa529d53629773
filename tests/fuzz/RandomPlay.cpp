// Random play over hostile saved games: each game loads a file that holds one value out of range (or a few),
// then a player who presses whatever he can reach, types nonsense and waits at random plays on. Nothing may
// escape the game as an exception; under the sanitizers no memory fault or undefined behaviour may happen.
//
//   zorbatik_random_play [--games N] [--steps N] [--seed N] [--folder DIR] [--file SAVED-GAME]
//
// With --file every game loads that file (written in UTF-8) instead of a hostile one of its own; with --trace
// each game's number goes to standard error as it starts (under the sanitizers a fault ends the program).
//
// Exit status 0 when every game played through, 1 when one failed (its seed and file are printed).

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <iostream>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/Game.h"
#include "engine/Cp1251.h"
#include "engine/ElementKinds.h"
#include "engine/RecordingDialogs.h"
#include "save/SaveTable.h"

namespace {

using Generator = std::mt19937_64;

// Values that rules meet badly: the ends of the range, around zero, past a table's end, a text.
const std::vector<std::string> kHostileValues = {
    "-1", "0", "1", "2", "7", "13", "31", "100", "1000", "100000", "-100000", "2147483647", "-2147483648",
    "99999999999", "-99999999999", "abc", "", "1e9", "0x10"};

// What the player types into fields and boxes.
const std::vector<std::string> kTyped = {"", "1", "2", "0", "-5", "abc", "10", "50000", "99999999999",
                                         "Вася", "-2147483648", "2147483647", " ", "GrayWalker",
                                         // the cheat codes, so that the player can afford what costs much
                                         "Gold runs deep..", "Stone 7:Keeper in Vast Plain", "We own the moon",
                                         "---One Harvest by JUNE---"};

std::int64_t argument(int argc, char** argv, std::string_view name, std::int64_t fallback) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (name == argv[i]) {
            std::int64_t value = fallback;
            const std::string_view text = argv[i + 1];
            std::from_chars(text.data(), text.data() + text.size(), value);
            return value;
        }
    }
    return fallback;
}

template <class T>
const T& anyOf(Generator& random, const std::vector<T>& from) {
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
}

// A saved game of a section line and a hostile key or three: game `number` takes each hostile value of each
// variable's key in turn, so that a run of that many games meets every pair once, and now and then adds
// other keys.
std::string hostileFile(Generator& random, std::uint64_t number) {
    const auto& keys = zorb::save::saveKeys();
    std::vector<const zorb::save::SaveKey*> values;
    for (const auto& key : keys) {
        if (key.section == zorb::save::kValues) {
            values.push_back(&key);
        }
    }
    std::string text;
    auto add = [&text](const zorb::save::SaveKey& key, const std::string& value) {
        text.append("[").append(key.section).append("]\n");
        text.append(key.key).append("=").append(value).append("\n");
    };
    const std::size_t pair = number % (values.size() * kHostileValues.size());
    add(*values[pair / kHostileValues.size()], kHostileValues[pair % kHostileValues.size()]);
    const int more = std::uniform_int_distribution<int>(0, 2)(random);
    for (int i = 0; i < more; ++i) {
        add(keys[std::uniform_int_distribution<std::size_t>(0, keys.size() - 1)(random)], anyOf(random, kHostileValues));
    }
    return text;
}

// The game's own generator behind the draws, seeded from the game's seed.
class Draws : public zorb::RandomSource {
public:
    explicit Draws(std::uint64_t seed) { generator_.seed(static_cast<std::uint32_t>(seed)); }
    void seed(std::uint32_t) override {}
    void randomize() override {}
    int draw(int n) override { return generator_.draw(n); }

private:
    zorb::LinearRandom generator_;
};

// One game: the hostile file loaded from the main screen, then `steps` random actions.
void play(std::uint64_t seed, int steps, const std::filesystem::path& folder, std::string& file) {
    Generator random(seed);
    if (file.empty()) {
        file = hostileFile(random, seed);
    }
    const std::filesystem::path saved = folder / ("hostile-" + std::to_string(seed));
    {
        std::ofstream out(saved, std::ios::binary);
        out << zorb::cp1251::encode(file).value_or(file);
    }

    zorb::RecordingDialogs dialogs;
    Draws draws(seed);
    zorb::Game game(dialogs, draws);
    game.start();
    game.type(game.element("Form28.Edit1"), "Игрок");
    game.click(game.element("Form28.Image1"));
    // Rich from the codes first, so that what costs much is within reach, then the hostile file.
    for (const char* code : {"Gold runs deep..", "Gold runs deep..", "Stone 7:Keeper in Vast Plain",
                             "Stone 7:Keeper in Vast Plain", "---One Harvest by JUNE---"}) {
        game.click(game.element("Form1.Label58"));
        game.type(game.element("Form1.Edit1"), code);
        game.click(game.element("Form1.Button1"));
    }
    dialogs.files.push_back({saved.string()});
    game.chooseMenu(game.element("Form1.N3"));

    for (int step = 0; step < steps && !game.ended(); ++step) {
        while (dialogs.answers.size() < 4) {
            const bool cancel = std::uniform_int_distribution<int>(0, 9)(random) == 0;
            dialogs.answers.push_back({cancel ? std::nullopt : std::optional<std::string>(anyOf(random, kTyped))});
        }
        if (dialogs.files.empty()) {
            dialogs.files.push_back({(folder / ("play-" + std::to_string(seed))).string()});
        }
        std::vector<zorb::Element*> reachable;
        for (zorb::Window* window : game.screens.windows()) {
            if (!window->visible()) {
                continue;
            }
            for (const auto& element : window->elements()) {
                if (game.reachable(*element)) {
                    reachable.push_back(element.get());
                }
            }
        }
        const int what = std::uniform_int_distribution<int>(0, 9)(random);
        if (what == 0 || reachable.empty()) {
            game.screens.runTimers(game.screens.now() + std::uniform_int_distribution<int>(0, 20000)(random));
            continue;
        }
        zorb::Element& e = *anyOf(random, reachable);
        const zorb::KindTraits traits = zorb::kindTraits(e.kind());
        if (traits.menuItem) {
            game.chooseMenu(e);
        } else if (what == 1 && traits.pointed) {
            game.hover(e);
        } else if (what == 2) {
            game.hover(e.window());
        } else if (traits.typed && what < 6) {
            game.type(e, anyOf(random, kTyped));
        } else if (traits.rowPicked && !e.items().empty()) {
            game.pick(e, anyOf(random, e.items()));
        } else if (traits.rowClicked && !e.items().empty()) {
            game.select(e, std::uniform_int_distribution<int>(0, static_cast<int>(e.items().size()) - 1)(random));
        } else if (traits.clicked) {
            game.click(e);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::int64_t games = argument(argc, argv, "--games", 200);
    const int steps = static_cast<int>(argument(argc, argv, "--steps", 400));
    const std::uint64_t first = static_cast<std::uint64_t>(argument(argc, argv, "--seed", 1));
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "zorbatik-random-play";
    std::string given;
    bool trace = false;
    for (int i = 1; i < argc; ++i) {
        trace = trace || std::string_view(argv[i]) == "--trace";
    }
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string_view(argv[i]) == "--folder") {
            folder = argv[i + 1];
        } else if (std::string_view(argv[i]) == "--file") {
            std::ifstream in(argv[i + 1], std::ios::binary);
            given.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    std::filesystem::create_directories(folder);
    int failed = 0;
    for (std::int64_t g = 0; g < games; ++g) {
        const std::uint64_t seed = first + static_cast<std::uint64_t>(g);
        std::string file = given;
        if (trace) {
            std::cerr << "game " << seed << std::endl;
        }
        try {
            play(seed, steps, folder, file);
        } catch (const std::exception& error) {
            ++failed;
            std::cout << "random play: game " << seed << " failed: " << error.what() << "\nits saved game:\n"
                      << file << std::endl;
        }
    }
    std::cout << "random play: " << games << " games of " << steps << " steps, " << failed << " failed\n";
    return failed == 0 ? 0 : 1;
}
