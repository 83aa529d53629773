// The game's longest animations in the real window, as frames per second: the level screen's slides, the
// hacking screen's port scan and the slot machine's reels. The game is played through its model (the clicks a
// player would make, with money and experience set outright); a frame is one repaint of the animated window
// that reached the screen, and the animation's duration is the real time from its timer's first tick to the
// tick that stops it. Run on a display (the benchmark script gives it a virtual one).
//
// The processor time is the whole program's (all its threads) over the same span, as a share of one core.
//
// Usage: animations [repeats]   (each animation is played that many times, figures are their sums)

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include <time.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "core/Game.h"
#include "engine/RecordingDialogs.h"
#include "ui/GameUi.h"
#include "ui/WindowLayer.h"

namespace {

using zorb::Element;
using zorb::Game;
using zorb::ui::GameUi;

// Waits, with the event loop running, until `done` holds (checked every few milliseconds); false on timeout.
bool waitUntil(const std::function<bool()>& done, int timeoutMs) {
    if (done()) {
        return true;
    }
    QEventLoop loop;
    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done()) {
            loop.quit();
        }
    });
    poll.start(5);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}

// Counts the frames of one top-level window: a frame begins when Qt asks the window to bring its screen up to
// date (an update request, or an expose from the display) and counts once some widget of it is painted.
class FrameCounter : public QObject {
public:
    explicit FrameCounter(QWidget* top) : top_(top) { qApp->installEventFilter(this); }
    ~FrameCounter() override { qApp->removeEventFilter(this); }

    bool counting = false;
    int frames = 0;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        switch (event->type()) {
        case QEvent::UpdateRequest:
            opened_ = opened_ || object == top_;
            break;
        case QEvent::Expose:
            opened_ = opened_ || object == top_->windowHandle();
            break;
        case QEvent::Paint:
            if (auto* widget = qobject_cast<QWidget*>(object); opened_ && widget != nullptr && widget->window() == top_) {
                opened_ = false;
                frames += counting ? 1 : 0;
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    QWidget* top_;
    bool opened_ = false;
};

struct Figures {
    double seconds = 0;
    double processorSeconds = 0;
    int frames = 0;
    int ticks = 0;
};

// The processor time the program has used so far, in nanoseconds.
qint64 processorTime() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<qint64>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The animation run by the game timers `first` (whose first tick starts it) and `last` (whose stop ends it).
class Animation {
public:
    Animation(Element& first, Element& last) : first_(first), last_(last) {}

    // Plays it: `start` is the player's action, inside the clock's catch-up as the window layer does it.
    bool play(GameUi& ui, QWidget* window, const std::function<void()>& start, Figures& total) {
        FrameCounter counter(window);
        QElapsedTimer clock;
        bool started = false;
        bool ended = false;
        int ticks = 0;
        qint64 endedAt = 0;
        qint64 processorAtStart = 0;
        qint64 processorAtEnd = 0;
        // The frames painted from the first tick up to the tick that stops the animation.
        auto end = [&] {
            if (!ended) {
                ended = true;
                endedAt = clock.nsecsElapsed();
                processorAtEnd = processorTime();
                counter.counting = false;
            }
        };
        auto firstHandler = first_.onTimer;
        auto lastHandler = last_.onTimer;
        first_.onTimer = [&] {
            if (!started) {
                started = true;
                clock.start();
                processorAtStart = processorTime();
                counter.counting = true;
            }
            ++ticks;
            firstHandler();
            if (&first_ == &last_ && !last_.enabled()) {
                end();
            }
        };
        if (&first_ != &last_) {
            last_.onTimer = [&] {
                ++ticks;
                lastHandler();
                if (!last_.enabled()) {
                    end();
                }
            };
        }
        ui.clock().catchUp();
        start();
        ui.clock().arm();
        const bool finished = waitUntil([&] { return ended; }, 60000);
        first_.onTimer = firstHandler;
        last_.onTimer = lastHandler;
        if (!finished) {
            return false;
        }
        total.seconds += static_cast<double>(endedAt) / 1e9;
        total.processorSeconds += static_cast<double>(processorAtEnd - processorAtStart) / 1e9;
        total.frames += counter.frames;
        total.ticks += ticks;
        return true;
    }

private:
    Element& first_;
    Element& last_;
};

void report(const char* name, const Figures& f) {
    std::printf("%-40s %7.3f s  %5d frames  %6.1f fps  %5.1f%% of a core  (%d timer ticks)\n", name, f.seconds,
                f.frames, f.seconds > 0 ? f.frames / f.seconds : 0.0,
                f.seconds > 0 ? 100 * f.processorSeconds / f.seconds : 0.0, f.ticks);
}

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "animations: %s\n", what);
    std::fflush(nullptr);
    std::_Exit(1);
}

