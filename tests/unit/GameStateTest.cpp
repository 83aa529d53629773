/*
 * Checks the by-name access to GameState and the values the state holds once the program has
 * started. The table from gameVariables() describes the variables, findVariable looks a name up in
 * it, and VariableRef::parse turns a path such as koldnei[3] into a reference that writes straight
 * into the state. The start-up tests walk the same table, so a variable added to it is expected to
 * be zero or empty unless it is listed with another start value.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "GameFixture.h"
#include "state/GameState.h"

namespace zorb {
namespace {

using testing::GameTest;

TEST(GameVariablesTest, EveryNameIsFoundOnceAndPointsIntoTheState) {
    GameState state;
    std::set<std::string_view> seen;
    for (const VariableInfo& info : gameVariables()) {
        SCOPED_TRACE(std::string(info.name));
        EXPECT_TRUE(seen.insert(info.name).second) << "listed twice";
        // The addresses are compared, so the lookup must hand back the table's own entry rather
        // than a copy; the loop takes info by reference for the same reason.
        EXPECT_EQ(findVariable(info.name), &info);
        // A positive last marks an indexed table, probed here at its highest index; a single
        // variable is asked for with index 0.
        const int index = info.last > 0 ? info.last : 0;
        const void* where = nullptr;
        if (info.type == VariableInfo::Type::Int) {
            ASSERT_NE(info.intAt, nullptr);
            EXPECT_EQ(info.textAt, nullptr);
            where = info.intAt(state, index);
        } else {
            ASSERT_NE(info.textAt, nullptr);
            EXPECT_EQ(info.intAt, nullptr);
            where = info.textAt(state, index);
        }
        // The accessor's pointer must fall within the bytes of this very object, so one that leads
        // to a global or a temporary fails.
        const auto* begin = reinterpret_cast<const char*>(&state);
        const auto* at = static_cast<const char*>(where);
        EXPECT_TRUE(at >= begin && at < begin + sizeof(GameState));
    }
    EXPECT_EQ(findVariable("nosuchvariable"), nullptr);
    EXPECT_EQ(findVariable(""), nullptr);
}

TEST(VariableRefTest, ParsesNamesAndIndexesIntoTheLiveState) {
    GameState state;
    auto d = VariableRef::parse(state, "d");
    ASSERT_TRUE(d.has_value());
    EXPECT_FALSE(d->isText());
    d->asInt() = 42;
    EXPECT_EQ(state.d, 42);

    auto third = VariableRef::parse(state, "koldnei[3]");
    ASSERT_TRUE(third.has_value());
    third->asInt() = 7;
    EXPECT_EQ(state.koldnei[3], 7);
    // The neighbours on both sides stay zero, which an index off by one would break.
    EXPECT_EQ(state.koldnei[2], 0);
    EXPECT_EQ(state.koldnei[4], 0);

    auto last = VariableRef::parse(state, "koldnei[11]");
    ASSERT_TRUE(last.has_value());
    last->asInt() = 11;
    EXPECT_EQ(state.koldnei[11], 11);

    auto y = VariableRef::parse(state, "y");
    ASSERT_TRUE(y.has_value());
    EXPECT_TRUE(y->isText());
    y->asText() = "abc";
    EXPECT_EQ(state.y, "abc");

    auto company = VariableRef::parse(state, "companys[50]");
    ASSERT_TRUE(company.has_value());
    company->asText() = "Рога и копыта";
    EXPECT_EQ(state.companys[50], "Рога и копыта");
}

TEST(VariableRefTest, RejectsUnknownNamesAndBadIndexes) {
    GameState state;
    // Indexes run from 1 to last, so for koldnei 0 and 12 fail while 11 passes above. A table
    // needs an index, a single variable such as d takes none, letter case counts, and nothing may
    // surround the digits or follow the closing bracket.
    for (const char* path : {"", "nosuch", "koldnei", "koldnei[0]", "koldnei[12]", "koldnei[-1]", "koldnei[]",
                             "koldnei[x]", "koldnei[3", "koldnei3]", "koldnei[ 3]", "koldnei[3]x", "d[1]",
                             "D", "nosuch[1]"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(VariableRef::parse(state, path).has_value());
    }
}

// Right after the program starts, before a game is begun.
class StartStateTest : public GameTest {};

TEST_F(StartStateTest, OnlyTheListedVariablesStartNonZero) {
    std::map<std::string, std::int64_t> ints{{"d", 500},     {"l", 100},        {"god", 2000},
                                             {"zarplata", 1}, {"effektrab", 1},  {"proverkayrovnia", 1},
                                             {"lanrus", 1}};
    std::map<std::string, std::string> texts{{"y", "500"}, {"u", "0"}, {"h", "100"}};
    // The vectors count from 0 but the game's tables from 1, so entry i is compared with element i
    // - 1: zernye[3] must be 6, the element at 2.
    const std::map<std::string, std::vector<int>> tables{
        {"krasnye", {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36}},
        {"zernye", {2, 4, 6, 8, 10, 11, 13, 15, 17, 20, 22, 24, 26, 28, 29, 31, 33, 35}},
        {"stolbec10", {1, 4, 7, 10, 13, 16, 19, 22, 25, 28, 31, 34}},
        {"stolbec20", {2, 5, 8, 11, 14, 17, 20, 23, 26, 29, 32, 35}},
        {"stolbec30", {3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33, 36}},
    };
    for (const VariableInfo& info : gameVariables()) {
        const std::string name(info.name);
        // A single variable makes one pass with index 0; a table runs from 1 to last.
        const int first = info.last > 0 ? 1 : 0;
        const int last = info.last > 0 ? info.last : 0;
        for (int i = first; i <= last; ++i) {
            std::string where = name;
            if (info.last > 0) {
                where.append("[").append(std::to_string(i)).append("]");
            }
            SCOPED_TRACE(where);
            if (info.type == VariableInfo::Type::Text) {
                std::string expected = texts.count(name) ? texts.at(name) : "";
                EXPECT_EQ(*info.textAt(s, i), expected);
            } else if (tables.count(name)) {
                // Stops the test on a length mismatch before the element read below could run past
                // the vector.
                ASSERT_EQ(tables.at(name).size(), static_cast<std::size_t>(info.last));
                EXPECT_EQ(*info.intAt(s, i), tables.at(name)[i - 1]);
            } else {
                std::int64_t expected = ints.count(name) ? ints.at(name) : 0;
                EXPECT_EQ(*info.intAt(s, i), expected);
            }
        }
    }
}

TEST_F(StartStateTest, PreGameWindowWaitsAndOnlyTheLevelCheckTicks) {
    EXPECT_TRUE(win("Form28").visible());
    EXPECT_FALSE(win("Form1").visible());
    EXPECT_FALSE(win("Form33").visible());
    EXPECT_FALSE(game.ended());
    for (Window* w : game.screens.windows()) {
        for (Element* timer : w->timers()) {
            SCOPED_TRACE(timer->path());
            // Comparing the two conditions checks both directions: Form29.Timer1 must be on and
            // the other timers off.
            EXPECT_EQ(timer->enabled(), timer->path() == "Form29.Timer1");
        }
    }
    // No day passes before the game is begun.
    advance(60000);
    EXPECT_EQ(s.day, 0);
    EXPECT_EQ(s.d, 500);
    EXPECT_EQ(s.l, 100);
}

}  // namespace
}  // namespace zorb
