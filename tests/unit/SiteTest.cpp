/*
 * Exercises the web site screen: creating a site on a free or a paid service, buying improvements,
 * and the timer that brings visitors. The fixture starts a game, opens the screen and its creation
 * panel, and replaces the random source with a queue, so that a test decides what each visitor
 * tick draws. Creation sets the ratings, the space and the charges in the game state and starts
 * the timer; improvements and ticks then change the same state, and the captions must follow it.
 * Time passes only when a test advances the screens' clock.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/World.h"
#include "engine/Platform.h"
#include "engine/RecordingDialogs.h"
#include "GameFixture.h"

namespace zorb {
namespace {

constexpr std::int64_t kTick = 5000;  // Form27.Timer1
const std::string kAddress{world::kGameSite};
constexpr const char* kFreePrompt = "Бесплатный хостинг";
constexpr const char* kPaidPrompt = "Платный хостинг";
using testing::kNoMoney;
constexpr const char* kNoSpace = "Не хватает места";

// A new game on the site screen, its creation panel open.
class SiteTest : public ::testing::Test {
protected:
    // The game is started here and not in SetUp, so it is already running when SetUp plays its
    // first clicks.
    SiteTest() { game.start(); }

    void SetUp() override {
        ASSERT_TRUE(game.type(el("Form28.Edit1"), "Вася"));
        ASSERT_TRUE(game.click(el("Form28.Image1")));
        // The founding of a company opens the button, and a resume after a pause keeps it open.
        s.kolizfirm = 1;
        // Picture and caption are both enabled, because a click on a caption counts only if the
        // caption itself is enabled.
        el("Form1.Image14").enable();
        el("Form1.Label55").enable();
        ASSERT_TRUE(game.click(el("Form1.Label55")));
        ASSERT_TRUE(game.window("Form27").visible());
        ASSERT_TRUE(game.click(f27("Image3")));
        // Tests compare the full message list, so whatever was said on the way here must not
        // remain in it.
        dialogs.messages.clear();
    }

    Element& el(std::string_view path) { return game.element(path); }
    Element& f27(const std::string& name) { return el("Form27." + name); }
    const std::string& text(const std::string& name) { return f27(name).text(); }

    // runTimers takes a moment on the screens' clock and not a duration, hence the addition.
    void advance(std::int64_t ms) { game.screens.runTimers(game.screens.now() + ms); }
    // One visitor tick with the visitors and the factors drawn in turn (a factor of 0 is drawn again).
    void tick(std::initializer_list<int> draws) {
        // The values are used in the order given: visitors first, then factors until one is not
        // zero.
        random.queued.insert(random.queued.end(), draws);
        advance(kTick);
        // A value left over means that the timer did not fire or drew less than the test assumed,
        // and it would otherwise shift the draws of the next tick.
        EXPECT_TRUE(random.queued.empty());
    }

    // Creates the site on a service of either list.
    void create(const std::string& service, bool paid, const std::string& address = kAddress) {
        // The address is typed before the service is picked, and the button comes last because it
        // reads both. A fatal assertion here leaves only this helper and not the test.
        ASSERT_TRUE(game.type(f27("Edit1"), address));
        ASSERT_TRUE(game.pick(f27(paid ? "ComboBox2" : "ComboBox1"), service));
        ASSERT_TRUE(game.click(f27("Button1")));
    }

    // An empty text stands for no message, since back() on an empty vector is undefined.
    std::string lastMessage() const { return dialogs.messages.empty() ? "" : dialogs.messages.back(); }

    RecordingDialogs dialogs;
    testing::QueuedRandom random;
    // Members are constructed in the order of declaration: the dialogs and the random source must
    // exist before the game that is given them, and the game before the reference to its state
    // below.
    Game game{dialogs, random};
    GameState& s = game.state;
};

// While this screen is open the main screen's Timer1 stands still, and before a site exists the
// visitor timer does too. The interval is checked here because tick() relies on it being equal to
// kTick.
TEST_F(SiteTest, BeforeTheSiteOnlyTheCreationPanelAndThePricesAreShown) {
    EXPECT_EQ(s.szetzikcount, 0);
    EXPECT_FALSE(el("Form1.Timer1").enabled());
    EXPECT_FALSE(f27("Timer1").enabled());
    EXPECT_EQ(f27("Timer1").interval(), 5000);
    for (const char* name : {"Label2", "Label19", "Label7", "Label21", "Label22", "Label23", "Label24",
                             "Label25", "Label3", "Image2", "Label4", "Image12", "Label15", "Image13",
                             "Label16", "Label18"}) {
        EXPECT_FALSE(f27(name).visible()) << name;
    }
    EXPECT_TRUE(f27("Panel1").visible());
    EXPECT_TRUE(f27("Panel2").visible());
    EXPECT_EQ(text("ComboBox1"), kFreePrompt);
    EXPECT_EQ(text("ComboBox2"), kPaidPrompt);
    EXPECT_EQ(f27("Image13").picture(), "Pictures/site.gif");
    EXPECT_EQ(f27("Image2").picture(), "Pictures/Buttons/knopozka.gif");
}

struct Refusal {
    const char* name;
    const char* address;
    const char* free;  // typed into the free list, or null to leave its prompt
    const char* paid;
    const char* message;
    // True when the refusal puts both lists back to their prompts, false when what was typed
    // stays.
    bool listsReset;
};

class CreationRefusalTest : public SiteTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(CreationRefusalTest, RefusesAndChangesNothing) {
    const Refusal& c = GetParam();
    ASSERT_TRUE(game.type(f27("Edit1"), c.address));
    if (c.free != nullptr) {
        // Typed and not picked, so that a row can also enter a name that the list does not offer.
        ASSERT_TRUE(game.type(f27("ComboBox1"), c.free));
    }
    if (c.paid != nullptr) {
        ASSERT_TRUE(game.type(f27("ComboBox2"), c.paid));
    }
    ASSERT_TRUE(game.click(f27("Button1")));

    EXPECT_EQ(dialogs.messages, std::vector<std::string>{c.message});
    // The prompt is expected if the lists were reset or nothing was typed. With no address the
    // typed services stay, while two services at once bring both prompts back.
    EXPECT_EQ(text("ComboBox1"), c.listsReset || c.free == nullptr ? kFreePrompt : c.free);
    EXPECT_EQ(text("ComboBox2"), c.listsReset || c.paid == nullptr ? kPaidPrompt : c.paid);
    // The money and experience of a new game, so neither a charge nor a reward was given.
    EXPECT_EQ(s.d, 500);
    EXPECT_EQ(s.o, 0);
    EXPECT_EQ(s.hosting, "");
    EXPECT_FALSE(f27("Label2").visible());
    EXPECT_FALSE(f27("Timer1").enabled());
    EXPECT_EQ(s.provform27timer1, 0);
}

// The first row names two services as well, yet gets the message about the address, which shows
// that the address is checked first. Spaces alone count as no address, and a typed name that is
// not in the list counts as no service.
INSTANTIATE_TEST_SUITE_P(
    Site, CreationRefusalTest,
    ::testing::Values(
        Refusal{"NoAddress", "", "Narod", "Agava", "Вы не ввели адрес сайта", false},
        Refusal{"BlankAddress", "   ", nullptr, "Agava", "Вы не ввели адрес сайта", false},
        Refusal{"NoService", "сайт", nullptr, nullptr, "Вы не выбрали хостера", true},
        Refusal{"TypedNameOfNoService", "сайт", "Ucoz", nullptr, "Вы не выбрали хостера", true},
        Refusal{"TwoServices", "сайт", "Newmail", "O-Hoster",
                "Вы выбрали сразу два хостера. Вам нужно выбрать одного", true}),
    [](const auto& info) { return std::string(info.param.name); });

// Each button clears its own list only: after the first one the paid service is still chosen.
TEST_F(SiteTest, DelShowsEachListsPromptAgain) {
    ASSERT_TRUE(game.pick(f27("ComboBox1"), "Newmail"));
    ASSERT_TRUE(game.pick(f27("ComboBox2"), "Agava"));
    ASSERT_TRUE(game.click(f27("Button2")));
    EXPECT_EQ(text("ComboBox1"), kFreePrompt);
    EXPECT_EQ(f27("ComboBox1").itemIndex(), -1);
    EXPECT_EQ(text("ComboBox2"), "Agava");
    ASSERT_TRUE(game.click(f27("Button3")));
    EXPECT_EQ(text("ComboBox2"), kPaidPrompt);
    EXPECT_EQ(f27("ComboBox2").itemIndex(), -1);
}

TEST_F(SiteTest, AFreeSiteCostsNothingAndKeepsTheRatingsAndSpace) {
    // Values a paid service would overwrite, set beforehand to show that a free one leaves them
    // alone.
    s.popul = 4;
    s.dizain = 7;
    s.day = 7;
    s.mesiac = 8;
    s.god = 2003;
    create("Newmail", false);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(s.hosting, "Newmail");
    EXPECT_EQ(s.d, 500);
    EXPECT_EQ(s.minusmesiac, 0);
    EXPECT_EQ(s.o, 100);
    EXPECT_EQ(s.popul, 4);
    EXPECT_EQ(s.dizain, 7);
    EXPECT_EQ(s.mestonasaite, 0);
    EXPECT_EQ(text("Label19"), kAddress);
    EXPECT_EQ(text("Label21"), "Популярность: 4%");
    // The state counts months from 0, so month 8 is written as 09; day and month are padded to two
    // digits.
    EXPECT_EQ(text("Label22"), "Последнее обновление: 07.09.2003");
    EXPECT_EQ(text("Label23"), "Дизайн: 7%");
    EXPECT_EQ(text("Label24"), "Места на сайте(всего): 0 MB");
    EXPECT_EQ(text("Label25"), "Свободного места на сайте: 0 MB");
    for (const char* name :
         {"Label2", "Label19", "Label7", "Label3", "Image2", "Label4", "Image12", "Label15"}) {
        EXPECT_TRUE(f27(name).visible()) << name;
    }
    // The counter's picture waits for the counter to be bought; creating the site does not show
    // it.
    EXPECT_FALSE(f27("Image13").visible());
    EXPECT_TRUE(f27("Timer1").enabled());
    EXPECT_EQ(s.provform27timer1, 1);

    // Without space no improvement can be bought, not even more space.
    s.d = 1000;
    // The dearest improvement costs 500, so with 1000 in hand each refusal can only come from the
    // space.
    for (const char* image : {"Image2", "Image7", "Image8", "Image9", "Image10", "Image11", "Image12"}) {
        ASSERT_TRUE(game.click(f27(image)));
        EXPECT_EQ(lastMessage(), kNoSpace) << image;
    }
    EXPECT_EQ(s.d, 1000);
}

struct PaidCase {
    const char* service;
    // Taken once, at creation.
    int price;
    // Added to the monthly charges already running, not put in their place.
    int monthly;
    int popularity;
    const char* priceText;
    const char* monthlyText;
};

class PaidHostingTest : public SiteTest, public ::testing::WithParamInterface<PaidCase> {};

TEST_P(PaidHostingTest, ChargesAndStartsTheSiteWithTheServicesRatingsAndSpace) {
    const PaidCase& c = GetParam();
    // With a price of 15 this leaves -10, so a site can put the player in debt.
    s.d = 5;  // creating the site does not ask for the money
    s.minusmesiac = 3;
    s.day = 15;
    // The last month in the state's count from 0, shown as 12.
    s.mesiac = 11;
    create(c.service, true);
    // Picking the service has filled these captions, and creating the site leaves them as they
    // are.
    EXPECT_EQ(text("Label8"), c.priceText);
    EXPECT_EQ(text("Label9"), c.monthlyText);
    EXPECT_EQ(text("Label20"), "Места на сайте: 0MB");
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(s.hosting, c.service);
    EXPECT_EQ(s.d, 5 - c.price);
    EXPECT_EQ(s.minusmesiac, 3 + c.monthly);
    EXPECT_EQ(s.popul, c.popularity);
    EXPECT_EQ(s.dizain, 25);
    EXPECT_EQ(s.mestonasaite, 200);
    EXPECT_EQ(s.ostmestanasaite, 200);
    EXPECT_EQ(text("Label21"), "Популярность: " + std::to_string(c.popularity) + "%");
    EXPECT_EQ(text("Label22"), "Последнее обновление: 15.12.2000");
    EXPECT_EQ(text("Label25"), "Свободного места на сайте: 200 MB");

    // "OK" again makes the site anew, with its charges.
    s.popul = 60;
    create(c.service, true, "второй");
    EXPECT_EQ(s.d, 5 - 2 * c.price);
    EXPECT_EQ(s.minusmesiac, 3 + 2 * c.monthly);
    EXPECT_EQ(s.o, 200);
    EXPECT_EQ(s.popul, c.popularity);
    EXPECT_EQ(text("Label19"), "второй");
}

INSTANTIATE_TEST_SUITE_P(
    Site, PaidHostingTest,
    ::testing::Values(PaidCase{"Agava", 15, 10, 10, "Стоимость: 15$", "Стоимость в месяц: 10$"},
                      PaidCase{"EuroHoster", 20, 8, 15, "Стоимость: 20$", "Стоимость в месяц: 8$"},
                      PaidCase{"O-Hoster", 10, 20, 8, "Стоимость: 10$", "Стоимость в месяц: 20$"}),
    [](const auto& info) {
        std::string name = info.param.service;
        // GoogleTest does not accept a hyphen in a test name.
        std::erase(name, '-');
        return name;
    });

struct ImprovementCase {
    const char* image;
    const char* label;
    int price;
    // Free space that must be there in MB, which is not always what the improvement uses up.
    int needed;
    int freeAfter;   // from exactly the space needed
    // Added to the site's total space; above 0 only for the row that buys more space.
    int totalAdded;
    int monthly;
    int experience;
    int popularity;
    int design;
    // What the screen says about space, kept as text because it does not always equal the amount
    // needed.
    const char* spaceText;
};

// Two rows end with space left: the counter needs 5 MB free but takes none, and the extra space
// needs 5 and adds 5, leaving 10. The others use exactly what they need.
constexpr std::array<ImprovementCase, 7> kImprovementCases{{
    {"Image2", "Label4", 15, 5, 5, 0, 5, 5, 5, 1, "Места на сайте: 0MB"},
    {"Image7", "Label10", 15, 20, 0, 0, 10, 10, 10, 15, "Места на сайте: 20MB"},
    {"Image8", "Label11", 100, 1, 0, 0, 50, 20, 15, 0, "Места на сайте: 1MB"},
    {"Image9", "Label12", 5, 5, 10, 5, 0, 1, 0, 0, "Места на сайте: +5MB"},
    {"Image10", "Label13", 200, 50, 0, 0, 5, 25, 5, 60, "Места на сайте: 50MB"},
    {"Image11", "Label14", 35, 10, 0, 0, 0, 5, 5, 15, "Места на сайте: 10MB"},
    {"Image12", "Label15", 500, 200, 0, 0, 15, 35, 75, 30, "Места на сайте: 200MB"},
}};

class ImprovementTest : public SiteTest, public ::testing::WithParamInterface<ImprovementCase> {
protected:
    void SetUp() override {
        SiteTest::SetUp();
        // A free service is used because it sets no ratings or space of its own; the experience it
        // gives is cleared below, so each result shows the improvement alone.
        create("Narod", false);
        s.o = 0;
        s.minusmesiac = 0;
        // Low enough that no row reaches the limit of 100: the largest gains give 85 for
        // popularity and 70 for design.
        s.popul = 10;
        s.dizain = 10;
        s.mestonasaite = 300;
    }
};

TEST_P(ImprovementTest, NeedsTheMoneyThenTheSpaceAndGivesItsEffects) {
    const ImprovementCase& c = GetParam();
    // Pointing at an improvement is enough to show its price, monthly cost and space.
    ASSERT_TRUE(game.hover(f27(c.label)));
    EXPECT_EQ(text("Label8"), "Стоимость: " + std::to_string(c.price) + "$");
    EXPECT_EQ(text("Label9"), "Стоимость в месяц: " + std::to_string(c.monthly) + "$");
    EXPECT_EQ(text("Label20"), c.spaceText);

    // One dollar short: the money is asked first, even with no space either.
    s.d = c.price - 1;
    // Both are one short here and the answer is about money, which fixes the order of the two
    // checks.
    s.ostmestanasaite = c.needed - 1;
    ASSERT_TRUE(game.click(f27(c.image)));
    EXPECT_EQ(lastMessage(), kNoMoney);
    // One MB short.
    s.d = c.price;
    // The space is still one short from the step before, so only the money has changed. This click
    // goes to the caption and the others to the picture, and both must act alike.
    ASSERT_TRUE(game.click(f27(c.label)));
    EXPECT_EQ(lastMessage(), kNoSpace);
    EXPECT_EQ(s.d, c.price);
    EXPECT_EQ(s.o, 0);
    EXPECT_EQ(s.minusmesiac, 0);
    EXPECT_EQ(s.popul, 10);
    EXPECT_EQ(dialogs.messages.size(), 2U);

    // Exactly enough of both.
    s.ostmestanasaite = c.needed;
    ASSERT_TRUE(game.click(f27(c.image)));
    // Still the two refusals: a successful purchase shows no message.
    EXPECT_EQ(dialogs.messages.size(), 2U);
    EXPECT_EQ(s.d, 0);
    EXPECT_EQ(s.ostmestanasaite, c.freeAfter);
    EXPECT_EQ(s.mestonasaite, 300 + c.totalAdded);
    EXPECT_EQ(s.minusmesiac, c.monthly);
    EXPECT_EQ(s.o, c.experience);
    EXPECT_EQ(s.popul, 10 + c.popularity);
    EXPECT_EQ(s.dizain, 10 + c.design);
    EXPECT_EQ(text("Label21"), "Популярность: " + std::to_string(10 + c.popularity) + "%");
    EXPECT_EQ(text("Label23"), "Дизайн: " + std::to_string(10 + c.design) + "%");
    EXPECT_EQ(text("Label24"), "Места на сайте(всего): " + std::to_string(300 + c.totalAdded) + " MB");
    EXPECT_EQ(text("Label25"), "Свободного места на сайте: " + std::to_string(c.freeAfter) + " MB");
    // Only the counter's row reveals the counter and its numbers; the other rows must leave them
    // hidden.
    const bool counter = std::string(c.image) == "Image2";
    EXPECT_EQ(s.szetzikcount, counter ? 1 : 0);
    for (const char* name : {"Image13", "Label16", "Label17", "Label18"}) {
        EXPECT_EQ(f27(name).visible(), counter) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Site, ImprovementTest, ::testing::ValuesIn(kImprovementCases),
                         [](const auto& info) { return std::string(info.param.image); });

// 98 and 5 would make 103, and 50 and 60 would make 110; both stop at 100, in the state and in the
// captions.
TEST_F(SiteTest, RatingsStopAt100) {
    create("Agava", true);
    s.d = 10000;
    s.popul = 98;
    s.dizain = 50;
    ASSERT_TRUE(game.click(f27("Image10")));  // "Платный дизайн": +5, +60
    EXPECT_EQ(s.popul, 100);
    EXPECT_EQ(s.dizain, 100);
    EXPECT_EQ(text("Label21"), "Популярность: 100%");
    EXPECT_EQ(text("Label23"), "Дизайн: 100%");
}

TEST_F(SiteTest, UpdatingTheSiteWritesTodaysDate) {
    create("Agava", true);
    s.day = 30;
    // Month 0 is January and must appear as 01.
    s.mesiac = 0;
    s.god = 2012;
    ASSERT_TRUE(game.click(f27("Label14")));
    EXPECT_EQ(text("Label22"), "Последнее обновление: 30.01.2012");
}

// The toolkit takes all 200 MB of a new paid site. Buying space itself needs 5 MB free, so it is
// refused from then on and the total stays at 200.
TEST_F(SiteTest, ToolkitOnAgavaLeavesNoSpaceForMore) {
    create("Agava", true);
    s.d = 1000;
    ASSERT_TRUE(game.click(f27("Image12")));
    EXPECT_EQ(s.ostmestanasaite, 0);
    ASSERT_TRUE(game.click(f27("Image9")));
    EXPECT_EQ(lastMessage(), kNoSpace);
    EXPECT_EQ(s.mestonasaite, 200);
}

TEST_F(SiteTest, VisitorTicksDrawVisitorsThenAFactorOtherThanZero) {
    create("Agava", true);
    // Drops the ranges asked for before this tick, so the comparison sees this tick's draws only.
    random.ranges.clear();
    // 3 visitors at factor 2 make 6 visits. The tick also takes one point from each rating: 10
    // falls to 9 and 25 to 24.
    tick({3, 2});
    EXPECT_EQ(random.ranges, (std::vector<int>{10, 5}));
    EXPECT_EQ(s.provform27timer1, 1);
    EXPECT_EQ(s.randomhosts, 3);
    EXPECT_EQ(s.koefrandom, 2);
    EXPECT_EQ(s.hosts, 3);
    EXPECT_EQ(s.randomposech, 6);
    EXPECT_EQ(s.allposech, 0) << "no counter, no visits counted";
    EXPECT_EQ(text("Label16"), "0");
    EXPECT_EQ(text("Label21"), "Популярность: 9%");
    EXPECT_EQ(text("Label23"), "Дизайн: 24%");

    random.ranges.clear();
    s.randomminus = 7;
    // No new visitors, then the factor is drawn until it is not 0, which takes three draws from
    // the range of 5. The visitors so far stay at 3, and 3 times 4 gives 12 visits.
    tick({0, 0, 0, 4});
    EXPECT_EQ(random.ranges, (std::vector<int>{10, 5, 5, 5}));
    EXPECT_EQ(s.randomminus, 0);
    EXPECT_EQ(s.koefrandom, 4);
    EXPECT_EQ(s.hosts, 3);
    EXPECT_EQ(s.randomposech, 12) << "the whole total of visitors times the factor";

    // With the counter: 1000 visitors and 5 more at factor 3.
    s.d = 100;
    ASSERT_TRUE(game.click(f27("Image2")));
    s.hosts = 1000;
    s.allposech = 10;
    tick({5, 3});
    EXPECT_EQ(s.hosts, 1005);
    EXPECT_EQ(s.randomposech, 3015);
    // The 10 visits counted before and the 3015 of this tick.
    EXPECT_EQ(s.allposech, 3025);
    EXPECT_EQ(text("Label16"), "3025");
    EXPECT_EQ(text("Label17"), "3015");
    EXPECT_EQ(text("Label18"), "1005");
}

// Ten ticks bring the popularity from 10 to 0 and the design from 25 to 15. The eleventh finds
// nothing left to take from popularity but still lowers the design, so the two fall independently.
TEST_F(SiteTest, RatingsFallToZeroAndStayThere) {
    create("Agava", true);
    for (int i = 0; i < 10; ++i) {
        tick({0, 1});
    }
    EXPECT_EQ(s.popul, 0);
    EXPECT_EQ(s.dizain, 15);
    tick({0, 1});
    EXPECT_EQ(s.popul, 0);
    EXPECT_EQ(text("Label21"), "Популярность: 0%");
    EXPECT_EQ(text("Label23"), "Дизайн: 14%");
    EXPECT_EQ(text("Label24"), "Места на сайте(всего): 200 MB");
}

struct AlignCase {
    int value;
    int left;
};

TEST_F(SiteTest, CounterNumbersEndAtOneEdge) {
    create("Agava", true);
    ASSERT_TRUE(game.click(f27("Image2")));
    // Each further digit moves the number 4 to the left from 417: four digits stand at 405 and ten
    // at 381. The order matters for the last case, since 0 keeps the position of the number before
    // it.
    const std::array<AlignCase, 6> cases{{
        {7, 417}, {12, 413}, {4096, 405}, {123456789, 385}, {1234567890, 381}, {0, 381},  // 0 stays put
    }};
    for (const AlignCase& c : cases) {
        SCOPED_TRACE(c.value);
        s.hosts = 0;
        s.allposech = c.value;  // the tick adds nothing: no visitors at factor 1
        tick({0, 1});
        EXPECT_EQ(text("Label16"), std::to_string(c.value));
        EXPECT_EQ(f27("Label16").rect().left, c.left);
        EXPECT_EQ(f27("Label16").rect().top, 396);
    }
    // Visits were 0 in each of these ticks, so this number was never moved from its starting
    // position.
    EXPECT_EQ(f27("Label17").rect().left, 417) << "a tick of no visits leaves its line alone";
    EXPECT_EQ(f27("Label18").rect().top, 412);
}

TEST_F(SiteTest, BackTellsTheMainScreenTheAddressAsCreated) {
    // Leaving before there is a site must show that there is none.
    ASSERT_TRUE(game.click(f27("Image1")));
    EXPECT_EQ(el("Form1.Label27").text(), "Ваш сайт: нет");
    ASSERT_TRUE(game.click(el("Form1.Label55")));
    create("Agava", true);
    // Typed after the creation and never confirmed, so it must not reach the main screen.
    ASSERT_TRUE(game.type(f27("Edit1"), "черновик"));
    ASSERT_TRUE(game.click(f27("Label1")));
    EXPECT_EQ(el("Form1.Label27").text(), "Ваш сайт: " + kAddress);
    // 485 is the starting 500 less the 15 for the service, and 100 is the experience for creating
    // a site.
    EXPECT_TRUE(testing::backOnMainScreen(game, "Form27", 485, 100));

    // The visitors go on while the screen is hidden.
    tick({4, 1});
    EXPECT_EQ(s.hosts, 4);
}

TEST_F(SiteTest, APauseRightAfterTheCreationKeepsTheVisitorsComing) {
    // Paused before any site: the resume leaves the visitor timer stopped.
    ASSERT_TRUE(game.click(f27("Image1")));
    ASSERT_TRUE(game.chooseMenu(el("Form1.N17")));
    ASSERT_TRUE(game.chooseMenu(el("Form1.N18")));
    EXPECT_FALSE(f27("Timer1").enabled());

    ASSERT_TRUE(game.click(el("Form1.Label55")));
    create("Narod", false);
    ASSERT_TRUE(game.click(f27("Image1")));
    ASSERT_TRUE(game.chooseMenu(el("Form1.N17")));
    EXPECT_FALSE(f27("Timer1").enabled());
    // Three intervals pass during the pause without a visitor, so the timer is really stopped.
    advance(3 * kTick);
    EXPECT_EQ(s.hosts, 0);
    ASSERT_TRUE(game.chooseMenu(el("Form1.N18")));
    // The resume starts the timer again because a site exists now; the earlier resume, before any
    // site, left it off.
    EXPECT_TRUE(f27("Timer1").enabled());
    el("Form1.Timer2").disable();  // only days and visitors from here
    tick({6, 2});
    EXPECT_EQ(s.hosts, 6);
}

}  // namespace
}  // namespace zorb
