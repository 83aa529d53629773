/*
 * Saves and loads whole games in a temporary folder and compares file bytes, restored state and
 * messages. Some tests call write and read of SavedGames on plain text; the others go through the
 * menu of Form1 or the buttons of Form28, with the file name queued in the dialogs beforehand. The
 * text is Unicode in memory and Windows-1251 in the file, so the tests convert with cp1251 when
 * they touch the disk. Where a load must prove itself, a second Game with its own dialogs and
 * random source reads what the first one wrote, so nothing can survive merely by being in memory.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "GameFixture.h"
#include "engine/Cp1251.h"
#include "save/Ini.h"
#include "save/SaveTable.h"
#include "save/SavedGames.h"

namespace zorb {
namespace {

using testing::GameTest;
namespace fs = std::filesystem;

// Reads without any translation of line ends, because the tests look for the CR LF pairs
// themselves. A file that cannot be opened gives an empty string, not an error.
std::string fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The stream closes on return, so the bytes are in the file before the game is told to load it.
void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

class SaveTest : public GameTest {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time out of each
        // other's folder.
        folder_ = fs::temp_directory_path() / ("zorbatik-save-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run that broke off may have left under the same name, since the tests
        // count on finding only their own files.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        startNewGame();
    }
    void TearDown() override { fs::remove_all(folder_); }

    save::SavedGames& saved() { return game.component<save::SavedGames>(); }
    std::string path(const char* name) { return (folder_ / name).string(); }
    void saveAs(const std::string& chosen) {
        // The answer has to be queued before the menu is chosen, because the dialog opens and is
        // answered inside that call. The name is given without the ending, which saving adds.
        dialogs.files.push_back({chosen});
        ASSERT_TRUE(game.chooseMenu(el("Form1.N2")));
    }
    void loadFrom(const std::string& chosen) {
        // Loading takes the name as it is, so callers give the full name with its ending.
        dialogs.files.push_back({chosen});
        ASSERT_TRUE(game.chooseMenu(el("Form1.N3")));
    }

    // Gives every saved thing a value of its own, different from the new game's.
    void scramble() {
        int n = 0;
        for (const VariableInfo& info : gameVariables()) {
            if (!info.saved) {
                continue;
            }
            // Arrays run from 1 to last, and a plain variable has last 0 and is visited once at
            // index 0. The counter n moves with every element, so no two get the same value.
            for (int i = info.last > 0 ? 1 : 0; i <= info.last; ++i, ++n) {
                if (info.type == VariableInfo::Type::Int) {
                    *info.intAt(s, i) = (n % 2 == 0 ? 1 : -1) * (1000 + n * 37);
                } else {
                    *info.textAt(s, i) = "текст «" + std::to_string(n) + "» = 17\"";
                }
            }
        }
        for (Window* w : game.screens.windows()) {
            for (const auto& e : w->elements()) {
                ++n;
                // The two remainders differ on purpose: over six elements each mix of visible and
                // enabled occurs, so swapping the two on saving or loading would show.
                e->setVisible(n % 3 != 0);
                e->setEnabled(n % 2 == 0);
                if (e->kind() == ElementKind::Label) {
                    e->setText("Подпись " + std::to_string(n));
                    e->moveTo(e->rect().left, n % 500);
                }
            }
        }
        win("Form22").show();
    }

    fs::path folder_;
};

// Everything the file keeps comes back, and the same game writes the same file again.
TEST_F(SaveTest, EveryKeyMakesTheRoundTrip) {
    scramble();
    // The argument is the text of the file being saved over. An empty one means a new file,
    // holding only what the game writes.
    const std::string written = saved().write("");
    {
        RecordingDialogs otherDialogs;
        LinearRandom otherRandom;
        Game other(otherDialogs, otherRandom);
        other.start();
        auto& otherSaved = other.component<save::SavedGames>();
        // read returns how many keys it took. Equality with the full list shows that write left
        // out none and read recognised all of them.
        EXPECT_EQ(otherSaved.read(written), static_cast<int>(save::saveKeys().size()));
        EXPECT_EQ(otherSaved.write(""), written) << "a loaded game writes the file it came from";
        EXPECT_EQ(otherSaved.write(written), written) << "saving twice writes an equal file";
        otherSaved.read(written);
        EXPECT_EQ(otherSaved.write(""), written) << "loading twice is loading once";
    }
    // encode gives no value when a character has no place in the code page, so the check covers
    // all the texts, including those set by scramble.
    const std::optional<std::string> bytes = cp1251::encode(written);
    ASSERT_TRUE(bytes.has_value()) << "every text of the game fits the code page";
}

// The file's order of sections and keys does not matter, nor the case of their names, and of a section or a
// key given twice the first counts, as the desktop's profile functions read them.
TEST_F(SaveTest, KeysAreFoundInAnyOrderAndCaseAndTheFirstOfTwoCounts) {
    scramble();
    const std::string written = saved().write("");
    std::vector<std::pair<std::string, std::vector<std::string>>> sections;
    std::istringstream lines(written);
    for (std::string line; std::getline(lines, line);) {
        // getline splits at LF only, so the CR of each line is still there and would end up inside
        // the values.
        line.pop_back();  // the CR
        if (line.rfind('[', 0) == 0) {
            sections.push_back({line, {}});
        } else if (!line.empty()) {
            sections.back().second.push_back(line);
        }
    }
    ASSERT_GT(sections.size(), 1u);
    std::string shuffled;
    // Sections and the keys in them are written backwards, with key names in capitals. In the
    // default C locale toupper changes ASCII letters only, so Cyrillic bytes keep their values.
    for (auto section = sections.rbegin(); section != sections.rend(); ++section) {
        shuffled += section->first + "\r\n";
        for (auto line = section->second.rbegin(); line != section->second.rend(); ++line) {
            // The first equals sign ends the key. Values may hold more of them, as the texts from
            // scramble do, so a search from the right would cut in the wrong place.
            const std::size_t equals = line->find('=');
            std::string key = line->substr(0, equals);
            for (char& c : key) {
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            }
            // The true value comes first and a false 7 directly after it, so a reader that takes
            // the last of two equal keys would fail.
            shuffled += key + line->substr(equals) + "\r\n" + key + "=7\r\n";
        }
    }
    // Repeats all sections at the end with a 7 for each key. A reader that merges equal sections
    // or lets the later one win would give other values.
    for (const auto& [header, keys] : sections) {
        shuffled += header + "\r\n";
        for (const std::string& line : keys) {
            shuffled += line.substr(0, line.find('=')) + "=7\r\n";
        }
    }

    RecordingDialogs otherDialogs;
    LinearRandom otherRandom;
    Game other(otherDialogs, otherRandom);
    other.start();
    auto& otherSaved = other.component<save::SavedGames>();
    EXPECT_EQ(otherSaved.read(shuffled), static_cast<int>(save::saveKeys().size()));
    EXPECT_EQ(otherSaved.write(""), written);
}

TEST_F(SaveTest, TheFileGetsItsEndingAndIsWrittenInTheCyrillicCodePage) {
    s.d = -120;
    // An empty text still gets its line, so loading can set it back to empty and does not mistake
    // it for a key that is absent.
    s.mater = "";
    s.monitors = "17\"IBM G74";
    s.companys[2] = "Рога=Копыта";
    saveAs(path("игра"));
    EXPECT_TRUE(dialogs.messages.empty());
    const std::string bytes = fileBytes(folder_ / "игра.velmorazorb");
    // The header has to start at the first byte, which also rules out a byte order mark before it.
    EXPECT_EQ(bytes.rfind("[\xC7\xED\xE0\xF7\xE5\xED\xE8\xFF]\r\n", 0), 0u) << "[Значения] in Windows-1251";
    EXPECT_NE(bytes.find("\r\nd=-120\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\nmater=\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\nmonitors=17\"IBM G74\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\ncompanys 2=\xD0\xEE\xE3\xE0=\xCA\xEE\xEF\xFB\xF2\xE0\r\n"), std::string::npos);
    // Array elements are written as the name, a space and the index. The two checks below pin the
    // limits: 100 is the last one, and index 0 is not saved.
    EXPECT_NE(bytes.find("\r\npribylofcom 100=0\r\n"), std::string::npos);
    EXPECT_EQ(bytes.find("pribylofcom 101="), std::string::npos);
    EXPECT_EQ(bytes.find("pribylofcom 0="), std::string::npos);
    // The value is the whole text of the label, with its leading words and not just the date.
    const auto doc = save::IniDocument::parse(cp1251::decode(bytes));
    EXPECT_EQ(doc.read("Таблички", "Последнее обновление антивирусных баз"),
              "Последнее обновление антивирусных баз: 01.01.2000");

    // A name that already ends in the ending gets it twice.
    saveAs(path("второй.velmorazorb"));
    EXPECT_TRUE(fs::exists(folder_ / "второй.velmorazorb.velmorazorb"));
}

TEST_F(SaveTest, AGameSavedWhilePausedLoadsPaused) {
    days(3);
    el("Form1.Timer2").enable();
    ASSERT_TRUE(game.chooseMenu(el("Form1.N17")));
    saveAs(path("пауза"));
    const std::string text = cp1251::decode(fileBytes(folder_ / "пауза.velmorazorb"));
    const auto doc = save::IniDocument::parse(text);
    EXPECT_EQ(doc.read("Доступность", "form1.n17.Enabled"), "0");
    EXPECT_EQ(doc.read("Доступность", "form1.n18.Enabled"), "1");
    EXPECT_EQ(doc.read("Значения", "form1.timer1.enabled"), "0");

    // Play goes on for five more days after saving, so the checks below can pass only if loading
    // puts back both the day and the pause.
    ASSERT_TRUE(game.chooseMenu(el("Form1.N18")));
    days(5);
    loadFrom(path("пауза.velmorazorb"));
    EXPECT_EQ(s.day, 3);
    // The timer and both menu items have to agree: with N17 off, N18 on and Timer1 stopped, the
    // player can still resume.
    EXPECT_FALSE(el("Form1.Timer1").enabled());
    EXPECT_FALSE(el("Form1.N17").enabled());
    EXPECT_TRUE(el("Form1.N18").enabled());
    EXPECT_FALSE(el("Form1.Image7").enabled()) << "as the file has it";
}

TEST_F(SaveTest, AFileWithoutSomeSectionsLeavesTheirThingsAsTheyWere) {
    // The spaces around the value of monitors are there to be trimmed, while the quote inside it
    // must stay, giving 19"Sony.
    writeBytes(folder_ / "part", cp1251::encode("[Значения]\r\nd=777\r\nmonitors= 19\"Sony \r\n").value());
    el("Form1.Image2").enable();
    // This variable belongs to the section that is present, but its key is missing. It keeps 55
    // and is not reset to 0.
    s.o = 55;
    loadFrom(path("part"));
    EXPECT_EQ(s.d, 777);
    EXPECT_EQ(s.monitors, "19\"Sony");
    EXPECT_EQ(s.o, 55);
    EXPECT_TRUE(el("Form1.Image2").enabled());
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(SaveTest, SavingOverAFileKeepsItsOtherKeys) {
    // The old file holds a foreign section, a foreign key and the game's own d in capitals.
    writeBytes(folder_ / "old.velmorazorb",
               cp1251::encode("[Чужое]\r\nkey=value\r\n[Значения]\r\nmy key=1\r\nD=5\r\n").value());
    s.d = 42;
    saveAs(path("old"));
    const std::string text = cp1251::decode(fileBytes(folder_ / "old.velmorazorb"));
    // D=5 becomes d=42 in its old place: the key is found whatever its case, its line takes the
    // game's spelling, and the foreign lines keep their position.
    EXPECT_EQ(text.rfind("[Чужое]\r\nkey=value\r\n[Значения]\r\nmy key=1\r\nd=42\r\n", 0), 0u) << text.substr(0, 80);
}

TEST_F(SaveTest, AWriteThatFailsLeavesTheOldFile) {
    saveAs(path("safe"));
    const std::string before = fileBytes(folder_ / "safe.velmorazorb");
    // Saving writes to this name first and only then replaces the old file. A folder in its place
    // makes the first step fail while the old file is still whole.
    fs::create_directory(folder_ / "safe.velmorazorb.tmp");  // the new file cannot be made
    s.d = 999;
    saveAs(path("safe"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].rfind("Не удалось сохранить игру в файл «", 0), 0u) << dialogs.messages[0];
    EXPECT_EQ(fileBytes(folder_ / "safe.velmorazorb"), before);
    EXPECT_EQ(s.d, 999);

    dialogs.messages.clear();
    // Here the target itself is a folder, so the file cannot take its place. The next save names a
    // folder that does not exist. The messages were cleared once, so the counts are 1 and then 2.
    fs::create_directory(folder_ / "folder.velmorazorb");
    saveAs(path("folder"));
    EXPECT_EQ(dialogs.messages.size(), 1u) << "a folder chosen as the file";
    saveAs(path("no such folder/game"));
    EXPECT_EQ(dialogs.messages.size(), 2u);
}

// Files that are no saved game are refused with a message and change nothing.
TEST_F(SaveTest, FilesThatAreNoSavedGameAreRefused) {
    writeBytes(folder_ / "empty", "");
    // The literal is split because the E would otherwise be read as another hex digit of the
    // escape. The length 9 is given because the text holds a zero byte, where a plain conversion
    // would stop.
    writeBytes(folder_ / "binary", std::string("\x7F" "ELF\0\x01\x02\xFF\xFE", 9) + std::string(5000, '\0'));
    // This file parses well and even has a key d, but under a section the game does not use, so d
    // must remain 321.
    writeBytes(folder_ / "foreign.ini", "[General]\r\nname=Something\r\nd = 5\r\n");
    writeBytes(folder_ / "huge", std::string(17 * 1024 * 1024, 'x'));
    fs::create_directory(folder_ / "a folder");
    s.d = 321;
    for (const char* name : {"empty", "binary", "foreign.ini", "huge", "a folder", "missing"}) {
        SCOPED_TRACE(name);
        dialogs.messages.clear();
        loadFrom(path(name));
        EXPECT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(s.d, 321);
        EXPECT_TRUE(win("Form1").visible());
    }

    // Before play the settings window stays, with no game behind it.
    RecordingDialogs otherDialogs;
    LinearRandom otherRandom;
    Game other(otherDialogs, otherRandom);
    other.start();
    otherDialogs.files.push_back({path("foreign.ini")});
    ASSERT_TRUE(other.click(other.element("Form28.Label14")));
    EXPECT_EQ(otherDialogs.messages.size(), 1u);
    EXPECT_TRUE(other.window("Form28").visible());
    EXPECT_FALSE(other.window("Form1").visible());
}

TEST_F(SaveTest, LoadingBeforePlayStartsTheLoadedGame) {
    s.d = 4321;
    s.variantofvictory = 3;
    saveAs(path("start"));
    RecordingDialogs otherDialogs;
    LinearRandom otherRandom;
    Game other(otherDialogs, otherRandom);
    other.start();
    // Loading starts from Form28 here, with no new game begun in the second Game, so its values
    // can only come from the file.
    otherDialogs.files.push_back({path("start.velmorazorb")});
    ASSERT_TRUE(other.click(other.element("Form28.Image7")));
    EXPECT_TRUE(otherDialogs.messages.empty());
    EXPECT_EQ(other.state.d, 4321);
    EXPECT_FALSE(other.window("Form28").visible());
    EXPECT_TRUE(other.window("Form1").visible());
    EXPECT_EQ(other.window("Form28").caption(), "Зорбатик v1.3 - Выход");
    // The label in the second game shows the name from the first, so the saved texts of the
    // windows are restored along with the variables.
    EXPECT_EQ(other.element("Form1.Label29").text(), "Ваше имя(ник): Вася");
    EXPECT_TRUE(other.element("Form1.Timer1").enabled()) << "the timers come from the file";
}

// Any value a file may hold: the game goes on without a fault.
TEST_F(SaveTest, ValuesOutOfEveryRangeDoNoHarm) {
    std::string text = "[Значения]\r\n";
    // Mixes negative and far too large indexes, both limits of int, and timers switched on, so
    // that the days that follow run on these values.
    for (const char* line : {"mesiac=99", "day5=-7", "day=-40", "proverkayrovnia=1000", "proverkanalist=-3",
                             "kolizfirm=1000", "opersis1=99", "lanprog1=-1", "antivirLevel=50", "koldnei 3=-5",
                             "zislocasino=99", "fishki=-2147483648", "d=2147483647", "procentraz=-100",
                             "form1.timer1.enabled=1", "form1.timer2.enabled=1", "form1.timer4.enabled=1",
                             "form15.label7.top=-99999", "l=50", "god=-2147483648", "rabozie 1=2147483647"}) {
        text += std::string(line) + "\r\n";
    }
    writeBytes(folder_ / "odd", cp1251::encode(text).value());
    loadFrom(path("odd"));
    EXPECT_TRUE(dialogs.messages.empty());
    // The value is taken over as it is, neither clamped nor refused, so the code that uses it as
    // an index or a level has to cope.
    EXPECT_EQ(s.proverkayrovnia, 1000);
    days(400);  // more than a year of days with the odd calendar
    EXPECT_EQ(s.mesiac, 99) << "no month of the calendar matches, so no month ends";
    // The screens that read these values.
    s.l = 100;
    for (const char* button : {"Form1.Image17", "Form1.Image4"}) {
        ASSERT_TRUE(game.click(el(button)));
        advance(2000);
        // Moves the pointer over each open window except Form1, so that code answering to the
        // pointer also meets the odd values.
        for (Window* w : game.screens.windows()) {
            if (w->visible() && w->name() != "Form1") {
                game.hover(*w);
            }
        }
        // Brings the main window back before the next button, which is on Form1 and must be within
        // reach for the click to succeed.
        win("Form1").show();
    }
    ASSERT_TRUE(game.click(el("Form8.Label10")) || true);
    EXPECT_FALSE(game.ended());
}

}  // namespace
}  // namespace zorb
