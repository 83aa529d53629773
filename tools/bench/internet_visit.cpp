// Start-up with one visit to the internet screen: the game starts, the player begins a game, and once the main
// screen is on screen the internet screen is opened (its main-screen button enabled outright, as a bought
// computer with a modem would), the browser module is loaded from beside this program as the game loads it,
// and the maker's site is asked for. The program ends once the site's page has finished loading and the
// browser has been painted after it. With --without it ends as soon as the main screen is on screen instead:
// the same start, for comparison.
//
// The page is watched without linking the web engine: the engine's page object is found among the browser
// view's children by its class name and its "loading" and "title" properties are polled every 5 ms.
//
// Prints "opened-to-page-ms N" (from the internet screen's opening to the painted page) on standard output.
// Run it from the game's folder (the splash and the guide are read from the current folder), on a display.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <utility>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "core/Game.h"
#include "core/World.h"
#include "engine/RecordingDialogs.h"
#include "ui/GameUi.h"
#include "ui/WindowLayer.h"

namespace {

using zorb::Game;
using zorb::ui::GameUi;

// The title of the maker's site's front page.
const QString kMakerTitle = QStringLiteral("Зорбатик — сайт разработчиков игры");

[[noreturn]] void leave(int code) {
    std::fflush(nullptr);
    std::_Exit(code);  // as the game leaves: no window is taken down one by one
}

QObject* childOfClass(QObject* parent, const char* className) {
    for (QObject* child : parent->findChildren<QObject*>()) {
        if (std::strcmp(child->metaObject()->className(), className) == 0) {
            return child;
        }
    }
    return nullptr;
}

// Calls `then` once after the next paint of any widget inside `holder`.
class NextPaint : public QObject {
public:
    NextPaint(QWidget* holder, std::function<void()> then) : holder_(holder), then_(std::move(then)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint && then_) {
            auto* widget = qobject_cast<QWidget*>(object);
            if (widget != nullptr && (widget == holder_ || holder_->isAncestorOf(widget))) {
                QTimer::singleShot(0, qApp, std::exchange(then_, nullptr));
            }
        }
        return false;
    }

private:
    QWidget* holder_;
    std::function<void()> then_;
};

}  // namespace

int main(int argc, char** argv) {
    const bool visit = !(argc > 1 && std::strcmp(argv[1], "--without") == 0);
    QApplication app(argc, argv);
    zorb::ui::configureApplication();
    zorb::RecordingDialogs dialogs;
    GameUi ui(&dialogs);
    ui.start();
    Game& game = ui.game();
    QElapsedTimer opened;

    auto play = [&ui](const std::function<void()>& action) {
        ui.clock().catchUp();
        action();
        ui.clock().arm();
    };
    auto showPage = [&] {
        QWidget* frame = ui.windows().widget(game.element("Form10.WebBrowser1"));
        auto* poll = new QTimer(qApp);
        QObject::connect(poll, &QTimer::timeout, qApp, [&, frame, poll] {
            QObject* page = childOfClass(frame, "QWebEnginePage");
            if (page == nullptr || page->property("loading").toBool() ||
                page->property("title").toString() != kMakerTitle) {
                if (frame->findChild<QObject*>(QStringLiteral("unavailable")) != nullptr) {
                    std::fprintf(stderr, "internet_visit: the browser is unavailable\n");
                    leave(1);
                }
                return;
            }
            poll->stop();
            new NextPaint(frame, [&] {
                std::printf("opened-to-page-ms %lld\n", static_cast<long long>(opened.elapsed()));
                leave(0);
            });
            frame->update();
        });
        poll->start(5);
    };

    ui.windows().whenPainted(game.mainWindow(), [&] {
        play([&] {
            game.type(game.element("Form28.Edit1"), "Бенчмарк");
            game.click(game.element("Form28.Image1"));
        });
        ui.windows().whenPainted(game.window("Form1"), [&] {
            if (!visit) {
                QTimer::singleShot(0, qApp, [] { leave(0); });
                return;
            }
            opened.start();
            play([&] {
                game.element("Form1.Image3").enable();
                game.element("Form1.Label33").enable();
                game.click(game.element("Form1.Label33"));  // "Интернет"
                game.browser().setOffline(true);  // the maker's site is the game's own page: nothing goes out
                game.browser().navigate(std::string(zorb::world::kMakerSite));
            });
            if (!game.window("Form10").visible()) {
                std::fprintf(stderr, "internet_visit: the internet screen did not open\n");
                leave(1);
            }
            showPage();
        });
    });
    QTimer::singleShot(120000, qApp, [] {
        std::fprintf(stderr, "internet_visit: no page after two minutes\n");
        leave(1);
    });
    return app.exec();
}