// The player's action, with game time brought up to date first and the clock set for what it starts.
void act(GameUi& ui, const std::function<void()>& action) {
    ui.clock().catchUp();
    action();
    ui.clock().arm();
}

void click(Game& game, const char* path) {
    if (!game.click(game.element(path))) {
        fail(path);
    }
}

// Lets a window that has just been shown come on screen, and the display settle.
void settle(GameUi& ui, const char* window) {
    Game& game = ui.game();
    bool painted = false;
    ui.windows().whenPainted(game.window(window), [&] { painted = true; });
    if (!waitUntil([&] { return painted; }, 10000)) {
        fail(window);
    }
    waitUntil([] { return false; }, 300);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    zorb::ui::configureApplication();
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;

    zorb::RecordingDialogs dialogs;  // the pay lines of the slot machine are only recorded
    GameUi ui(&dialogs);
    ui.onQuit = [] {};
    ui.start();
    Game& game = ui.game();
    settle(ui, "Form28");
    act(ui, [&] {
        game.type(game.element("Form28.Edit1"), "Бенчмарк");
        click(game, "Form28.Image1");
    });
    settle(ui, "Form1");

    // The level screen: opened once before, so that its widgets are made; then a level is reached and the
    // screen opened again. The statuses slide in, and once one is chosen they slide out and the bonuses in.
    Figures statusesIn;
    Figures statusesOutBonusesIn;
    act(ui, [&] { click(game, "Form1.Image17"); });
    settle(ui, "Form29");
    QWidget* levels = ui.windows().windowWidget(game.window("Form29"));
    act(ui, [&] { click(game, "Form29.Image1"); });
    for (int level = 1; level <= repeats; ++level) {
        Animation in(game.element("Form29.Timer2"), game.element("Form29.Timer2"));
        const bool shown = in.play(ui, levels, [&] {
            game.state.levelReached[level] = 1;
            click(game, "Form1.Image17");
        }, statusesIn);
        Animation swap(game.element("Form29.Timer5"), game.element("Form29.Timer3"));
        if (!shown || !swap.play(ui, levels, [&] { click(game, "Form29.Image4"); }, statusesOutBonusesIn)) {
            fail("the level screen's slides did not end");
        }
        act(ui, [&] { click(game, "Form29.Image9"); });  // the mood bonus, which slides the bonuses out
        waitUntil([&] { return game.window("Form29").enabled(); }, 10000);
        act(ui, [&] { click(game, "Form29.Image1"); });
    }

    // The port scan of the hacking screen, up to the highest port the game draws.
    Figures scan;
    act(ui, [&] {
        game.state.d = 100000;
        click(game, "Form1.Label53");
        click(game, "Form19.Image1");
        click(game, "Form19.Image2");
    });
    for (int i = 0; i < repeats; ++i) {
        act(ui, [&] {
            if (!game.chooseMenu(game.element("Form19.N3"))) {
                fail("the second level's attack");
            }
        });
        settle(ui, "Form21");
        QWidget* attack = ui.windows().windowWidget(game.window("Form21"));
        Animation ports(game.element("Form21.Timer2"), game.element("Form21.Timer2"));
        const bool scanned = ports.play(ui, attack, [&] {
            // Straight to the scan: the script's wait for it skipped.
            game.element("Form21.Timer1").disable();
            game.element("Form21.Image2").enable();
            game.element("Form21.Label20").enable();
            click(game, "Form21.Label20");
            game.state.invalidport = 4999;
        }, scan);
        if (!scanned) {
            fail("the port scan did not end");
        }
        act(ui, [&] { click(game, "Form21.Image6"); });
    }
    act(ui, [&] { click(game, "Form19.Image6"); });

    // The slot machine: one pull, the reels turning for three seconds.
    Figures reels;
    act(ui, [&] { click(game, "Form1.Image11"); });
    settle(ui, "Form30");
    QWidget* casino = ui.windows().windowWidget(game.window("Form30"));
    act(ui, [&] {
        game.state.fishki = 100;
        click(game, "Form30.Image3");
    });
    for (int i = 0; i < repeats; ++i) {
        Animation pull(game.element("Form30.Timer1"), game.element("Form30.Timer1"));
        if (!pull.play(ui, casino, [&] {
                if (!game.chooseMenu(game.element("Form30.N14"))) {
                    fail("the slot machine's pull");
                }
            }, reels)) {
            fail("the reels did not stop");
        }
    }

    report("level screen: statuses slide in", statusesIn);
    report("level screen: statuses out, bonuses in", statusesOutBonusesIn);
    report("hacking: port scan to port 4999", scan);
    report("casino: slot machine reels", reels);
    std::fflush(nullptr);
    std::_Exit(0);
}
