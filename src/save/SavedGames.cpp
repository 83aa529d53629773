/*
 * Turns the running game into INI text and back, and moves that text to and from disk. Both ways
 * use one table, built on first use, that ties the game's keys to pointers into its windows,
 * elements and variables, so those must not move while the table lives. Saving goes through
 * saveTo(), which writes over the old file's text and hands the bytes to replaceFile(). Loading
 * goes through chooseAndRead(), which refuses a file before anything in the game changes, and then
 * read(), which sets the targets.
 */
#include "save/SavedGames.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include "companies/Companies.h"
#include "core/Game.h"
#include "core/MainScreen.h"
#include "core/PreGameScreen.h"
#include "engine/Cp1251.h"
#include "engine/Numbers.h"
#include "internet/Internet.h"
#include "save/HistorySection.h"
#include "save/Ini.h"
#include "save/SaveTable.h"

namespace zorb::save {

namespace {

// A saved game is a few hundred lines; anything much larger is not one.
constexpr std::uintmax_t kLargestFile = 16 * 1024 * 1024;

// "form15.label7.top" -> "Form15", "Label7", "top"; the element's name is the key's with its first letter
// in capitals ("n17" -> "N17", "ComboBox1" as it is).
struct ElementKey {
    std::string window;
    std::string element;
    std::string property;
};

std::string capitalised(std::string_view name) {
    std::string out(name);
    if (!out.empty() && out[0] >= 'a' && out[0] <= 'z') {
        out[0] = static_cast<char>(out[0] - 'a' + 'A');
    }
    return out;
}

std::string lowered(std::string_view name) {
    std::string out(name);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

// The window stands before the first dot and the property after the last. In "form15.label7.top"
// the dots are at 6 and 13, so the element is the 6 characters from 7, "label7".
ElementKey split(const std::string& key) {
    const std::size_t first = key.find('.');
    const std::size_t last = key.rfind('.');
    ElementKey parts;
    parts.window = capitalised(key.substr(0, first));
    parts.property = lowered(key.substr(last + 1));
    // With a single dot both searches stop at the same place and the element stays empty, which
    // resolve() takes as the window itself.
    if (last != first) {
        parts.element = capitalised(key.substr(first + 1, last - first - 1));
    }
    return parts;
}

// A text as the file keeps it on one line; blanks or quotation marks at its ends are kept by a pair of
// quotation marks around it, which reading takes off again.
std::string fileText(const std::string& text) {
    std::string line = text;
    // Line breaks go first, so a text ending in one ends in a blank when the ends are checked, and
    // gets its quotation marks.
    for (char& c : line) {
        if (c == '\n' || c == '\r') {
            c = ' ';
        }
    }
    const bool guard = !line.empty() && (line.front() == ' ' || line.back() == ' ' || line.front() == '\t' ||
                                         line.back() == '\t' || line.front() == '"' || line.front() == '\'');
    return guard ? "\"" + line + "\"" : line;
}

// Flags are written as "1" and "0".
std::string flag(bool on) {
    return std::string(1, on ? '1' : '0');
}

std::string systemReason(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
        return "нет прав на запись";
    case ENOSPC:
    case EDQUOT:
        return "на диске нет места";
    case EISDIR:
        return "это папка, а не файл";
    case ENOENT:
    case ENOTDIR:
        return "такой папки нет";
    case ENAMETOOLONG:
        return "слишком длинное имя";
    default:
        return std::strerror(error);
    }
}

}  // namespace

// Writes everything to a temporary file, flushes it and renames it over the old one. The first
// error is kept in `error` and bars the steps after it, except closing; nullopt means the new file
// is in place.
std::optional<std::string> replaceFile(const std::string& path, const std::string& bytes) {
    const std::string failed = "Не удалось сохранить игру в файл «" + path + "»: ";
    std::error_code ec;
    // Checked up front, as renaming onto a folder would fail only after all the bytes were
    // written.
    if (std::filesystem::is_directory(path, ec)) {
        return failed + systemReason(EISDIR);
    }
    // It lies in the same folder, since rename() cannot cross file systems.
    const std::string temporary = path + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return failed + systemReason(errno);
    }
    std::size_t written = 0;
    int error = 0;
    // write() may take fewer bytes than asked: if a first call takes 600 of 1000, the next asks
    // for 400 from offset 600.
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = errno;
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    // The bytes must reach the disk before the rename, or a crash could leave the file's name on
    // incomplete contents.
    if (error == 0 && ::fsync(fd) != 0) {
        error = errno;
    }
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        std::remove(temporary.c_str());
        return failed + systemReason(error);
    }
    return std::nullopt;
}

