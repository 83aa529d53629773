/*
 * Drives the main screen of a freshly started game through pausing, pointer movement, the virus
 * button, the information panel, the help screens and the trips to activity screens and back. The
 * tests write conditions straight into the state `s` or onto elements, act through `hover`,
 * `click` and `chooseMenu`, and move the clock with `advance` or `days`. They then read back `s`,
 * element flags and texts, and the recorded dialog messages. Conditions have to be set before the
 * pause, resume or click that evaluates them, because the screen works from the values it finds at
 * that moment.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "core/Activities.h"

namespace zorb {
namespace {

using testing::GameTest;
using testing::kDay;

using testing::kHover;
using testing::kNormal;

// Picture and caption act as one button: the tests expect both halves to be enabled or disabled
// together, and either half to react to the pointer.
struct ActivityButton {
    const char* image;
    const char* label;
};

// The main screen's activity buttons and their captions; Image18 is the virus button.
constexpr std::array<ActivityButton, 18> kButtons{{
    {"Image1", "Label31"},  {"Image2", "Label32"},  {"Image3", "Label33"},  {"Image4", "Label34"},
    {"Image5", "Label35"},  {"Image6", "Label36"},  {"Image7", "Label37"},  {"Image8", "Label38"},
    {"Image9", "Label39"},  {"Image10", "Label40"}, {"Image11", "Label22"}, {"Image12", "Label53"},
    {"Image13", "Label54"}, {"Image14", "Label55"}, {"Image15", "Label56"}, {"Image16", "Label8"},
    {"Image17", "Label57"}, {"Image18", "Label23"},
}};

// The pause has to stop all ten of these, but resuming does not simply mirror the list:
// Form29.Timer4 stays off, and the timers of forms 10, 26, 27 and 31 depend on flags in the state.
constexpr std::array<const char*, 10> kPausedTimers{"Form1.Timer1",  "Form1.Timer2",  "Form1.Timer4",
                                                    "Form10.Timer1", "Form10.Timer2", "Form26.Timer1",
                                                    "Form27.Timer1", "Form29.Timer1", "Form29.Timer4",
                                                    "Form31.Timer1"};

class MainScreenTest : public GameTest {
protected:
    void SetUp() override { startNewGame(); }

    Element& f1(const std::string& name) { return el("Form1." + name); }

    // Lists names in the order in which the window collection yields them. Comparing the result
    // with a one-element vector therefore also proves that no second window is showing.
    std::vector<std::string> visibleWindows() const {
        std::vector<std::string> names;
        for (const Window* w : game.screens.windows()) {
            if (w->visible()) {
                names.push_back(w->name());
            }
        }
        return names;
    }

    // The shown lines of the information panel, top to bottom.
    std::vector<std::string> infoLines() {
        std::vector<const Element*> lines;
        for (const auto& e : win("Form1").elements()) {
            // The parent is compared by address, so only direct children of the panel count.
            // Label9 is the panel's title and Label52 its close control; leaving them in would
            // make every expected line count wrong.
            if (e->parent() == &f1("Panel1") && e->kind() == ElementKind::Label && e->name() != "Label9" &&
                e->name() != "Label52" && e->visible()) {
                lines.push_back(e.get());
            }
        }
        // Element order need not be screen order, so the lines are sorted by their top edge. Tests
        // that index into the result, such as `lines[0]` or `lines[i - 1]`, depend on this. Two
        // lines with the same top would come out in an unspecified order, since `std::sort` is not
        // stable.
        std::sort(lines.begin(), lines.end(),
                  [](const Element* a, const Element* b) { return a->rect().top < b->rect().top; });
        std::vector<std::string> texts;
        for (const Element* line : lines) {
            texts.push_back(line->text());
        }
        return texts;
    }
};

// ---------------------------------------------------------------------------------------------------------
// Pause and resume

TEST_F(MainScreenTest, PauseStopsTimeAndTheActivities) {
    // All ten timers are switched on first. Otherwise a timer that was idle anyway would pass the
    // check below without the pause having stopped it.
    for (const char* timer : kPausedTimers) {
        el(timer).enable();
    }
    // The two menu items exclude each other: resume (N18) is refused until the pause (N17) is
    // chosen, and the pause is refused while it already holds.
    ASSERT_FALSE(game.chooseMenu(f1("N18")));
    ASSERT_TRUE(game.chooseMenu(f1("N17")));
    EXPECT_FALSE(f1("N17").enabled());
    EXPECT_TRUE(f1("N18").enabled());
    for (const char* timer : kPausedTimers) {
        EXPECT_FALSE(el(timer).enabled()) << timer;
    }
    for (const ActivityButton& b : kButtons) {
        EXPECT_FALSE(f1(b.image).enabled()) << b.image;
        EXPECT_FALSE(f1(b.label).enabled()) << b.label;
    }
    for (const char* name : {"Label2", "Label15"}) {
        EXPECT_FALSE(f1(name).enabled()) << name;
    }
    // These stay usable during a pause, among them the education label, the exit item and the help
    // items, which other tests choose while the game is paused.
    for (const char* name : {"Label60", "Label58", "N1", "N4", "N5", "N6", "N7", "N16", "N8"}) {
        EXPECT_TRUE(f1(name).enabled()) << name;
    }
    EXPECT_FALSE(game.click(f1("Image5")));
    EXPECT_FALSE(game.chooseMenu(f1("N17")));
    // A full minute spans many day and mood periods, so an unchanged day, mood and money show that
    // nothing ticked, not merely that a tick was late.
    advance(60000);
    EXPECT_EQ(s.day, 0);
    EXPECT_EQ(s.l, 100);
    EXPECT_EQ(s.d, 500);
}

// The two seconds played before the pause are dropped, not credited: the first day arrives exactly
// `kDay` after the resume, not `kDay - 2000`. The 18 seconds spent paused do not count either.
TEST_F(MainScreenTest, ResumedDaysCountFromTheResume) {
    advance(2000);
    ASSERT_TRUE(game.chooseMenu(f1("N17")));
    advance(18000);
    ASSERT_TRUE(game.chooseMenu(f1("N18")));
    EXPECT_TRUE(f1("N17").enabled());
    EXPECT_FALSE(f1("N18").enabled());
    advance(kDay - 1);
    EXPECT_EQ(s.day, 0);
    advance(1);
    EXPECT_EQ(s.day, 1);
    EXPECT_EQ(s.l, 99);  // the mood ticked four seconds after the resume
}

struct ResumeCase {
    const char* name;
    // Copied into the `provform…` fields of the state, which decide on resume whether each
    // screen's timer starts again. Only the exact value 1 counts as running.
    int form10t1, form10t2, form26t1, form27t1, form31t1;
    int kolizfirm;
    int partsMissing;  // how many of the nine basic computer parts are missing (from the end of the list)
    bool modem;
};
// Test names show the case, not its bytes.
void PrintTo(const ResumeCase& c, std::ostream* os) {
    *os << c.name;
}

// Takes the new game from MainScreenTest and adds the parameter, so every case begins with a fresh
// state and nothing leaks from one row to the next.
class ResumeTest : public MainScreenTest, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(ResumeTest, ResumeRestartsWhatWasRunningAndReopensWhatIsOpenToThePlayer) {
    const ResumeCase& c = GetParam();
    // Pointers to members let one loop fill a varying number of fields. The order matters: parts
    // are filled from the front, so `klava` is the first to be left out, and the KeyboardMissing
    // case relies on it being last.
    std::string GameState::*const parts[] = {&GameState::proces,  &GameState::mater,    &GameState::vinzester,
                                             &GameState::videokarta, &GameState::operativ, &GameState::monitors,
                                             &GameState::cdpriv,  &GameState::mouse,    &GameState::klava};
    // With `partsMissing` 9 the loop does not run and no part is owned; with 0 all nine are
    // filled; with 1 it stops after `mouse` and leaves `klava` empty.
    for (int i = 0; i < 9 - c.partsMissing; ++i) {
        s.*parts[i] = "деталь";
    }
    if (c.modem) {
        s.modem = "модем";
    }
    // Only the flags are set here, while the matching timers are never switched on by the test. A
    // timer found running after the resume was therefore started because of its flag, not because
    // the pause remembered its earlier state.
    s.provform10timer1 = c.form10t1;
    s.provform10timer2 = c.form10t2;
    s.provform26timer1 = c.form26t1;
    s.provform27timer1 = c.form27t1;
    s.provform31timer1 = c.form31t1;
    s.kolizfirm = c.kolizfirm;
    // Switched on although most cases have no company. After the resume they must be off again
    // when `kolizfirm` is 0, which shows that availability is worked out afresh rather than
    // restored.
    for (const char* name : {"Image8", "Label38", "Image15", "Label56", "Image16", "Label8"}) {
        f1(name).enable();
    }
    // Running before the pause on purpose, so that finding it off after the resume shows it is not
    // brought back.
    el("Form29.Timer4").enable();

    ASSERT_TRUE(game.chooseMenu(f1("N17")));
    ASSERT_TRUE(game.chooseMenu(f1("N18")));

    // These four start in every case, whatever the flags say. For Form1.Timer4 this holds even at
    // full mood; its own tick switches it off again when the mood is above zero.
    for (const char* timer : {"Form1.Timer1", "Form1.Timer2", "Form1.Timer4", "Form29.Timer1"}) {
        EXPECT_TRUE(el(timer).enabled()) << timer;
    }
    EXPECT_FALSE(el("Form29.Timer4").enabled());
    // The comparison with 1 is strict. The OnlyOneMeansRunning case stores 2, -1, 2, 2 and 3, and
    // all five timers must stay off.
    EXPECT_EQ(el("Form10.Timer1").enabled(), c.form10t1 == 1);
    EXPECT_EQ(el("Form10.Timer2").enabled(), c.form10t2 == 1);
    EXPECT_EQ(el("Form26.Timer1").enabled(), c.form26t1 == 1);
    EXPECT_EQ(el("Form27.Timer1").enabled(), c.form27t1 == 1);
    EXPECT_EQ(el("Form31.Timer1").enabled(), c.form31t1 == 1);

    const bool computer = c.partsMissing == 0;
    const bool company = c.kolizfirm >= 1;
    // Works out the expected state of each button from the case alone. Image2 needs all nine
    // parts, Image3 needs those and a modem, five buttons need at least one company, and the rest
    // are open. In KeyboardMissing the modem does not help: `computer` is false, so Image2 and
    // Image3 are both closed.
    for (const ActivityButton& b : kButtons) {
        const std::string image = b.image;
        bool expected = true;
        if (image == "Image2") {
            expected = computer;
        } else if (image == "Image3") {
            expected = computer && c.modem;
        } else if (image == "Image7" || image == "Image8" || image == "Image14" || image == "Image15" ||
                   image == "Image16") {
            expected = company;
        }
        EXPECT_EQ(f1(b.image).enabled(), expected) << b.image;
        EXPECT_EQ(f1(b.label).enabled(), expected) << b.label;
    }
    EXPECT_TRUE(f1("Label2").enabled());
    EXPECT_TRUE(f1("Label15").enabled());
}

// The rows vary one condition at a time around a plain game. Company counts 1 and 7 show that the
// number does not matter once it reaches one, and OnlyAModem shows that a modem without a computer
// opens nothing.
INSTANTIATE_TEST_SUITE_P(
    States, ResumeTest,
    ::testing::Values(ResumeCase{"Plain", 0, 0, 0, 0, 0, 0, 9, false},
                      ResumeCase{"AllScreenTimersWereRunning", 1, 1, 1, 1, 1, 0, 9, false},
                      ResumeCase{"SomeScreenTimersWereRunning", 0, 1, 0, 1, 0, 0, 9, false},
                      ResumeCase{"OnlyOneMeansRunning", 2, -1, 2, 2, 3, 0, 9, false},
                      ResumeCase{"WithACompany", 0, 0, 0, 0, 0, 1, 9, false},
                      ResumeCase{"WithManyCompanies", 0, 0, 0, 0, 0, 7, 9, false},
                      ResumeCase{"ComputerWithoutModem", 0, 0, 0, 0, 0, 0, 0, false},
                      ResumeCase{"ComputerWithModem", 0, 0, 0, 0, 0, 0, 0, true},
                      ResumeCase{"KeyboardMissing", 0, 0, 0, 0, 0, 0, 1, true},
                      ResumeCase{"OnlyAModem", 0, 0, 0, 0, 0, 0, 9, true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------------------
// The pointer over the main screen

TEST_F(MainScreenTest, PointerOverTheWindowForgivesDebtsWithoutRewritingTheMoneyLine) {
    struct Case {
        std::int64_t before, after;
    };
    // Negative money becomes 0, while zero and positive amounts stay as they are. The smallest
    // 32-bit value is written as a subtraction because 2147483648 does not fit an int literal.
    for (const Case& c : {Case{-50, 0}, Case{0, 0}, Case{-2147483647 - 1, 0}, Case{1, 1}, Case{777, 777}}) {
        SCOPED_TRACE(std::to_string(c.before));
        s.d = c.before;
        ASSERT_TRUE(game.hover(win("Form1")));
        EXPECT_EQ(s.d, c.after);
        // The label still shows the starting 500 because the test changed `s.d` directly and the
        // hover corrects only the number, not the text.
        EXPECT_EQ(text("Form1.Label4"), "Деньги: 500$");
    }
}

// The hint text is written to Form22 whether or not that window is showing, and moving the pointer
// from an element to the bare window clears it.
TEST_F(MainScreenTest, StatusHintsGoToTheHintWindowEvenWhenItIsHidden) {
    ASSERT_FALSE(win("Form22").visible());
    ASSERT_TRUE(game.hover(f1("Label4")));
    EXPECT_EQ(text("Form22.Memo1"), "Показывает сколько денег на вашем счету");
    ASSERT_TRUE(game.hover(win("Form1")));
    EXPECT_EQ(text("Form22.Memo1"), "");
}

TEST_F(MainScreenTest, ActivityPicturesLightUpUnderThePointer) {
    // The virus button starts hidden, so its two halves are shown by hand to take part in the
    // sweep over all the buttons.
    f1("Image18").show();
    f1("Label23").show();
    for (const ActivityButton& b : kButtons) {
        f1(b.image).enable();
        f1(b.label).enable();
        EXPECT_EQ(f1(b.image).picture(), kNormal) << b.image;
    }
    // Alternates the half that is pointed at: Image1 by its picture, Image2 through Label32, and
    // so on. The picture must light up in both cases.
    bool viaCaption = false;
    for (const ActivityButton& b : kButtons) {
        SCOPED_TRACE(b.image);
        ASSERT_TRUE(game.hover(f1(viaCaption ? b.label : b.image)));
        viaCaption = !viaCaption;
        for (const ActivityButton& other : kButtons) {
            // Compares addresses to tell whether this is the hovered entry. That works because
            // both loops take references into the same array; copying the entries would make the
            // comparison false throughout.
            EXPECT_EQ(f1(other.image).picture(), &other == &b ? kHover : kNormal) << other.image;
        }
        ASSERT_TRUE(game.hover(win("Form1")));
        EXPECT_EQ(f1(b.image).picture(), kNormal);
    }
}

// ---------------------------------------------------------------------------------------------------------
// The virus button

TEST_F(MainScreenTest, VirusRemovalNeedsFreshAntivirusBases) {
    EXPECT_FALSE(game.click(f1("Image18")));  // hidden while there is no virus
    f1("Image18").show();
    f1("Label23").show();
    struct Case {
        int daysSinceRefresh;
        bool removed;
    };
    const char* removedText =
        "Вы удачно дезактивировали и удалили вирус с компьютера. Его вредоносное действие прекращено";
    const char* outdatedText = "У вас устаревшие антивирусные базы, вы не можете уничтожить вирус";
    bool viaCaption = false;
    // The limit is inclusive: ten days still removes the virus and eleven does not. A negative
    // count is treated as fresh.
    for (const Case& c : {Case{0, true}, Case{10, true}, Case{11, false}, Case{400, false}, Case{-3, true}}) {
        SCOPED_TRACE(c.daysSinceRefresh);
        // Messages and the virus are reset for each case, because earlier cases leave their
        // message behind and successful ones clear `virusKind`. A failed removal must leave the
        // value at 3.
        dialogs.messages.clear();
        s.virusKind = 3;
        s.poslerefresh = c.daysSinceRefresh;
        ASSERT_TRUE(game.click(f1(viaCaption ? "Label23" : "Image18")));
        viaCaption = !viaCaption;
        EXPECT_EQ(dialogs.messages, std::vector<std::string>{c.removed ? removedText : outdatedText});
        EXPECT_EQ(s.virusKind, c.removed ? 0 : 3);
    }
}

// Reaches the same limit by letting days pass instead of setting `poslerefresh`, which shows that
// the count grows with the days of a new game. The virus goes after day 10, but a new one survives
// the click after day 11.
TEST_F(MainScreenTest, AntivirusBasesGrowOldAfterTenDays) {
    f1("Image18").show();
    s.virusKind = 1;
    days(10);
    ASSERT_TRUE(game.click(f1("Image18")));
    EXPECT_EQ(s.virusKind, 0);
    s.virusKind = 1;
    days(1);
    ASSERT_TRUE(game.click(f1("Image18")));
    EXPECT_EQ(s.virusKind, 1);
}

// ---------------------------------------------------------------------------------------------------------
// The information panel

TEST_F(MainScreenTest, HardwareListsAllTwentyTwoParts) {
    EXPECT_FALSE(f1("Panel1").visible());
    ASSERT_TRUE(game.click(f1("Label2")));
    EXPECT_TRUE(f1("Panel1").visible());
    EXPECT_EQ(text("Form1.Label9"), "Хард:");
    std::vector<std::string> lines = infoLines();
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(lines[0], "Материнская плата:  нет");
    for (const std::string& line : lines) {
        EXPECT_TRUE(line.ends_with(":  нет")) << line;
    }

    // Changing the state does not by itself touch the panel in this test; the second click on the
    // same label fills the lines again from the current values.
    s.mater = "ASUS P5";
    ASSERT_TRUE(game.click(f1("Label2")));
    EXPECT_EQ(infoLines().front(), "Материнская плата:  ASUS P5");
}

// Hardware is opened first so that its 22 lines are on the panel. Getting three afterwards proves
// that the switch hides the surplus lines as well as rewriting those it uses.
TEST_F(MainScreenTest, SoftwareShowsThreeLinesOnly) {
    ASSERT_TRUE(game.click(f1("Label2")));
    ASSERT_TRUE(game.click(f1("Label15")));
    EXPECT_TRUE(f1("Panel1").visible());
    std::vector<std::string> lines = infoLines();
    ASSERT_EQ(lines.size(), 3u);
    for (const std::string& line : lines) {
        EXPECT_TRUE(line.ends_with(":  нет")) << line;
    }
}

// Two things decide each line: whether the offer's picture on Form34 is disabled, which marks it
// as taken, and the days left in `koldnei`. Taken with days left means underway, taken with zero
// means done, and an enabled picture means missing whatever the count says, as offer 3 shows with
// its 9.
TEST_F(MainScreenTest, EducationTellsWhatIsDoneUnderwayOrMissing) {
    Window& education = win("Form34");
    education["Image1"].disable();
    s.koldnei[1] = 5;  // underway
    education["Image2"].disable();
    s.koldnei[2] = 0;  // done
    s.koldnei[3] = 9;  // not enrolled: the count does not matter
    education["Image11"].disable();
    s.koldnei[11] = 1;
    education["Image12"].disable();  // the gym has no count

    ASSERT_TRUE(game.click(f1("Label2")));
    ASSERT_TRUE(game.click(f1("Label60")));
    EXPECT_TRUE(f1("Panel1").visible());
    std::vector<std::string> lines = infoLines();
    ASSERT_EQ(lines.size(), 12u);
    // Offers are numbered from 1 while the lines are indexed from 0, so offer 11 is `lines[10]`.
    // This relies on the panel listing the offers from top to bottom in number order.
    for (int i = 1; i <= 12; ++i) {
        SCOPED_TRACE("offer " + std::to_string(i));
        std::string ending = ":  нет";
        if (i == 1) {
            ending = ":  до получения осталось 5 дней";
        } else if (i == 11) {
            ending = ":  до получения осталось 1 дней";
        } else if (i == 2 || i == 12) {
            ending = ":  есть";
        }
        EXPECT_TRUE(lines[i - 1].ends_with(ending)) << lines[i - 1];
        // The line must be longer than its ending, so a line that lost the name of its offer would
        // fail.
        EXPECT_GT(lines[i - 1].size(), ending.size());
    }
}

TEST_F(MainScreenTest, CloseHidesThePanelAndEducationStaysOpenDuringThePause) {
    ASSERT_TRUE(game.click(f1("Label15")));
    ASSERT_TRUE(game.click(f1("Label52")));
    EXPECT_FALSE(f1("Panel1").visible());

    // The pause closes hardware and software but not education, so the last click must fill and
    // show the panel while time stands still.
    ASSERT_TRUE(game.chooseMenu(f1("N17")));
    EXPECT_FALSE(game.click(f1("Label2")));
    EXPECT_FALSE(game.click(f1("Label15")));
    ASSERT_TRUE(game.click(f1("Label60")));
    EXPECT_TRUE(f1("Panel1").visible());
    EXPECT_EQ(infoLines().size(), 12u);
}

// ---------------------------------------------------------------------------------------------------------
// Help screens from the menu

struct HelpCase {
    const char* menu;
    const char* screen;
    const char* backImage;
    const char* backLabel;
    // True when opening the screen stops the day and mood timers; when false, days go on passing
    // behind the help screen.
    bool stopsTime;
};
// Test names show the case, not its bytes.
void PrintTo(const HelpCase& c, std::ostream* os) {
    *os << c.menu;
}

class HelpScreenTest : public MainScreenTest, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(HelpScreenTest, OpensAndComesBack) {
    const HelpCase& c = GetParam();
    const std::string screen = c.screen;
    // Both ways back are tried in the same game, so `day` is read anew on each pass. For N16 the
    // first pass goes from 0 to 3 on the help screen and to 4 after it, and the second starts from
    // 4.
    for (const char* back : {c.backImage, c.backLabel}) {
        SCOPED_TRACE(back);
        const std::int64_t day = s.day;
        ASSERT_TRUE(game.chooseMenu(f1(c.menu)));
        EXPECT_TRUE(win(screen).visible());
        EXPECT_EQ(f1("Timer1").enabled(), !c.stopsTime);
        EXPECT_EQ(f1("Timer2").enabled(), !c.stopsTime);
        advance(3 * kDay);
        EXPECT_EQ(s.day, c.stopsTime ? day : day + 3);

        ASSERT_TRUE(game.click(el(screen + "." + back)));
        EXPECT_TRUE(win("Form1").visible());
        EXPECT_TRUE(f1("Timer1").enabled());
        EXPECT_TRUE(f1("Timer2").enabled());
        // One full `kDay` after coming back must bring exactly one more day, both for a timer that
        // was restarted and for one that never stopped.
        advance(kDay);
        EXPECT_EQ(s.day, (c.stopsTime ? day : day + 3) + 1);
    }
}

// Going back from a help screen starts both timers without regard to the pause, even for Form23,
// which does not stop them itself. A change to the back action therefore also changes what happens
// in a paused game.
TEST_P(HelpScreenTest, BackRestartsTheDaysEvenWhenPaused) {
    const HelpCase& c = GetParam();
    ASSERT_TRUE(game.chooseMenu(f1("N17")));
    ASSERT_TRUE(game.chooseMenu(f1(c.menu)));
    ASSERT_TRUE(win(c.screen).visible());
    EXPECT_EQ(win(c.screen).spec().back, c.backImage) << "the picture that Escape presses";
    ASSERT_TRUE(game.click(el(std::string(c.screen) + "." + c.backImage)));
    EXPECT_TRUE(win("Form1").visible());
    EXPECT_TRUE(f1("Timer1").enabled());
    EXPECT_TRUE(f1("Timer2").enabled());
    advance(kDay);
    EXPECT_EQ(s.day, 1);
}

INSTANTIATE_TEST_SUITE_P(Menu, HelpScreenTest,
                         ::testing::Values(HelpCase{"N6", "Form3", "Image1", "Label23", true},
                                           HelpCase{"N7", "Form5", "Image2", "Label16", true},
                                           HelpCase{"N16", "Form23", "Image1", "Label7", false}),
                         [](const auto& info) { return std::string(info.param.screen); });

// ---------------------------------------------------------------------------------------------------------
// The way back

// Every activity screen names the picture button of its "Назад" (the Escape key presses it), and a click on
// it brings the main screen back.
TEST_F(MainScreenTest, EveryActivityScreenDeclaresItsWayBack) {
    // Every pass has to end on the main screen, because the next one clicks a button there. The
    // button is enabled by hand first, since a new game need not offer every activity.
    for (const Activity& activity : kActivities) {
        const WindowSpec& declared = *activity.screen->window;
        SCOPED_TRACE(declared.name);
        f1(activity.image).enable();
        f1(activity.label).enable();
        ASSERT_TRUE(game.click(f1(activity.image)));
        Window& screen = win(declared.name);
        ASSERT_TRUE(screen.visible());
        Element* back = screen.find(declared.back);
        // These two checks are fatal because the lines after them dereference `back`, `button` and
        // the button's label.
        ASSERT_NE(back, nullptr) << "no element \"" << declared.back << "\"";
        const PictureButton* button = screen.pictureButtonOf(*back);
        // The declared element must be the picture half itself. Naming the caption would still
        // find the button, but the address comparison would fail.
        ASSERT_TRUE(button != nullptr && button->image == back && button->label != nullptr)
            << declared.back << " is not the picture of a picture button";
        EXPECT_EQ(button->label->text(), "Назад");
        ASSERT_TRUE(game.click(*back));
        // The current `s.d` and `s.o` are handed over as the values that the helper compares
        // against.
        EXPECT_TRUE(testing::backOnMainScreen(game, declared.name, s.d, s.o));
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

// ---------------------------------------------------------------------------------------------------------
// Activity buttons of screens that this version does not open yet

TEST_F(MainScreenTest, ActivitiesNotBuiltYetDoNothing) {
    for (const Activity& activity : kActivities) {
        // Screens marked ready are covered by the way-back test above. If all of them are ready,
        // the loop checks nothing and only the final day count remains.
        if (activity.screen->window->ready) {
            continue;
        }
        for (const char* target : {activity.image, activity.label}) {
            SCOPED_TRACE(target);
            f1(activity.image).enable();
            f1(activity.label).enable();
            // The click is accepted, since the button is enabled, yet no window opens and both
            // main timers keep running.
            ASSERT_TRUE(game.click(f1(target)));
            EXPECT_EQ(visibleWindows(), std::vector<std::string>{"Form1"});
            EXPECT_TRUE(f1("Timer1").enabled());
            EXPECT_TRUE(f1("Timer2").enabled());
            EXPECT_FALSE(el("Form29.Timer4").enabled());
        }
    }
    EXPECT_TRUE(dialogs.messages.empty());
    advance(kDay);
    EXPECT_EQ(s.day, 1);
}

}  // namespace
}  // namespace zorb
