// Screenshots of the game for the software centre: the real window layer drawn offscreen, with the game's own
// pictures from the build folder. The pre-game window with a name typed, the main screen of a new game, the
// shop and the casino, each a PNG file of its window as the player sees it.
//
// Usage: zorbatik_screenshots BUILD_FOLDER OUTPUT_FOLDER

#include <cstdio>
#include <functional>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPixmap>
#include <QWidget>

#include "core/Game.h"
#include "engine/RecordingDialogs.h"
#include "ui/GameUi.h"
#include "ui/PictureCache.h"

namespace {

// How long a window may take to be laid out and painted before its screenshot is given up.
constexpr int kPatienceMs = 10000;

// Lets Qt lay out and paint until `ready` holds, or the patience runs out.
bool waitFor(const std::function<bool()>& ready) {
    QElapsedTimer waited;
    waited.start();
    while (!ready()) {
        if (waited.elapsed() > kPatienceMs) {
            return false;
        }
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    // A few more rounds for what the first paint asked to be done after it (a fitted caption, the focus).
    for (int round = 0; round < 5; ++round) {
        QApplication::processEvents();
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: zorbatik_screenshots BUILD_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");  // drawn in memory, with no display needed
    }
    QApplication app(argc, argv);
    zorb::ui::configureApplication();
    const QString build = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const QDir output(QString::fromLocal8Bit(argv[2]));
    if (!QDir().mkpath(output.path())) {
        std::fprintf(stderr, "zorbatik_screenshots: cannot make %s\n", argv[2]);
        return 2;
    }
    // The build folder holds what an installed game has in its data folder: the splash, the guide and the
    // pictures read from the current folder are found there too.
    zorb::ui::setInstalledFolders({.data = build, .modules = {}});

    // No box opens: the tour below asks nothing that would show one.
    zorb::RecordingDialogs dialogs;
    zorb::ui::GameUi ui(&dialogs, build);
    ui.onQuit = [] {};
    ui.start();
    zorb::Game& game = ui.game();

    int failures = 0;
    auto shoot = [&](const char* window, const char* file) {
        QWidget* widget = ui.windows().windowWidget(game.window(window));
        if (widget == nullptr || !waitFor([&] { return widget->isVisible() && game.window(window).visible(); })) {
            std::fprintf(stderr, "zorbatik_screenshots: the window %s was not shown for %s\n", window, file);
            ++failures;
            return;
        }
        const QString path = output.filePath(QString::fromLatin1(file));
        if (!widget->grab().save(path, "PNG")) {
            std::fprintf(stderr, "zorbatik_screenshots: cannot write %s\n", qPrintable(path));
            ++failures;
        }
    };
    // A click of the mouse on the element's widget, as the player makes it: the window layer passes it to
    // the game and brings the window up to date after it.
    auto click = [&](const char* element) {
        QWidget* widget = ui.windows().widget(game.element(element));
        if (widget == nullptr || !widget->isVisible()) {
            std::fprintf(stderr, "zorbatik_screenshots: %s is not shown to be clicked\n", element);
            ++failures;
            return;
        }
        const QPointF at = QRectF(widget->rect()).center();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(widget, &event);
        }
    };

    game.type(game.element("Form28.Edit1"), "Вася");
    shoot("Form28", "pre-game.png");
    click("Form28.Label9");  // "Начать игру"
    // The first day of the game played, at the fastest pace so the build does not wait five seconds for it:
    // the calendar then shows its month and year.
    ui.windows().setPace({.speed = 8, .autosave = false});
    const zorb::Element& day = game.element("Form1.Label5");
    if (!waitFor([&] { return day.text() != "День: 0"; })) {
        std::fprintf(stderr, "zorbatik_screenshots: the first day did not pass\n");
        ++failures;
    }
    ui.windows().setPace({.speed = 1, .autosave = false});
    shoot("Form1", "main-screen.png");
    click("Form1.Label31");  // "Компьютер"
    shoot("Form2", "shop.png");
    click("Form2.Image23");  // "Назад"
    click("Form1.Label22");  // "Казино"
    shoot("Form30", "casino.png");
    return failures == 0 ? 0 : 1;
}