// Missing files, folders and other non-regular paths are refused before opening. An empty regular
// file is a success with no bytes.
FileRead readFile(const std::string& path) {
    const std::string failed = "Не удалось прочитать файл «" + path + "»";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        return {{}, failed + ": " + (std::filesystem::exists(path, ec) ? "это не файл" : "такого файла нет")};
    }
    // When the size cannot be had, file_size() returns the largest value of its type, so such a
    // file is refused here too.
    if (std::filesystem::file_size(path, ec) > kLargestFile) {
        return {{}, "Файл «" + path + "» слишком велик, это не сохранённая игра"};
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (!in.good() && !in.eof()) {
        return {{}, failed};
    }
    return {bytes.str(), std::nullopt};
}

SavedGames::SavedGames(Game& game)
    : game_(game),
      preGame_(game.component<PreGameScreen>()),
      main_(game.component<MainScreen>()),
      companyButtons_(game.component<companies::CompanyButtons>()) {}

// Built in a local and moved in at the end, so if resolve() throws, table_ stays empty and the
// next call starts afresh.
const SavedGames::Table& SavedGames::table() const {
    if (!table_) {
        Table made;
        for (const SaveKey& key : saveKeys()) {
            // The size before the push is the place the next target gets, so these two lines must
            // keep their order. Keys that fold to the same name share a list of places.
            made.byName[IniDocument::fold(key.section)][IniDocument::fold(key.key)].push_back(made.targets.size());
            made.targets.push_back(resolve(key.section, key.key));
        }
        table_ = std::move(made);
    }
    return *table_;
}

// Looks up the text's keys in the table's index and passes over those it does not know. Lookups
// succeed only for names folded as table() folds its own. A value goes to every place its key has,
// so one line can yield several entries.
std::vector<std::pair<std::size_t, std::string>> SavedGames::keysIn(const IniDocument& doc) const {
    std::vector<std::pair<std::size_t, std::string>> found;
    const auto& byName = table().byName;
    doc.forEachKey([&](const std::string& section, const std::string& key, std::string_view value) {
        const auto inSection = byName.find(section);
        if (inSection == byName.end()) {
            return;
        }
        const auto places = inSection->second.find(key);
        if (places == inSection->second.end()) {
            return;
        }
        for (const std::size_t place : places->second) {
            found.emplace_back(place, std::string(value));
        }
    });
    // The keys take effect in the table's order, whatever the file's.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return found;
}

// Finds what a key stands for and keeps a pointer to it, so that write() and read() need no lookup
// by name. The kind tells which of the four pointers is set. An unknown variable or property
// throws std::logic_error.
SavedGames::Target SavedGames::resolve(std::string_view section, const std::string& key) const {
    Target t{section, key, Kind::Int};
    if (section == kLabels) {
        // The antivirus line of the main screen, kept once more under its own words.
        t.kind = Kind::Caption;
        t.element = &game_.element("Form1.Label59");
        return t;
    }
    if (key.rfind("form", 0) != 0) {
        // A variable, or "name N" for element N of an array.
        std::string path = key;
        if (const std::size_t blank = key.find(' '); blank != std::string::npos) {
            // The key "ofprog 3" becomes the path "ofprog[3]".
            path = key.substr(0, blank) + "[" + key.substr(blank + 1) + "]";
        }
        const std::optional<VariableRef> ref = VariableRef::parse(game_.state, path);
        if (!ref) {
            throw std::logic_error("the saved game names no variable " + key);
        }
        if (ref->isText()) {
            t.kind = Kind::Text;
            t.text = &ref->asText();
        } else {
            t.number = &ref->asInt();
        }
        return t;
    }
    const ElementKey parts = split(key);
    if (parts.element.empty()) {
        t.kind = Kind::WindowVisible;
        t.window = &game_.window(parts.window);
        return t;
    }
    t.element = &game_.window(parts.window)[parts.element];
    if (parts.property == "caption") {
        t.kind = Kind::Caption;
    } else if (parts.property == "top") {
        t.kind = Kind::Top;
    } else if (parts.property == "visible") {
        t.kind = Kind::Visible;
    } else if (parts.property == "enabled") {
        t.kind = t.element->kind() == ElementKind::Timer ? Kind::Timer : Kind::Enabled;
    } else {
        throw std::logic_error("the saved game names no property " + key);
    }
    return t;
}

