#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/World.h"
#include "engine/Platform.h"
#include "engine/RecordingDialogs.h"
#include "GameFixture.h"

namespace zorb {
namespace {

using testing::kSecond;  // Form10's three timers

constexpr const char* kDialling = "Набор номера...";
constexpr const char* kChecking = "Проверка имени пользователя и пароля...";
constexpr const char* kRegistering = "Регистрация компьютера в сети...";
constexpr const char* kConnected = "Подключено. 29.2 Кбит/сек";

// The favourites: picture, caption label, address.
struct Favourite {
    const char* image;
    const char* label;
    std::string_view address;
};
constexpr std::array<Favourite, 4> kFavourites{{
    {"Image4", "Label6", world::kMakerSite},
    {"Image5", "Label7", world::kJobSite},
    {"Image6", "Label8", world::kAntivirusSite},
    {"Image7", "Label9", world::kFunSite},
}};

// What shows only while connected, besides the state line.
constexpr std::array<const char*, 5> kOnlineOnly{"Label4", "Edit1", "Label5", "Image1", "Label11"};

class InternetTest : public ::testing::Test {
  protected:
    InternetTest() {
        game.setBrowser(&browser);
        game.start();
    }

    // A new game, and the internet screen opened from the main screen as if the computer had a modem.
    void SetUp() override {
        ASSERT_TRUE(game.type(el("Form28.Edit1"), "Вася"));
        ASSERT_TRUE(game.click(el("Form28.Image1")));
        el("Form1.Image3").enable();
        el("Form1.Label33").enable();
        ASSERT_TRUE(game.click(el("Form1.Image3")));
        ASSERT_TRUE(win("Form10").visible());
        dialogs.messages.clear();
    }

    Element& el(std::string_view path) { return game.element(path); }
    Window& win(std::string_view name) { return game.window(name); }
    Element& f10(const std::string& name) { return el("Form10." + name); }
    const std::string& state() { return f10("Label10").text(); }

    void advance(std::int64_t ms) { game.screens.runTimers(game.screens.now() + ms); }
    void tick() { advance(kSecond); }

    void queue(std::initializer_list<int> draws) { random.queued.insert(random.queued.end(), draws); }

    // A click on the connect button with the draws it is to make.
    void dial(std::initializer_list<int> draws) {
        queue(draws);
        ASSERT_TRUE(game.click(f10("Image3")));
    }

    // A whole successful attempt; `infection` is the draw made on connecting.
    void connect(int infection = 0) {
        dial({0});
        queue({infection});
        advance(6 * kSecond);
        ASSERT_EQ(s.proverkapodkl, 1);
        random.ranges.clear();
    }

    void answer(std::optional<std::string> value) { dialogs.answers.push_back({std::move(value)}); }

    bool favouritesEnabled(bool enabled) {
        for (const Favourite& f : kFavourites) {
            if (f10(f.image).enabled() != enabled || f10(f.label).enabled() != enabled) {
                return false;
            }
        }
        return true;
    }

