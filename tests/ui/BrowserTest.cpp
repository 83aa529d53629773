/*
 * Tests the browser at three levels: the address rules in `sites`, the relay that passes orders to
 * whichever view is attached, and the real windows. The address tests need no window: typed text
 * becomes a URL, a request gets a verdict, and a game URL gets its resource. The window tests read
 * this process's own memory map to show that the web engine stayed out. That proof holds only
 * while nothing else in the same process has loaded the engine, so a test that loads it needs a
 * process of its own.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QTest>

#include <string>
#include <utility>
#include <vector>

#include "core/World.h"
#include "ui/GameBrowser.h"
#include "ui/browser/GameSites.h"
#include "ui/kinds/ElementView.h"
#include "WindowedGame.h"

namespace zorb::ui {
namespace {

// The length is passed along because a string_view need not end in a null character.
QString site(std::string_view host) {
    return QString::fromUtf8(host.data(), static_cast<qsizetype>(host.size()));
}

// Whether a library whose file name holds `name` is loaded into this process.
bool mapped(const char* name) {
    // Linux lists the path of each mapped file here, so a loaded library shows up however it was
    // loaded. The search covers the whole text, so a folder name holding `name` would count too.
    QFile maps(QStringLiteral("/proc/self/maps"));
    EXPECT_TRUE(maps.open(QIODevice::ReadOnly));
    return maps.readAll().contains(name);
}

TEST(GameSites, TypedAddressesOfTheGameWorldStayInsideTheGame) {
    const std::pair<QString, QString> cases[] = {
        {site(world::kMakerSite), QStringLiteral("zorbatik://www.zorbatik.example/")},
        {QStringLiteral("  WWW.Rabota-Zorb.example/sell.html?project=1 "),
         QStringLiteral("zorbatik://www.rabota-zorb.example/sell.html?project=1")},
        {QStringLiteral("https://www.antivirus-zorb.example"), QStringLiteral("zorbatik://www.antivirus-zorb.example/")},
        {QStringLiteral("http://www.smeh-zorb.example/#top"),
         QStringLiteral("zorbatik://www.smeh-zorb.example/#top")},
        {site(world::kGameSite), QStringLiteral("zorbatik://www.zorbatik-igra.example/")},
        // Other addresses go to the web, completed as an address bar would.
        {QStringLiteral("about:blank"), QStringLiteral("about:blank")},
        {QStringLiteral("www.example.org"), QStringLiteral("http://www.example.org")},
        {QStringLiteral("zorbatik.example"), QStringLiteral("http://zorbatik.example")},
        {QStringLiteral("www.zorbatik.example.org"), QStringLiteral("http://www.zorbatik.example.org")},
        {QStringLiteral("ftp://www.zorbatik.example/"), QStringLiteral("ftp://www.zorbatik.example/")},
        // A text that is no address at all goes to the engine as it is.
        {QStringLiteral("привет мир"), QStringLiteral("привет мир")},
        {QString(), QString()},
    };
    for (const auto& [typed, expected] : cases) {
        EXPECT_EQ(sites::addressUrl(typed).toString(), expected) << typed.toStdString();
    }
}

TEST(GameSites, OfflineNoRequestLeavesAndTheGameSitesNeverDo) {
    using sites::Verdict;
    struct Case {
        const char* url;
        bool offline;
        Verdict verdict;
        // Left empty for Allow and Block, so those cases also check that the decision carries no
        // target: an empty QUrl turns into an empty string.
        const char* target = "";
    };
    // The game's hosts are judged apart from the offline flag: https to one redirects even
    // offline, while ftp and wss to one are blocked even online. For other hosts the flag decides,
    // so the same http address is allowed online and blocked offline. Offline, about: and data:
    // still pass but file: does not.
    const Case cases[] = {
        {"zorbatik://www.zorbatik.example/style.css", true, Verdict::Allow},
        {"http://www.rabota-zorb.example/", false, Verdict::Redirect, "zorbatik://www.rabota-zorb.example/"},
        {"https://WWW.ZORBATIK.EXAMPLE/updates.html", true, Verdict::Redirect,
         "zorbatik://www.zorbatik.example/updates.html"},
        {"ftp://www.zorbatik.example/", false, Verdict::Block},
        {"wss://www.smeh-zorb.example/chat", false, Verdict::Block},
        {"http://www.example.org/", false, Verdict::Allow},
        {"http://www.example.org/", true, Verdict::Block},
        {"https://www.example.org/picture.png", true, Verdict::Block},
        {"ws://www.example.org/", true, Verdict::Block},
        {"file:///etc/hostname", true, Verdict::Block},
        {"about:blank", true, Verdict::Allow},
        {"data:text/html,<p>1</p>", true, Verdict::Allow},
    };
    for (const Case& c : cases) {
        const sites::Decision decision = sites::decide(QUrl(QString::fromUtf8(c.url)), c.offline);
        EXPECT_EQ(decision.verdict, c.verdict) << c.url << (c.offline ? " offline" : " online");
        EXPECT_EQ(decision.target.toString(), QString::fromUtf8(c.target)) << c.url;
    }
}

TEST(GameSites, EverySiteHasItsPageAndNoAddressReachesBeyondThem) {
    for (std::string_view host : {world::kMakerSite, world::kJobSite, world::kAntivirusSite, world::kFunSite,
                                  world::kGameSite}) {
        // A bare host gets the path "/", so this also checks that a site's root leads to an HTML
        // page.
        const auto page = sites::resourceOf(sites::addressUrl(site(host)));
        ASSERT_TRUE(page.has_value()) << host;
        EXPECT_EQ(page->mime, "text/html");
        EXPECT_TRUE(QFile::exists(page->path)) << page->path.toStdString();
        const auto style = sites::resourceOf(QUrl(QStringLiteral("zorbatik://%1/style.css").arg(site(host))));
        ASSERT_TRUE(style.has_value());
        // One style sheet serves the five sites: the host changes, the resource path does not.
        EXPECT_EQ(style->path, QStringLiteral(":/sites/style.css"));
        EXPECT_TRUE(QFile::exists(style->path));
    }
    const auto updates = sites::resourceOf(QUrl(QStringLiteral("zorbatik://www.zorbatik.example/updates.html")));
    ASSERT_TRUE(updates.has_value());
    EXPECT_TRUE(QFile::exists(updates->path));

    // Each address fails for its own reason: a climb with plain dots, a climb with percent-encoded
    // dots, a foreign host, the http scheme on a game host, and a file the site does not have.
    for (const char* url : {"zorbatik://www.zorbatik.example/../www.rabota-zorb.example/index.html",
                            "zorbatik://www.zorbatik.example/%2e%2e/%2e%2e/etc/hostname",
                            "zorbatik://www.example.org/index.html", "http://www.zorbatik.example/index.html",
                            "zorbatik://www.zorbatik.example/readme.txt"}) {
        EXPECT_FALSE(sites::resourceOf(QUrl(QString::fromUtf8(url))).has_value()) << url;
    }
}

// Stands for the internet screen's browser view.
struct OrdersSeen : BrowserTarget {
    // Both kinds of order share one list, so the tests can check their sequence as well as their
    // content.
    std::vector<std::string> orders;
    void navigate(const std::string& address) override { orders.push_back("navigate " + address); }
    void setOffline(bool offline) override { orders.push_back(offline ? "offline" : "online"); }
};

TEST(GameBrowser, OrdersGivenBeforeTheScreenIsShownReachItsView) {
    GameBrowser browser;
    OrdersSeen first;
    // Attaching replays what the browser remembers: the offline state at once, and an address only
    // if one was given.
    browser.attach(first);
    EXPECT_EQ(first.orders, std::vector<std::string>{"online"}) << "no address yet: nothing to show";
    browser.detach(first);

    // With no view attached these orders are only remembered, and the second address replaces the
    // first.
    browser.setOffline(true);
    browser.navigate("www.zorbatik.example");
    browser.navigate("about:blank");
    EXPECT_EQ(first.orders.size(), 1U) << "a view that left hears nothing";

    OrdersSeen view;
    browser.attach(view);
    // The offline state must come before the address, or the view would start on the page under
    // the old setting.
    EXPECT_EQ(view.orders, (std::vector<std::string>{"offline", "navigate about:blank"})) << "the last address only";
    browser.setOffline(false);
    browser.navigate("www.rabota-zorb.example");
    EXPECT_EQ(view.orders, (std::vector<std::string>{"offline", "navigate about:blank", "online",
                                                      "navigate www.rabota-zorb.example"}));
    // A view may leave after its successor has arrived, so detach must act only when the leaving
    // view is the attached one.
    browser.detach(first);  // another view's leave changes nothing
    browser.navigate("www.antivirus-zorb.example");
    EXPECT_EQ(view.orders.back(), "navigate www.antivirus-zorb.example");
}

// The game, its settings window and its main screen come up without the web engine, even with the browser
// module beside the program and orders for the browser given before the internet screen was ever shown.
TEST(GameBrowser, TheGameStartsWithoutTheWebEngine) {
    RecordingDialogs dialogs;
    GameUi ui(&dialogs, QStringLiteral(ZORBATIK_BUILD_DIR));
    ui.start();
    Game& game = ui.game();
    QWidget* settings = ui.windows().windowWidget(game.window("Form28"));
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(settings));
    // The name comes first: without one, the click below brings a message instead of the main
    // screen.
    typeInto(qobject_cast<QLineEdit*>(ui.windows().widget(game.element("Form28.Edit1"))), QStringLiteral("Вася"));
    QTest::mouseClick(ui.windows().widget(game.element("Form28.Label9")), Qt::LeftButton);
    QWidget* main = ui.windows().windowWidget(game.window("Form1"));
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    game.browser().setOffline(true);
    game.browser().navigate(std::string(world::kMakerSite));
    // Runs the event loop for a while, so that a load put off until later would happen before the
    // checks.
    QTest::qWait(50);

    EXPECT_FALSE(mapped("zorbatik_browser"));
    EXPECT_FALSE(mapped("libQt6WebEngine"));
}

// Where the browser module cannot be found, the browser says so on a page of the game's own, and the orders
// of the screen go on without it.
TEST_F(WindowedGame, WithoutItsModuleTheBrowserSaysItIsUnavailable) {
    game().window("Form10").show();
    QWidget* frame = widget("Form10.WebBrowser1");
    ASSERT_NE(frame, nullptr);
    QLabel* page = nullptr;
    // The label is looked up anew on each pass, since it may appear only once events have run.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        page = frame->findChild<QLabel*>(QStringLiteral("unavailable"));
        return page != nullptr && page->isVisible();
    }));
    EXPECT_EQ(page->text(), QStringLiteral("Браузер недоступен: на этом компьютере не установлен Qt WebEngine."));
    EXPECT_EQ(page->geometry(), frame->rect()) << "it fills the browser's place";
    const QImage look = page->grab().toImage();
    EXPECT_EQ(QColor(look.pixel(10, 10)), color(kSkyBlue)) << "in the game's colours";

    // The same label pointer is used after these orders and the hide and show, so the page must
    // outlive them rather than be built again.
    game().browser().setOffline(true);
    game().browser().navigate(std::string(world::kMakerSite));
    game().window("Form10").hide();
    game().window("Form10").show();
    EXPECT_TRUE(page->isVisible());
    EXPECT_FALSE(mapped("libQt6WebEngine"));
}

}  // namespace
}  // namespace zorb::ui