// Sets one value per target over the earlier text, in table order; saveTo() passes an empty text
// when there is no file yet.
std::string SavedGames::write(const std::string& earlier) const {
    IniDocument doc = IniDocument::parse(earlier);
    for (const Target& t : table().targets) {
        std::string value;
        switch (t.kind) {
        case Kind::Caption:
            value = fileText(t.element->text());
            break;
        case Kind::Timer:
        case Kind::Enabled:
            value = flag(t.element->enabled());
            break;
        case Kind::Top:
            value = std::to_string(t.element->rect().top);
            break;
        case Kind::Visible:
            value = flag(t.element->visible());
            break;
        case Kind::WindowVisible:
            value = flag(t.window->visible());
            break;
        case Kind::Int:
            value = std::to_string(static_cast<std::int64_t>(*t.number));
            break;
        case Kind::Text:
            value = fileText(*t.text);
            break;
        }
        doc.write(t.section, t.key, value);
    }
    // After the game's sections, where a new section goes.
    writeHistory(doc, game_.history);
    return doc.text();
}

// A text with none of the game's keys returns 0 but still runs the steps after the loop, so the
// menu paths test the file in chooseAndRead() beforehand.
int SavedGames::read(const std::string& text) const {
    const IniDocument doc = IniDocument::parse(text);
    int found = 0;
    for (const auto& [place, value] : keysIn(doc)) {
        const Target& t = table().targets[place];
        // Counted before the value is looked at, so a key with a bad number is in the total too.
        ++found;
        if (t.kind == Kind::Caption) {
            t.element->setText(value);
            continue;
        }
        if (t.kind == Kind::Text) {
            *t.text = value;
            continue;
        }
        // A number that is not one leaves its target as it was.
        const TypedNumber number = readNumber(value);
        if (!number.ok()) {
            continue;
        }
        switch (t.kind) {
        case Kind::Timer:
        case Kind::Enabled:
            t.element->setEnabled(number.value != 0);
            break;
        case Kind::Top:
            // The key keeps the top alone, so the left edge is passed back as it stands.
            t.element->moveTo(t.element->rect().left, number.value);
            break;
        case Kind::Visible:
            t.element->setVisible(number.value != 0);
            break;
        case Kind::WindowVisible:
            t.window->setVisible(number.value != 0);
            break;
        case Kind::Int:
            *t.number = number.value;
            break;
        case Kind::Caption:
        case Kind::Text:
            break;
        }
    }
    // The history is the file's if it holds a sound one; else it starts over from the day loaded.
    readHistory(doc, game_.history, game_.state.s);
    // What the file does not keep but its game implies.
    internet::restoreSiteAddress(game_);
    companyButtons_.restoreSite();
    return found;
}

// A cancelled dialog and an empty name both end quietly. The name "game" is saved as
// "game.velmorazorb".
void SavedGames::save() const {
    const std::optional<std::string> chosen = game_.dialogs.saveFileName();
    if (!chosen || chosen->empty()) {
        return;
    }
    if (const std::optional<std::string> error = saveTo(*chosen + kExtension)) {
        game_.message(*error);
    }
}

// An existing file must be readable first: if readFile() refuses it, as a folder or as too large,
// the save stops and leaves it as it is.
std::optional<std::string> SavedGames::saveTo(const std::string& path) const {
    std::string earlier;
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        FileRead old = readFile(path);
        if (old.error) {
            return "Не удалось сохранить игру: " + *old.error;
        }
        earlier = cp1251::decode(old.bytes);
    }
    const std::string text = write(earlier);
    const std::optional<std::string> bytes = cp1251::encode(text);
    return replaceFile(path, bytes ? *bytes : text);
}

// Gives the decoded text of a file that holds at least one key of the game. A refused file has
// already been reported to the player when nullopt comes back, so callers simply stop.
std::optional<std::string> SavedGames::chooseAndRead() const {
    const std::optional<std::string> chosen = game_.dialogs.openFileName();
    if (!chosen || chosen->empty()) {
        return std::nullopt;
    }
    FileRead file = readFile(*chosen);
    if (file.error) {
        game_.message(*file.error);
        return std::nullopt;
    }
    const std::string text = cp1251::decode(file.bytes);
    // A file with none of the game's keys is no saved game: nothing of the game changes.
    if (!keysIn(IniDocument::parse(text)).empty()) {
        return text;
    }
    game_.message("Файл «" + *chosen + "» - не сохранённая игра Зорбатика");
    return std::nullopt;
}

bool SavedGames::loadFromMenu() const {
    const std::optional<std::string> text = chooseAndRead();
    if (!text) {
        return false;
    }
    read(*text);
    return true;
}

bool SavedGames::loadBeforePlay() const {
    const std::optional<std::string> text = chooseAndRead();
    if (!text) {
        return false;
    }
    read(*text);
    // The windows change over only once a file has been accepted and read; a cancelled or refused
    // choice returns before this.
    preGame_.arrangeForExit();
    game_.mainWindow().hide();
    main_.window().show();
    return true;
}

}  // namespace zorb::save
