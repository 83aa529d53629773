// The internet screen's browser with its web engine: a process of its own, since the other window tests
// check that the game runs without the engine loaded.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <QUrl>

#include <string>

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

}  // namespace
}  // namespace zorb::ui
