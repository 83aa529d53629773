// The internet screen's browser with its web engine: a process of its own, since the other window tests
// check that the game runs without the engine loaded.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QUrl>

#include <atomic>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/World.h"
#include "engine/RecordingDialogs.h"
#include "EngineView.h"
#include "ui/GameUi.h"

namespace zorb::ui {
namespace {

// The maker's site, asked for offline before the internet screen was ever shown, comes from the game's own
// pages once the screen is; "about:blank" then empties the browser.
TEST(BrowserEngine, ShowsTheMakersSiteFromTheGamesOwnPagesOffline) {
    RecordingDialogs dialogs;
    GameUi ui(&dialogs, QStringLiteral(ZORBATIK_BUILD_DIR));
    ui.start();
    Game& game = ui.game();
    QWidget* frame = showMakersSite(ui, true);
    ASSERT_NE(frame, nullptr);
    QWidget* view = nullptr;
    auto shows = [&](const QString& title) {
        if (auto* unavailable = frame->findChild<QLabel*>(QStringLiteral("unavailable"));
            unavailable != nullptr && unavailable->isVisible()) {
            ADD_FAILURE() << "the engine did not start: " << unavailable->text().toStdString();
            return true;
        }
        view = engineView(frame);
        return view != nullptr && view->property("title").toString() == title;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return shows(QStringLiteral("Зорбатик — сайт разработчиков игры")); },
                                kPatienceMs));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->property("url").toUrl(), QUrl(QStringLiteral("zorbatik://www.zorbatik.example/")));
    EXPECT_EQ(view->geometry(), frame->rect());

    game.browser().navigate("about:blank");
    EXPECT_TRUE(QTest::qWaitFor([&] { return view->property("url").toUrl() == QUrl(QStringLiteral("about:blank")); },
                                kPatienceMs));
}

// An engine installed only in part, without its page process, would end the whole program: the game finds that
// out first and shows the browser as unavailable instead.
TEST(BrowserEngine, WithoutItsPageProcessTheBrowserSaysItCannotStart) {
    qputenv("QTWEBENGINEPROCESS_PATH", "/nonexistent/QtWebEngineProcess");
    RecordingDialogs dialogs;
    GameUi ui(&dialogs, QStringLiteral(ZORBATIK_BUILD_DIR));
    ui.start();
    QWidget* frame = showMakersSite(ui, false);
    ASSERT_NE(frame, nullptr);
    QLabel* page = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        page = frame->findChild<QLabel*>(QStringLiteral("unavailable"));
        return page != nullptr && page->isVisible();
    });
    qunsetenv("QTWEBENGINEPROCESS_PATH");
    ASSERT_TRUE(shown);
    EXPECT_EQ(page->text(), QStringLiteral("Браузер недоступен: не удалось запустить Qt WebEngine."));
    EXPECT_EQ(engineView(frame), nullptr);
}

// A socket on this computer's own address, bound to a port of its own. Until it listens, a connection there
// is refused.
class LocalPort {
public:
    LocalPort() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        EXPECT_EQ(::bind(socket_, reinterpret_cast<sockaddr*>(&address), size), 0);
        EXPECT_EQ(::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size), 0);
        port_ = ntohs(address.sin_port);
    }
    ~LocalPort() { ::close(socket_); }
    LocalPort(const LocalPort&) = delete;
    LocalPort& operator=(const LocalPort&) = delete;

    // The address of `path` at this port.
    std::string address(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

protected:
    int socket_;
    int port_ = 0;
};

// A web site on this computer: every path it knows has its whole answer, any other gets an empty error, and a
// path it is told to hold is never answered while the site stands.
class LocalSite : public LocalPort {
public:
    LocalSite(std::map<std::string, std::string> answers, std::string held)
        : answers_(std::move(answers)), held_(std::move(held)) {
        EXPECT_EQ(::listen(socket_, 8), 0);
        serving_ = std::thread([this] { serve(); });
    }
    ~LocalSite() {
        done_ = true;
        serving_.join();
        for (int held : holding_) {
            ::close(held);
        }
    }