    RecordingDialogs dialogs;
    RecordingBrowser browser;
    testing::QueuedRandom random{testing::QueuedRandom::WhenEmpty::Fail};
    Game game{dialogs, random};
    GameState& s = game.state;
};

// ---------------------------------------------------------------------------------------------------------
// The screen as it opens

TEST_F(InternetTest, OpensOfflineWithTheFavouritesLocked) {
    EXPECT_FALSE(win("Form1").visible());
    EXPECT_EQ(f10("Label2").text(), "Подключиться");
    EXPECT_FALSE(f10("Label10").visible());
    for (const char* name : kOnlineOnly) {
        EXPECT_FALSE(f10(name).visible()) << name;
    }
    EXPECT_EQ(f10("Label11").text(), "00:00:00");
    EXPECT_EQ(f10("Edit1").text(), world::kMakerSite);
    for (const Favourite& f : kFavourites) {
        EXPECT_EQ(f10(f.label).text(), f.address);
        EXPECT_FALSE(game.click(f10(f.image))) << f.image;
    }
    for (const char* timer : {"Timer1", "Timer2", "Timer3"}) {
        EXPECT_FALSE(f10(timer).enabled()) << timer;
    }
    EXPECT_EQ(s.proverkapodkl, 0);
    // Nothing happens on its own.
    advance(30 * kSecond);
    EXPECT_TRUE(random.ranges.empty());
    EXPECT_TRUE(browser.orders.empty());
}

TEST_F(InternetTest, TheBareWindowEmptiesTheHintWindowAndRestoresThePictures) {
    game.writeHint("подсказка");
    ASSERT_TRUE(game.hover(f10("Image3")));
    EXPECT_EQ(f10("Image3").picture(), "Pictures/Buttons/mainbutton10.gif");
    ASSERT_TRUE(game.hover(win("Form10")));
    EXPECT_EQ(el("Form22.Memo1").text(), "");
    EXPECT_EQ(f10("Image3").picture(), "Pictures/Buttons/mainbutton9.gif");
    EXPECT_EQ(f10("Image4").picture(), "Pictures/Buttons/knopozka.gif");
    EXPECT_EQ(f10("Image1").picture(), "Pictures/Buttons/okbutton.gif");
}

// ---------------------------------------------------------------------------------------------------------
// The dial-up script

TEST_F(InternetTest, ASuccessfulAttemptDialsChecksRegistersAndConnectsOnTheSixthTick) {
    dial({0});
    EXPECT_EQ(random.ranges, std::vector<int>{2});
    EXPECT_EQ(f10("Label2").text(), "Отключиться");
    EXPECT_TRUE(f10("Label10").visible());
    EXPECT_EQ(state(), kDialling);
    EXPECT_TRUE(f10("Timer1").enabled());
    EXPECT_EQ(s.provform10timer1, 1);  // marked from the start, before any tick

    const std::array<const char*, 5> script{kDialling, kDialling, kDialling, kChecking, kRegistering};
    for (std::size_t i = 0; i < script.size(); ++i) {
        tick();
        EXPECT_EQ(s.podkl, static_cast<int>(i) + 1);
        EXPECT_EQ(state(), script[i]) << "tick " << i + 1;
        EXPECT_EQ(s.proverkapodkl, 0);
        EXPECT_FALSE(f10("Label11").visible());
        EXPECT_TRUE(favouritesEnabled(false));
    }

    queue({0});
    tick();
    EXPECT_EQ(state(), kConnected);
    EXPECT_TRUE(f10("Label10").visible());
    EXPECT_EQ(s.proverkapodkl, 1);
    EXPECT_FALSE(f10("Timer1").enabled());
    EXPECT_EQ(s.provform10timer1, 0);
    EXPECT_TRUE(f10("Timer2").enabled());
    EXPECT_EQ(s.provform10timer2, 1);
    for (const char* name : kOnlineOnly) {
        EXPECT_TRUE(f10(name).visible()) << name;
    }
    EXPECT_EQ(f10("Label11").text(), "00:00:00");
    EXPECT_TRUE(favouritesEnabled(true));
    EXPECT_EQ(f10("Label2").text(), "Отключиться");
    EXPECT_EQ((std::vector<int>{2, 11}), random.ranges);  // the infection draw follows the connection
    EXPECT_TRUE(dialogs.messages.empty());
}

struct Failure {
    int kind;  // vidochibki
    int tick;  // the tick of the script it strikes on
    const char* text;
};

constexpr std::array<Failure, 3> kFailures{{
    {0, 4, "Ваши имя пользователя и пароль запрещены в этом домене"},
    {1, 1, "Модем или другое устройство уже используется или не настроено"},
    {2, 4, "Удаленный компьютер не отвечает"},
}};

TEST_F(InternetTest, EachFailureShowsUntilTheSecondTickOfItsDisplayEveryTime) {
    for (const Failure& failure : kFailures) {
        for (int round = 1; round <= 2; ++round) {
            SCOPED_TRACE(std::string(failure.text) + ", round " + std::to_string(round));
            random.ranges.clear();
            dial({1, failure.kind});
            EXPECT_EQ((std::vector<int>{2, 3}), random.ranges);
            for (int t = 1; t < failure.tick; ++t) {
                tick();
                EXPECT_EQ(state(), t < 4 ? kDialling : kChecking);
            }
            tick();
            EXPECT_EQ(state(), failure.text);
            EXPECT_EQ(s.podkl, failure.tick);
            EXPECT_FALSE(f10("Timer1").enabled());
            EXPECT_EQ(s.provform10timer1, 0);
            EXPECT_TRUE(f10("Timer3").enabled());

            tick();  // the display's first tick leaves the text
            EXPECT_EQ(state(), failure.text);
            EXPECT_TRUE(f10("Label10").visible());
            EXPECT_EQ(f10("Label2").text(), "Отключиться");

            tick();
            EXPECT_FALSE(f10("Label10").visible());
            EXPECT_FALSE(f10("Timer3").enabled());
            EXPECT_EQ(f10("Label2").text(), "Подключиться");
            EXPECT_EQ(s.podkl, 0);
            EXPECT_EQ(s.proverkapodkl, 0);
            EXPECT_FALSE(f10("Timer2").enabled());
            EXPECT_TRUE(favouritesEnabled(false));
        }
    }
    EXPECT_EQ(s.d, 500);  // a failed attempt costs nothing
    EXPECT_TRUE(dialogs.messages.empty());

    // After the failures a new attempt runs its script from the first tick.
    dial({0});
    queue({0});
    advance(5 * kSecond);
    EXPECT_EQ(state(), kRegistering);
    tick();
    EXPECT_EQ(state(), kConnected);
}

TEST_F(InternetTest, AClickDuringAnAttemptDrawsAgainAndTheAttemptGoesOn) {
    dial({0});
    advance(2 * kSecond);
    random.ranges.clear();
    dial({1, 2});
    EXPECT_EQ((std::vector<int>{2, 3}), random.ranges);
    EXPECT_EQ(s.podkl, 2);
    tick();
    EXPECT_EQ(state(), kDialling);
    tick();
    EXPECT_EQ(state(), "Удаленный компьютер не отвечает");
    EXPECT_EQ(s.podkl, 4);
}

TEST_F(InternetTest, AClickWhileAFailureShowsStartsANewAttemptFromTheFirstTick) {
    dial({1, 1});
    tick();
    ASSERT_TRUE(f10("Timer3").enabled());
    dial({0});
    EXPECT_FALSE(f10("Timer3").enabled());
    EXPECT_EQ(s.podkl, 0);
    EXPECT_EQ(state(), kDialling);
    queue({0});
    advance(5 * kSecond);
    EXPECT_EQ(s.podkl, 5);
    EXPECT_TRUE(f10("Label10").visible());
    tick();
    EXPECT_EQ(s.proverkapodkl, 1);
    EXPECT_EQ(state(), kConnected);
    EXPECT_TRUE(f10("Label10").visible());
    EXPECT_EQ(f10("Label2").text(), "Отключиться");
}

// ---------------------------------------------------------------------------------------------------------
// Infections

struct Infection {
    int drawn;
    int kind;
    const char* message;  // empty for none
};

constexpr std::array<Infection, 5> kInfections{{
    {3, 1,
     "Ваш компьютер заражен вирусом. Он значительно мешает вашей работе, из-за чего ваше настроение падает "
     "на 2% "
     "в день, а получаемая вами зарплата - на 1$ меньше"},
    {7, 2, "В ваш компьютер проник троян. Теперь вы платите за интернет в пять раз больше"},
    {1, 3,
     "На вашем компьютере самоустановилась программа-шпион, которая теперь мешает вашей работе. Настроение "
     "падает на 2% в день"},
    {0, 0, ""},
    {10, 0, ""},
}};

TEST_F(InternetTest, TheInfectionDrawGivesThreePestsAndTheVirusButton) {
    for (const Infection& infection : kInfections) {
        SCOPED_TRACE(infection.drawn);
        s.virusKind = 0;
        el("Form1.Image18").hide();
        el("Form1.Label23").hide();
        s.day = 5;
        s.mesiac = 2;
        s.god = 2001;
        s.denvirusa = s.mesiacvirusa = s.godvirusa = 0;
        dialogs.messages.clear();

        connect(infection.drawn);
        const bool infected = infection.kind != 0;
        EXPECT_EQ(s.virusKind, infection.kind);
        EXPECT_EQ(dialogs.messages,
                  infected ? std::vector<std::string>{infection.message} : std::vector<std::string>{});
        EXPECT_EQ(el("Form1.Image18").visible(), infected);
        EXPECT_EQ(el("Form1.Label23").visible(), infected);
        EXPECT_EQ(s.denvirusa, infected ? 5 : 0);
        EXPECT_EQ(s.mesiacvirusa, infected ? 2 : 0);
        EXPECT_EQ(s.godvirusa, infected ? 2001 : 0);
        ASSERT_TRUE(game.click(f10("Image3")));
    }
}

TEST_F(InternetTest, ANewInfectionReplacesTheOldOneAndACleanConnectionKeepsIt) {
    connect(3);
    ASSERT_TRUE(game.click(f10("Image3")));
    connect(7);
    EXPECT_EQ(s.virusKind, 2);
    ASSERT_TRUE(game.click(f10("Image3")));
    connect(5);
    EXPECT_EQ(s.virusKind, 2);
}

// ---------------------------------------------------------------------------------------------------------
// The connection clock and the bill

TEST_F(InternetTest, TheClockCountsSecondsMinutesAndHours) {
    connect();
    advance(59 * kSecond);
    EXPECT_EQ(f10("Label11").text(), "00:00:59");
    tick();
    EXPECT_EQ(f10("Label11").text(), "00:01:00");
    EXPECT_EQ(s.minuta, 1);
    EXPECT_EQ(s.sekunda, 0);
    advance(3540 * kSecond - kSecond);
    EXPECT_EQ(f10("Label11").text(), "00:59:59");
    tick();
    EXPECT_EQ(f10("Label11").text(), "01:00:00");
    EXPECT_EQ(s.timeofpodkl, 3600);
    advance(9 * 3600 * kSecond + 61 * kSecond);
    EXPECT_EQ(f10("Label11").text(), "10:01:01");
}

struct Bill {
    int seconds;
    int pest;  // virusKind while online
    int price;
};

constexpr std::array<Bill, 6> kBills{{
    {61, 0, 30},
    {61, 2, 150},
    {1, 0, 0},
    {1, 2, 0},
    {2, 3, 1},  // only the trojan raises the price
    {3600, 1, 1800},
}};

TEST_F(InternetTest, DisconnectingBillsADollarForEveryTwoSeconds) {
    for (const Bill& bill : kBills) {
        SCOPED_TRACE(std::to_string(bill.seconds) + " s, pest " + std::to_string(bill.pest));
        connect();
        s.virusKind = bill.pest;
        s.d = 500;
        advance(bill.seconds * kSecond);
        browser.orders.clear();
        ASSERT_TRUE(game.click(f10("Image3")));
        EXPECT_EQ(s.d, 500 - bill.price);
        EXPECT_EQ(browser.orders, std::vector<std::string>{"browser: navigate about:blank"});
    }
}

TEST_F(InternetTest, DisconnectingPutsTheScreenBackOffline) {
    connect();
    advance(3725 * kSecond);
    ASSERT_TRUE(game.click(f10("Label2")));  // the caption acts as its picture
    EXPECT_EQ(s.proverkapodkl, 0);
    EXPECT_EQ(s.podkl, 0);
    EXPECT_EQ(s.timeofpodkl, 0);
    EXPECT_EQ(s.zas, 0);
    EXPECT_EQ(s.minuta, 0);
    EXPECT_EQ(s.sekunda, 0);
    EXPECT_EQ(f10("Label11").text(), "00:00:00");
    EXPECT_FALSE(f10("Label10").visible());
    for (const char* name : kOnlineOnly) {
        EXPECT_FALSE(f10(name).visible()) << name;
    }
    EXPECT_EQ(f10("Label2").text(), "Подключиться");
    EXPECT_TRUE(favouritesEnabled(false));
    for (const char* timer : {"Timer1", "Timer2", "Timer3"}) {
        EXPECT_FALSE(f10(timer).enabled()) << timer;
    }
    EXPECT_EQ(s.provform10timer1, 0);
    EXPECT_EQ(s.provform10timer2, 0);
    advance(10 * kSecond);
    EXPECT_EQ(s.d, 500 - 1862);  // debts are allowed
    EXPECT_TRUE(random.ranges.empty());
}

TEST_F(InternetTest, AHugeBillStopsAtTheSmallestSum) {
    connect();
    s.virusKind = 2;
    s.d = -2000000000;
    s.timeofpodkl = 2000000000;
    ASSERT_TRUE(game.click(f10("Image3")));
    EXPECT_EQ(s.d, GameInt::kMin);
}

// ---------------------------------------------------------------------------------------------------------
// The favourites

TEST_F(InternetTest, TheMakersSiteGivesAMoodPointOncePerConnection) {
    connect();
    browser.orders.clear();
    ASSERT_TRUE(game.click(f10("Label6")));
    EXPECT_EQ(browser.orders,
              std::vector<std::string>{"browser: navigate " + std::string(world::kMakerSite)});
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_EQ(dialogs.messages[0].rfind("Ваше настроение поднялось на 1%. ", 0), 0U) << dialogs.messages[0];
    EXPECT_NE(dialogs.messages[0].find(world::kMakerSite), std::string::npos);
    EXPECT_EQ(s.l, 101);  // the main screen caps it later
    EXPECT_FALSE(f10("Image4").enabled());
    EXPECT_FALSE(f10("Label6").enabled());
    EXPECT_FALSE(game.click(f10("Image4")));
    EXPECT_EQ(s.l, 101);

    ASSERT_TRUE(game.click(f10("Image3")));
    connect();
    EXPECT_TRUE(game.click(f10("Image4")));
    EXPECT_EQ(s.l, 102);
}

TEST_F(InternetTest, TheJobSiteWithoutAFinishedProjectSaysSo) {
    connect();
    s.dengiproekt = 700;  // a project under way is not for sale
    ASSERT_TRUE(game.click(f10("Image5")));
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"У вас нет готовых проектов, чтобы их продать"});
    EXPECT_TRUE(dialogs.inputs.empty());
    EXPECT_EQ(s.dengiproekt, 700);
}

