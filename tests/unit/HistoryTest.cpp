/*
 * Checks the daily history from recording to export: days are played or recorded directly, and the
 * kept figures are compared with the state that produced them. The same history is then written
 * into the saved text as its own section, read back by the same or another game, and exported as
 * CSV. The loading tests also feed in missing, malformed and randomly damaged sections, expecting
 * the history to be taken whole or dropped while the rest of the game still loads.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "core/History.h"
#include "engine/Cp1251.h"
#include "save/HistorySection.h"
#include "save/Ini.h"
#include "save/SavedGames.h"

namespace zorb {
namespace {

using testing::GameTest;
namespace fs = std::filesystem;

class HistoryTest : public GameTest {
protected:
    void SetUp() override {
        startNewGame();
        s.l = 100;
        el("Form1.Timer2").disable();  // the mood stays where the test puts it
    }
    save::SavedGames& saved() { return game.component<save::SavedGames>(); }

    // The saved text with the history's section replaced by `keys` (none at all when empty).
    std::string withSection(const std::vector<std::pair<std::string, std::string>>& keys) {
        // This empties the running game's history too, not just the text. Callers that want days
        // in memory before loading have to play them after this call.
        game.history.reset(0);
        std::string text = saved().write("");
        const std::size_t at = text.find("[История]");
        EXPECT_NE(at, std::string::npos);
        // Cutting from the header to the end of the text relies on the history being the last
        // section written.
        text.erase(at);
        if (!keys.empty()) {
            text += "[История]\r\n";
            for (const auto& [key, value] : keys) {
                text += key + "=" + value + "\r\n";
            }
        }
        return text;
    }
};

// Each day's end adds the figures the day left, the companies' result taken in 64 bits.
TEST_F(HistoryTest, EveryDayEndAddsTheDaysFigures) {
    EXPECT_TRUE(game.history.empty()) << "a new game has no day behind it";
    s.d = 1000;
    s.o = 7;
    s.hosts = 42;
    // The two extremes differ by -4294967295, which does not fit in 32 bits; a 32-bit subtraction
    // would overflow. The money, in contrast, stops at the 32-bit minimum.
    s.pribyl = std::numeric_limits<std::int32_t>::min();
    s.rasxody = std::numeric_limits<std::int32_t>::max();
    days(1);
    s.pribyl = 30;
    s.rasxody = 5;
    s.o = 8;
    days(1);
    const auto& kept = game.history.days();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(game.history.firstDay(), 1);
    EXPECT_EQ(kept[0].money, std::numeric_limits<std::int32_t>::min()) << "the day's result took the money";
    EXPECT_EQ(kept[0].profit, std::int64_t{std::numeric_limits<std::int32_t>::min()} -
                                  std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(kept[0].experience, 7);
    EXPECT_EQ(kept[0].mood, 100);
    EXPECT_EQ(kept[0].visitors, 42);
    EXPECT_EQ(kept[1].profit, 25);
    EXPECT_EQ(kept[1].experience, 8);
    // A new game begins on 01.01.2000, and a day is recorded with the date reached once it has
    // ended, so the first entry has the second of January.
    EXPECT_EQ(History::date(kept[0]), "02.01.2000");
}

// A hundred years at most are kept, the oldest year going first, so that every saved history loads again.
TEST(HistoryBound, TheOldestYearGoesPastAHundredYears) {
    History history;
    GameState s;
    // The bound is inclusive, so one day more than the limit is recorded and the last step
    // triggers the trimming.
    for (std::size_t i = 0; i <= History::kLongest; ++i) {
        s.s = static_cast<std::int64_t>(i) + 1;
        s.d = static_cast<std::int64_t>(i);
        history.record(s);
    }
    // Of kLongest + 1 days, 365 go at once, leaving kLongest - 364. Day 1 to day 365 are gone, so
    // the first is 366, whose money was set to 365.
    EXPECT_EQ(history.size(), History::kLongest - 364);
    EXPECT_EQ(history.firstDay(), 366);
    EXPECT_EQ(history.days().front().money, 365);
    EXPECT_EQ(history.days().back().money, static_cast<std::int32_t>(History::kLongest));
}

// The month's and the year's ends are kept with the dates the calendar gives them.
TEST_F(HistoryTest, DatesFollowTheCalendar) {
    days(365);
    const auto& kept = game.history.days();
    ASSERT_EQ(kept.size(), 365u);
    // Index 29 is the thirtieth day's end, thirty days after 01.01.2000.
    EXPECT_EQ(History::date(kept[29]), "31.01.2000");
    EXPECT_EQ(History::date(kept[30]), "01.02.2000");
    // 365 days lead exactly to the next New Year, so the game's year 2000 has no leap day; a real
    // calendar would give 31.12.2000 here.
    EXPECT_EQ(History::date(kept[364]), "01.01.2001");
}

TEST_F(HistoryTest, TheSectionMakesTheRoundTripAfterTheGamesOwn) {
    s.pribyl = -5;
    days(3);
    // The largest money and a big visitor count on the last day make the round trip cover wide
    // values as well as the negative profit.
    s.d = std::numeric_limits<std::int32_t>::max();
    s.hosts = 1000000;
    days(1);
    const std::string written = saved().write("");
    const std::size_t section = written.find("[История]\r\n");
    ASSERT_NE(section, std::string::npos);
    EXPECT_GT(section, written.find("[Таблички]")) << "after the game's four sections";
    EXPECT_NE(written.find("\r\ndays=4\r\nstart=1\r\n"), std::string::npos);
    EXPECT_NE(written.find("\r\nprofit=-5,-5,-5,-5\r\n"), std::string::npos);

    // A separate game with its own dialogs and random source can get the history from the text
    // alone, not from anything left in memory.
    RecordingDialogs otherDialogs;
    LinearRandom otherRandom;
    Game other(otherDialogs, otherRandom);
    other.start();
    auto& otherSaved = other.component<save::SavedGames>();
    otherSaved.read(written);
    ASSERT_EQ(other.history.size(), 4u);
    EXPECT_EQ(other.history.firstDay(), 1);
    EXPECT_EQ(historyCsv(other.history), historyCsv(game.history));
    // Writing again must give the same text byte for byte, which covers the game's own keys as
    // well as the history.
    EXPECT_EQ(otherSaved.write(""), written);

    // The game's own sections are those of a file written without a history.
    game.history.reset(0);
    const std::string bare = saved().write("");
    EXPECT_EQ(written.substr(0, section), bare.substr(0, bare.find("[История]")));
}

// The text is taken at day 5 and two more days are played before loading, so there is a live
// history for the load to discard. The loaded day itself has no entry: the next day's end records
// day 6 and moves the start there.
TEST_F(HistoryTest, AFileWithoutTheSectionStartsAnEmptyHistoryAtTheLoadedDay) {
    days(5);
    const std::string text = withSection({});
    days(2);
    saved().read(text);
    EXPECT_TRUE(game.history.empty());
    EXPECT_EQ(game.history.firstDay(), 5);
    days(1);
    EXPECT_EQ(game.history.firstDay(), 6);
    EXPECT_EQ(game.history.size(), 1u);
}

// A section no game writes is dropped whole; the game's own keys load all the same.
TEST_F(HistoryTest, HostileSectionsAreDroppedAndTheGameLoads) {
    const std::string ones = "1,2";
    // Builds a section in which seven series have two values each, while the day count, the start
    // and the money series are chosen by the case. With "2", a start of "0" and two good values it
    // would load.
    auto keys = [&](std::string days, std::string start, std::string money) {
        std::vector<std::pair<std::string, std::string>> k{{"days", days}, {"start", start}};
        for (const char* key : {"day", "month", "year", "experience", "mood", "profit", "visitors"}) {
            k.emplace_back(key, ones);
        }
        k.emplace_back("money", money);
        return k;
    };
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> keys;
    };
    const Case cases[] = {
        {"too long", keys("36501", "0", ones)},
        {"a day count far too large", keys("99999999999999999999", "0", ones)},
        {"a negative day count", keys("-2", "0", ones)},
        {"a day count that is no number", keys("два", "0", ones)},
        {"no start", {{"days", "2"}}},
        {"a start past 32 bits", keys("2", "4294967296", ones)},
        {"a value that is no number", keys("2", "0", "1,x")},
        {"a value past 32 bits", keys("2", "0", "1,2147483648")},
        {"too few values", keys("2", "0", "1")},
        {"too many values", keys("2", "0", "1,2,3")},
        {"an empty value", keys("2", "0", "1,")},
        {"a fraction", keys("2", "0", "1,2.5")},
        {"a series missing", {{"days", "2"}, {"start", "0"}, {"money", ones}}},
        {"more days than values", keys("3", "0", "1,2,3")},
    };
    for (const Case& c : cases) {
        // Zero money makes the written line predictable, so it can be found and exchanged for 777
        // below.
        s.d = 0;
        std::string text = withSection(c.keys);
        const std::size_t money = text.find("\r\nd=0\r\n");
        ASSERT_NE(money, std::string::npos);
        // 7 is the length of the replaced text, the line breaks on both sides included. The new
        // amount proves that the game's own keys were read.
        text.replace(money, 7, "\r\nd=777\r\n");
        // A day played now gives the history an entry; finding it empty after the load shows that
        // the old days were cleared too, not merely that nothing was added.
        days(1);
        saved().read(text);
        EXPECT_TRUE(game.history.empty()) << c.what;
        EXPECT_EQ(s.d, 777) << c.what << ": the game loads";
    }
    // A sound one with blanks around its numbers, as an editor may leave it.
    saved().read(withSection(keys("2", "9", " 5 , -6 ")));
    ASSERT_EQ(game.history.size(), 2u);
    EXPECT_EQ(game.history.days()[1].money, -6);
    // The start key is taken as the number of the first kept day.
    EXPECT_EQ(game.history.firstDay(), 9);
}

// Random damage to a sound section never crashes and leaves either a whole history or none.
TEST_F(HistoryTest, DamagedSectionsLoadWholeOrNotAtAll) {
    days(20);
    const std::string written = saved().write("");
    const std::size_t section = written.find("[История]");
    // The fixed seed makes each run damage the text in the same way, so a failing round can be
    // repeated.
    std::mt19937 generator(20);
    const std::string alphabet = "0123456789,-+ .x=\r\n[]";
    for (int round = 0; round < 300; ++round) {
        std::string text = written;
        // One to five edits a round, each replacing, inserting or deleting characters from the
        // section's header onwards; the text before it stays intact.
        for (int n = 1 + round % 5; n > 0; --n) {
            const std::size_t at = section + generator() % (text.size() - section);
            const char c = alphabet[generator() % alphabet.size()];
            switch (generator() % 3) {
            case 0:
                text[at] = c;
                break;
            case 1:
                text.insert(at, 1, c);
                break;
            default:
                // Near the end fewer characters may be left than asked for; erase then stops at
                // the end of the string.
                text.erase(at, 1 + generator() % 8);
                break;
            }
        }
        saved().read(text);
        for (const HistoryDay& day : game.history.days()) {
            // Profit is the difference of two 32-bit figures, at lowest -4294967295, so anything
            // under twice the minimum could not have come from a played day.
            ASSERT_GE(day.profit, std::int64_t{std::numeric_limits<std::int32_t>::min()} * 2);
        }
        EXPECT_TRUE(game.history.empty() || game.history.size() <= 20u + 9u);
    }
}

TEST_F(HistoryTest, TheCsvHasAHeaderAndADayALine) {
    EXPECT_EQ(historyCsv(game.history), "Дата,Деньги,Опыт,Настроение,Прибыль компаний,Посетители\r\n");
    s.d = 100;
    // Without a salary the day's money moves by the companies' result alone: 100 + 10 - 25 = 85,
    // with -15 as the profit.
    s.zarplata = 0;
    s.pribyl = 10;
    s.rasxody = 25;
    s.hosts = 3;
    days(1);
    const std::string csv = historyCsv(game.history);
    EXPECT_EQ(csv.substr(csv.find('\n') + 1), "02.01.2000,85,0,100,-15,3\r\n");

    // The process number in the name keeps test runs going on at the same time from sharing a
    // file.
    const fs::path path = fs::temp_directory_path() / ("zorbatik-history-" + std::to_string(::getpid()) + ".csv");
    ASSERT_EQ(save::exportHistoryCsv(game.history, path.string()), std::nullopt);
    // Binary mode keeps the line ends as they are on disk, so the comparison covers them too.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str(), csv) << "UTF-8, as written";
    fs::remove(path);
    const std::optional<std::string> error = save::exportHistoryCsv(game.history, "/нет/такой/папки.csv");
    ASSERT_TRUE(error.has_value());
    // Finding the text at position 0 is a prefix check; whatever follows it in the message is left
    // open.
    EXPECT_EQ(error->rfind("Не удалось записать историю в файл «/нет/такой/папки.csv»: такой папки нет", 0), 0u)
        << *error;
}

}  // namespace
}  // namespace zorb