    // A whole answer of the site: its status ("404 Not Found") and the page it sends, which may be empty.
    static std::string answer(const char* status, const std::string& body) {
        return std::string("HTTP/1.1 ") + status + "\r\nContent-Type: text/html; charset=utf-8\r\n" +
               "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    }

private:
    void serve() {
        while (!done_) {
            pollfd waiting{socket_, POLLIN, 0};
            if (::poll(&waiting, 1, 20) <= 0) {
                continue;
            }
            const int client = ::accept(socket_, nullptr, nullptr);
            if (client < 0) {
                continue;
            }
            const std::string path = requestedPath(client);
            if (path == held_) {
                holding_.push_back(client);
                continue;
            }
            const auto known = answers_.find(path);
            const std::string reply = known != answers_.end() ? known->second : answer("404 Not Found", "");
            for (std::size_t sent = 0; sent < reply.size();) {
                const ssize_t now = ::send(client, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
                if (now <= 0) {
                    break;
                }
                sent += static_cast<std::size_t>(now);
            }
            ::close(client);
        }
    }

    // The path of the one request a connection brings, read until its headers end.
    static std::string requestedPath(int client) {
        timeval patience{2, 0};
        ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        std::string request;
        char part[1024];
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
            const ssize_t got = ::recv(client, part, sizeof part, 0);
            if (got <= 0) {
                break;
            }
            request.append(part, static_cast<std::size_t>(got));
        }
        const std::size_t start = request.find(' ');
        const std::size_t end = request.find(' ', start + 1);
        if (start == std::string::npos || end == std::string::npos) {
            return {};
        }
        return request.substr(start + 1, end - start - 1);
    }

    const std::map<std::string, std::string> answers_;
    const std::string held_;
    std::vector<int> holding_;
    std::atomic<bool> done_{false};
    std::thread serving_;
};

const QString kOfflineTitle = QStringLiteral("Страница недоступна в автономном режиме");
const QString kFailedTitle = QStringLiteral("Не удалось открыть страницу");

// The started game's internet screen, its browser showing the maker's site from the game's own pages.
class EnginePages : public ::testing::Test {
protected:
    void SetUp() override {
        ui_.start();
        QWidget* frame = showMakersSite(ui_, false);
        ASSERT_NE(frame, nullptr);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                view_ = engineView(frame);
                return view_ != nullptr && title() == QStringLiteral("Зорбатик — сайт разработчиков игры");
            },
            kPatienceMs))
            << "the engine did not start";
    }

    Game& game() { return ui_.game(); }
    QString title() const { return view_->property("title").toString(); }
    QUrl url() const { return view_->property("url").toUrl(); }

    // Goes to `address` from an empty page, so that the page that comes is surely the new one: true once a
    // page of `pageTitle` is shown.
    bool goesTo(const std::string& address, const QString& pageTitle) {
        game().browser().navigate("about:blank");
        const QUrl blank(QStringLiteral("about:blank"));
        if (!QTest::qWaitFor([&] { return url() == blank; }, kPatienceMs)) {
            return false;
        }
        game().browser().navigate(address);
        return QTest::qWaitFor([&] { return url() != blank && title() == pageTitle; }, kPatienceMs);
    }

    // The page's text once it holds `part`, checked for the engine's own words on the way.
    QString textWith(const QString& part) {
        const QString text = pageTextWith(view_, part);
        for (const QString& engines : {QStringLiteral("ERR_"), QStringLiteral("Chromium")}) {
            EXPECT_FALSE(text.contains(engines, Qt::CaseInsensitive)) << text.toStdString();
            EXPECT_FALSE(title().contains(engines, Qt::CaseInsensitive)) << title().toStdString();
        }
        return text;
    }

    RecordingDialogs dialogs_;
    GameUi ui_{&dialogs_, QStringLiteral(ZORBATIK_BUILD_DIR)};
    QWidget* view_ = nullptr;
};

