#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zorb {
class Element;
class Game;
class GameInt;
class MainScreen;
class PreGameScreen;
class Window;
}  // namespace zorb

namespace zorb::companies {
class CompanyButtons;
}

// Saving the game to an INI file and loading it back.
namespace zorb::save {

class IniDocument;

// Saved games carry this ending, added to the name the player chose.
inline constexpr const char* kExtension = ".velmorazorb";

class SavedGames {
public:
    // Resolves every key of the file to what it keeps: a misspelt element or variable stops the program at
    // start.
    explicit SavedGames(Game& game);

    // The main screen's "Сохранить": asks for a file and writes the game into it.
    void save() const;
    // Writes the game into the file at `path`, over its earlier text with the other keys kept, as "Сохранить"
    // does; the error in Russian when it could not.
    std::optional<std::string> saveTo(const std::string& path) const;
    // The main screen's "Загрузить": asks for a file and reads the game from it; false when nothing was
    // loaded.
    bool loadFromMenu() const;
    // The settings window's "Загрузка", before play: the same, then the game goes on on the main screen.
    bool loadBeforePlay() const;

    // The game written over an earlier text of the file (its other keys kept), as UTF-8 INI text.
    std::string write(const std::string& earlier) const;
    // Reads the game from an INI text; the number of the game's keys it held.
    int read(const std::string& text) const;

private:
    enum class Kind { Caption, Timer, Top, Visible, Enabled, WindowVisible, Int, Text };
    struct Target {
        std::string_view section;
        std::string key;
        Kind kind;
        Element* element = nullptr;
        Window* window = nullptr;
        GameInt* number = nullptr;
        std::string* text = nullptr;
    };

    Target resolve(std::string_view section, const std::string& key) const;
    // The game's keys that a text holds, by their places in the table in order, each with its value.
    std::vector<std::pair<std::size_t, std::string>> keysIn(const IniDocument& doc) const;
    std::optional<std::string> chooseAndRead() const;

    // Every key of the game with what it stands for, made when a game is first written or read: most
    // sessions start without either, and the table is a good part of what a new game would hold in memory.
    struct Table {
        std::vector<Target> targets;
        // The places in targets by the folded names of section and key: a text is searched for its own keys,
        // not for all of the game's.
        std::unordered_map<std::string, std::unordered_map<std::string, std::vector<std::size_t>>> byName;
    };
    const Table& table() const;

    Game& game_;
    PreGameScreen& preGame_;
    MainScreen& main_;
    const companies::CompanyButtons& companyButtons_;
    mutable std::optional<Table> table_;
};

// Writes a file so that the old one survives any failure: a new file beside it, then put in its place.
// The error, in Russian, when it could not be written.
std::optional<std::string> replaceFile(const std::string& path, const std::string& bytes);
// The bytes of a file, or the error in Russian.
struct FileRead {
    std::string bytes;
    std::optional<std::string> error;
};
FileRead readFile(const std::string& path);

}  // namespace zorb::save