struct Sale {
    const char* name;
    std::vector<std::optional<std::string>> answers;
    bool sold;
    const char* stored;  // proekt
};

class SaleTest : public InternetTest, public ::testing::WithParamInterface<Sale> {};

TEST_P(SaleTest, OnlyAPlainOneSellsAndAnEmptyAnswerAsksAgain) {
    const Sale& sale = GetParam();
    connect();
    s.onpeut = 1;
    s.dengiproekt = 700;
    s.opisraz = 5;
    s.denraz = 20;
    s.o = 40;
    for (const auto& a : sale.answers) {
        answer(a);
    }
    ASSERT_TRUE(game.click(f10("Image5")));
    EXPECT_TRUE(dialogs.answers.empty());
    ASSERT_EQ(dialogs.inputs.size(), sale.answers.size());
    for (const std::string& asked : dialogs.inputs) {
        EXPECT_EQ(asked, "Вопрос | Вы действительно хотите продать проект? | 1 - да, 2 - нет");
    }
    EXPECT_EQ(s.proekt, sale.stored);
    EXPECT_EQ(s.onpeut, sale.sold ? 0 : 1);
    EXPECT_EQ(s.o, sale.sold ? 140 : 40);
    EXPECT_EQ(s.d, sale.sold ? 1200 : 500);
    EXPECT_EQ(s.dengiproekt, sale.sold ? 0 : 700);
    EXPECT_EQ(s.opisraz, sale.sold ? 0 : 5);
    EXPECT_EQ(s.denraz, sale.sold ? 0 : 20);
    EXPECT_TRUE(browser.orders.empty());
    EXPECT_TRUE(dialogs.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, SaleTest,
    ::testing::Values(Sale{"Yes", {"1"}, true, "1"}, Sale{"YesAfterEmptyAnswers", {"", "", "1"}, true, "1"},
                      Sale{"No", {"2"}, false, "2"}, Sale{"Word", {"да"}, false, "да"},
                      Sale{"OneWithASpace", {"1 "}, false, "1 "},
                      Sale{"ThePresetItself", {"1 - да, 2 - нет"}, false, "1 - да, 2 - нет"},
                      Sale{"Cancel", {std::nullopt}, false, ""},
                      Sale{"CancelAfterAnEmptyAnswer", {"", std::nullopt}, false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InternetTest, TheAntivirusSiteUpdatesTheBasesAnyNumberOfTimes) {
    connect();
    s.poslerefresh = 40;
    s.day = 5;
    s.mesiac = 2;
    s.god = 2001;
    ASSERT_TRUE(game.click(f10("Image6")));
    EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Вы обновили антивирусные базы компьютера"});
    EXPECT_EQ(s.poslerefresh, 0);
    EXPECT_EQ(s.denrefresh, 5);
    EXPECT_EQ(s.mesiacrefresh, 2);
    EXPECT_EQ(s.godresresh, 2001);
    EXPECT_EQ(el("Form1.Label59").text(), "Последнее обновление антивирусных баз: 05.03.2001");

    s.poslerefresh = 3;
    s.day = 15;
    s.mesiac = 11;
    ASSERT_TRUE(game.click(f10("Label8")));
    EXPECT_EQ(s.poslerefresh, 0);
    EXPECT_EQ(el("Form1.Label59").text(), "Последнее обновление антивирусных баз: 15.12.2001");
    EXPECT_TRUE(browser.orders.empty());
}

TEST_F(InternetTest, TheEntertainmentSiteAmusesByChance) {
    connect();
    s.l = 99;
    queue({0});
    ASSERT_TRUE(game.click(f10("Image7")));
    EXPECT_EQ(random.ranges, std::vector<int>{2});
    EXPECT_EQ(s.razvl, 0);
    EXPECT_EQ(s.l, 102);  // the main screen caps it later
    queue({1});
    ASSERT_TRUE(game.click(f10("Label9")));
    EXPECT_EQ(s.razvl, 1);
    EXPECT_EQ(s.l, 102);
    EXPECT_EQ(
        dialogs.messages,
        (std::vector<std::string>{
            "Вы побывали на сайте развлечений и ваше настроение поднялось на +3%",
            "Вы побывали на сайте развлечений, однако не нашли там для себя ничего интересного - все шутки "
            "стары как мир"}));
    EXPECT_TRUE(browser.orders.empty());
}

// ---------------------------------------------------------------------------------------------------------
// A typed address

struct Viewing {
    const char* name;
    std::optional<std::string> answer;
    const char* stored;   // prosmotr
    const char* offline;  // the order to the browser, empty for none
};

class ViewingTest : public InternetTest, public ::testing::WithParamInterface<Viewing> {};

TEST_P(ViewingTest, TheAnswerSetsTheModeAndTheAddressGoesAsTyped) {
    const Viewing& v = GetParam();
    connect();
    const std::string address = "  " + std::string(world::kJobSite) + "/вакансии?id=1 ";
    ASSERT_TRUE(game.type(f10("Edit1"), address));
    s.prosmotr = "раньше";
    answer(v.answer);
    ASSERT_TRUE(game.click(f10("Image1")));
    EXPECT_EQ(dialogs.inputs,
              std::vector<std::string>{"Вопрос | Как вы хотите просматривать сайт, в автономной работе или в "
                                       "онлайн? | 1 - онлайн, 2 - автономная работа"});
    EXPECT_EQ(s.prosmotr, v.stored);
    std::vector<std::string> orders;
    if (*v.offline != '\0') {
        orders.emplace_back(v.offline);
    }
    orders.push_back("browser: navigate " + address);
    EXPECT_EQ(browser.orders, orders);
}

INSTANTIATE_TEST_SUITE_P(Answers, ViewingTest,
                         ::testing::Values(Viewing{"Online", "1", "1", "browser: offline 0"},
                                           Viewing{"Offline", "2", "2", "browser: offline 1"},
                                           Viewing{"Other", "3", "3", ""},
                                           Viewing{"ThePreset", "1 - онлайн, 2 - автономная работа",
                                                   "1 - онлайн, 2 - автономная работа", ""},
                                           Viewing{"Empty", "", "", ""},
                                           Viewing{"Cancel", std::nullopt, "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------------------
// Leaving the screen, and the main screen's pause

TEST_F(InternetTest, BackWhileOnlineHangsUpAndShowsTheBill) {
    connect();
    advance(61 * kSecond);
    s.o = 77;
    ASSERT_TRUE(game.click(f10("Label1")));
    EXPECT_EQ(s.d, 470);
    EXPECT_EQ(s.proverkapodkl, 0);
    EXPECT_FALSE(f10("Timer2").enabled());
    EXPECT_TRUE(testing::backOnMainScreen(game, "Form10", 470, 77));
}

TEST_F(InternetTest, AnAttemptLeftBehindConnectsAndTheClockRunsUntilThePlayerReturns) {
    dial({0});
    ASSERT_TRUE(game.click(f10("Image2")));
    ASSERT_TRUE(win("Form1").visible());
    EXPECT_TRUE(f10("Timer1").enabled());
    queue({0});
    advance(6 * kSecond);
    EXPECT_EQ(s.proverkapodkl, 1);
    advance(14 * kSecond);
    EXPECT_EQ(s.timeofpodkl, 14);
    EXPECT_EQ(s.day, 4);  // the days went on meanwhile
    ASSERT_TRUE(game.click(el("Form1.Image3")));
    EXPECT_EQ(f10("Label2").text(), "Отключиться");
    ASSERT_TRUE(game.click(f10("Image3")));
    EXPECT_EQ(s.d, 500 + 4 - 7);
}

TEST_F(InternetTest, APauseRightAfterAStartAndTheResumeKeepTheAttemptAndTheConnection) {
    Element& pause = el("Form1.N17");
    Element& resume = el("Form1.N18");
    dial({0});
    ASSERT_TRUE(game.click(f10("Image2")));
    ASSERT_TRUE(game.chooseMenu(pause));
    EXPECT_FALSE(f10("Timer1").enabled());
    advance(20 * kSecond);
    EXPECT_EQ(s.podkl, 0);
    ASSERT_TRUE(game.chooseMenu(resume));
    EXPECT_TRUE(f10("Timer1").enabled());
    EXPECT_FALSE(f10("Timer2").enabled());

    queue({0});
    advance(6 * kSecond);
    ASSERT_EQ(s.proverkapodkl, 1);
    ASSERT_TRUE(game.chooseMenu(pause));  // right after the connection
    EXPECT_FALSE(f10("Timer2").enabled());
    advance(20 * kSecond);
    EXPECT_EQ(s.timeofpodkl, 0);
    ASSERT_TRUE(game.chooseMenu(resume));
    EXPECT_TRUE(f10("Timer2").enabled());
    EXPECT_FALSE(f10("Timer1").enabled());
    advance(10 * kSecond);
    EXPECT_EQ(s.timeofpodkl, 10);

    // Offline again, a pause and a resume start nothing. (The resume locked "Интернет" again: this computer
    // has no modem.)
    el("Form1.Image3").enable();
    ASSERT_TRUE(game.click(el("Form1.Image3")));
    ASSERT_TRUE(game.click(f10("Image2")));
    ASSERT_TRUE(game.chooseMenu(pause));
    ASSERT_TRUE(game.chooseMenu(resume));
    EXPECT_FALSE(f10("Timer1").enabled());
    EXPECT_FALSE(f10("Timer2").enabled());
    advance(30 * kSecond);
    EXPECT_EQ(s.proverkapodkl, 0);
    EXPECT_EQ(s.timeofpodkl, 0);
}

TEST_F(InternetTest, AFailedAttemptIsNotResumed) {
    dial({1, 1});
    tick();
    ASSERT_TRUE(game.click(f10("Image2")));
    ASSERT_TRUE(game.chooseMenu(el("Form1.N17")));
    ASSERT_TRUE(game.chooseMenu(el("Form1.N18")));
    EXPECT_FALSE(f10("Timer1").enabled());
    advance(10 * kSecond);
    EXPECT_EQ(s.podkl, 0);
    EXPECT_FALSE(f10("Label10").visible());
}

}  // namespace
}  // namespace zorb