// Offline, a web address gets the game's page that says why it is not shown, standing at that address.
TEST_F(EnginePages, OfflineAWebAddressGetsTheGamesPageSayingSo) {
    game().browser().setOffline(true);
    const QString address = QStringLiteral("http://www.example.org/novosti?den=1&mesiac=3");
    ASSERT_TRUE(goesTo("www.example.org/novosti?den=1&mesiac=3", kOfflineTitle)) << title().toStdString();
    const QString text = textWith(QStringLiteral("автономную работу"));
    EXPECT_TRUE(text.contains(address)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("выберите просмотр онлайн"))) << text.toStdString();
    EXPECT_EQ(url(), QUrl(address));
}

// What cannot be reached gets the game's page with the address as written and the reason. None of these
// addresses leaves the computer.
TEST_F(EnginePages, AnAddressThatCannotBeReachedGetsTheGamesPageWithTheReason) {
    const LocalPort closed;
    const std::string lost = "<title>Потерялись?</title><p>Такой страницы у нас нет.</p>";
    LocalSite site({{"/lost", LocalSite::answer("404 Not Found", lost)},
                    {"/broken", LocalSite::answer("500 Internal Server Error", "")}},
                   "");
    struct Case {
        std::string address;
        bool offline;
        std::string shown;  // the address on the page
        const char* reason;
    };
    const Case cases[] = {
        {closed.address("/"), false, closed.address("/"), "Сайт не принимает соединений."},
        {"http://127.0.0.1:9/", false, "http://127.0.0.1:9/", "Браузер не открывает адреса такого вида."},
        {site.address("/broken"), false, site.address("/broken"), "Сайт ответил ошибкой 500."},
        {"http://www.zorbatik.example/net-takoj-stranicy.html", false,
         "http://www.zorbatik.example/net-takoj-stranicy.html", "На этом сайте нет такой страницы."},
        {"WWW.Antivirus-Zorb.example/bazy.zip", true, "http://www.antivirus-zorb.example/bazy.zip",
         "На этом сайте нет такой страницы."},
        {"<i>курсив</i> & \"кавычки\"", false, "<i>курсив</i> & \"кавычки\"", "Это не адрес сайта."},
        {"mailto:igrok@zorbatik.example", false, "mailto:igrok@zorbatik.example",
         "Браузер не открывает адреса такого вида."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        game().browser().setOffline(c.offline);
        ASSERT_TRUE(goesTo(c.address, kFailedTitle)) << title().toStdString();
        const QString reason = QString::fromUtf8(c.reason);
        const QString text = textWith(reason);
        EXPECT_TRUE(text.contains(reason)) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromStdString(c.shown))) << text.toStdString();
    }

    // A site's own page for its error stays.
    ASSERT_TRUE(goesTo(site.address("/lost"), QStringLiteral("Потерялись?"))) << title().toStdString();
    const QString own = QStringLiteral("Такой страницы у нас нет.");
    EXPECT_TRUE(pageTextWith(view_, own).contains(own));
}

// An address asked for while the last page is still loading gets its own page all the same.
TEST_F(EnginePages, AFailureWhileTheLastPageStillLoadsIsAnsweredToo) {
    const LocalPort closed;
    const std::string slow = "<title>Медленный сайт</title><img src=\"/picture.png\">";
    LocalSite site({{"/", LocalSite::answer("200 OK", slow)}}, "/picture.png");  // the picture never comes
    ASSERT_TRUE(goesTo(site.address("/"), QStringLiteral("Медленный сайт")));
    QObject* page = nullptr;
    for (QObject* child : view_->children()) {
        if (QByteArrayView(child->metaObject()->className()) == "QWebEnginePage") {
            page = child;
        }
    }
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->property("loading").toBool()) << "its picture never comes";
    game().browser().navigate(closed.address("/"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return title() == kFailedTitle; }, kPatienceMs))
        << title().toStdString();
    EXPECT_EQ(url(), QUrl(QString::fromStdString(closed.address("/"))));
}

}  // namespace
}  // namespace zorb::ui
