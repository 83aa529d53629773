/*
 * Feeds whole scripts to ScriptRunner as text and compares the returned status and the complete
 * transcript, one table row for each behaviour of the script language. A row's script goes into
 * run() through one string stream and what the runner writes is collected in another. Status 0
 * means that the script ran with its expectations held, 1 that it went on past a failed one, and 2
 * that an error ended it. The last test gives two scripts to one runner to show that game state
 * does not carry over.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>

#include "runner/ScriptRunner.h"

namespace zorb {
namespace {

// A script, its exit status and the transcript it must write.
struct ScriptCase {
    // Becomes the suffix of the test's name, so it must be unique in the table and made of
    // characters GoogleTest accepts there.
    const char* name;
    // One command per line. Failures and errors in the transcript count these lines from 1, so a
    // command inserted in a row shifts the numbers it expects.
    const char* script;
    int status;
    // Compared as a whole, final newline included, so a row also proves that nothing else was
    // written.
    const char* transcript;
};

// GoogleTest finds this overload by argument-dependent lookup when it reports a parameter; without
// it the report would show the struct's raw bytes.
void PrintTo(const ScriptCase& c, std::ostream* os) {
    *os << c.name;
}

// Types a player name and starts the game. The table rows spell the same two lines out, since a
// pointer cannot be joined to a string literal the way adjacent literals are.
constexpr const char* kStart = "type Form28.Edit1 \"Вася\"\nclick Form28.Image1\n";

class ScriptRunnerTest : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(ScriptRunnerTest, WritesTheTranscriptAndStatus) {
    const ScriptCase& c = GetParam();
    std::istringstream script(c.script);
    std::ostringstream transcript;
    ScriptRunner runner(transcript);
    EXPECT_EQ(runner.run(script), c.status);
    EXPECT_EQ(transcript.str(), c.transcript);
}

INSTANTIATE_TEST_SUITE_P(
    Language, ScriptRunnerTest,
    ::testing::Values(
        ScriptCase{"CommentsBlankLinesAndPrint", "# a comment\n\n   \nprint d\nprint koldnei[11]\n", 0,
                   "d = 500\nkoldnei[11] = 0\n"},
        ScriptCase{"QuotedWords", "set u \"a \\\"b\\\" \\\\c \\x\"\nprint u\n", 0, "u = a \"b\" \\c \\x\n"},
        ScriptCase{"LineBreaksPrintAsBackslashN", "set Form23.Memo1.Text \"one\\ntwo\"\nprint Form23.Memo1.Text\n",
                   0, "Form23.Memo1.Text = one\\ntwo\n"},
        ScriptCase{"FailedExpectGoesOn", "expect d \"501\"\nprint l\n", 1,
                   "FAIL line 1: d = 500 (expected 501)\nl = 100\n"},
        ScriptCase{"UnreachableElementIsIgnored", "click Form1.Image2\n  click Form28.Image4  \n", 0,
                   "ignored: click Form1.Image2\nignored: click Form28.Image4\n"},
        ScriptCase{"MessagesAreTakenInOrder",
                   "click Form28.Image3\nclick Form28.Image1\nexpect-message \"Вы не ввели имя\"\n"
                   "expect-no-message\nexpect-message \"Вы не ввели имя\"\nexpect-message \"x\"\n",
                   1,
                   "message: Вы не ввели имя\nmessage: Вы не ввели имя\n"
                   "FAIL line 4: message Вы не ввели имя (expected (none))\n"
                   "FAIL line 6: message (none) (expected x)\n"},
        ScriptCase{"SeenLines", "menu Form1.Readme1\nclick Form28.Label10\nexpect-seen \"open: readme.txt\"\n"
                   "expect-seen \"open: other.txt\"\n",
                   1, "ignored: menu Form1.Readme1\nopen: readme.txt\nFAIL line 4: not seen open: other.txt\n"},
        ScriptCase{"ReadmeOpensWithoutWaiting", "click Form28.Image2\nprint d\n", 0, "open: readme.txt\nd = 500\n"},
        ScriptCase{"ExitEndsTheProgram",
                   "type Form28.Edit1 \"Вася\"\nclick Form28.Image1\nmenu Form1.N4\nclick Form28.Image5\nprint d\n", 0,
                   "ended\n"},
        ScriptCase{"UnknownCommand", "print d\njump Form1\nprint d\n", 2,
                   "d = 500\nerror: line 2: unknown command \"jump\"\n"},
        ScriptCase{"UnknownWindow", "click Form99.Image1\n", 2,
                   "error: line 1: \"Form99.Image1\" is not an element of the game\n"},
        ScriptCase{"UnknownVariable", "print money\n", 2, "error: line 1: \"money\" is not a variable of the game\n"},
        ScriptCase{"IndexOutOfRange", "print koldnei[12]\n", 2,
                   "error: line 1: \"koldnei[12]\" is not a variable of the game\n"},
        ScriptCase{"PropertyOfAnotherKind", "print Form1.Timer1.Caption\n", 2,
                   "error: line 1: \"Form1.Timer1.Caption\": the property does not apply to this kind of element\n"},
        ScriptCase{"NumberThatDoesNotFit", "set d 2147483648\n", 2,
                   "error: line 1: value 2147483648 does not fit d\n"},
        ScriptCase{"FlagThatDoesNotFit", "set Form1.Visible 2\n", 2,
                   "error: line 1: value 2 does not fit Form1.Visible (0 or 1)\n"},
        ScriptCase{"UnusedAnswer", "print d\nanswer \"5\"\ncancel\n", 2,
                   "d = 500\nerror: line 2: the queued answer was never used\n"},
        ScriptCase{"UnusedRandomValue", "random 3\n", 2, "error: line 1: the queued random value was never used\n"},
        ScriptCase{"UnusedHold", "print d\nhold 10\n", 2, "d = 500\nerror: line 2: the queued hold was never used\n"},
        ScriptCase{"HoldIsMilliseconds", "hold -1\n", 2,
                   "error: line 1: value -1 is not a number of milliseconds (0 .. 3153600000000)\n"},
        // The save dialog held open for a day and a half: the day passes while it is open, and it takes its
        // answer when it returns.
        ScriptCase{"HeldDialogLetsTimersFire",
                   "type Form28.Edit1 \"Вася\"\nclick Form28.Image1\nhold 7500\nfile-cancel\nmenu Form1.N2\n"
                   "print Form1.Label5.Caption\nwait 2499\nprint Form1.Label5.Caption\nwait 1\n"
                   "print Form1.Label5.Caption\n",
                   0,
                   "save-dialog -> (cancel)\nForm1.Label5.Caption = День: 1\nForm1.Label5.Caption = День: 1\n"
                   "Form1.Label5.Caption = День: 2\n"},
        // A box held past the end of a wait: the wait ends when the box returns.
        ScriptCase{"HeldBoxOutlastsTheWait",
                   "type Form28.Edit1 \"Вася\"\nclick Form28.Image1\nset o 100\nset variantofvictory 2\n"
                   "set ytuyg 50\nhold 12000\nwait 5000\nprint Form1.Label5.Caption\nwait 2999\n"
                   "print Form1.Label5.Caption\nwait 1\nprint Form1.Label5.Caption\n",
                   0,
                   "message: Поздравляю, вы победили!!! Игра продолжится, пока вы сами не захотите выйти\n"
                   "Form1.Label5.Caption = День: 3\nForm1.Label5.Caption = День: 3\n"
                   "Form1.Label5.Caption = День: 4\n"},
        // An input box takes its answer when it returns, so a box held open still needs one queued.
        ScriptCase{"HeldInputBoxNeedsItsAnswer",
                   "type Form28.Edit1 \"Вася\"\nclick Form28.Image1\nhold 100\nmenu Form1.N2\n", 2,
                   "error: line 4: save dialog asked with no file queued\n"},
        ScriptCase{"WaitRunsTheClock", "type Form28.Edit1 \"Вася\"\nclick Form28.Image1\nwait 4999\n"
                   "print Form1.Label5.Caption\nwait 1\nprint Form1.Label5.Caption\n",
                   0, "Form1.Label5.Caption = День: 0\nForm1.Label5.Caption = День: 1\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The first script changes d and leaves the opening window; the second, given to the same runner,
// must find 500 and the opening window again. Only the second prints, so the shared transcript
// holds its three lines alone.
TEST(ScriptRunner, EachScriptStartsAFreshProgram) {
    std::ostringstream transcript;
    ScriptRunner runner(transcript);
    std::istringstream first(std::string(kStart) + "set d 9\n");
    std::istringstream second("print d\nprint Form28.Visible\nprint Form1.Visible\n");
    EXPECT_EQ(runner.run(first), 0);
    EXPECT_EQ(runner.run(second), 0);
    EXPECT_EQ(transcript.str(), "d = 500\nForm28.Visible = 1\nForm1.Visible = 0\n");
}

}  // namespace
}  // namespace zorb
