// The player's pace on the desktop: the clock's speed, the autosave at every month end, the status lines under
// the screens, and the settings that keep them.

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "WindowedGame.h"
#include "core/StatusLine.h"
#include "ui/GameUi.h"
#include "ui/PaceSettings.h"

namespace zorb::ui {
namespace {

// An unreadable file gives empty bytes, so two missing files would compare equal: a caller must
// check one side for content first.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A game in its windows on a clock of the test's own, with the desktop's settings and saves in Qt's test
// folders.
class PacedGame : public ::testing::Test {
protected:
    void SetUp() override {
        QStandardPaths::setTestModeEnabled(true);
        ASSERT_TRUE(noPictures_.isValid() && files_.isValid());
        settings_ = files_.filePath(QStringLiteral("zorbatik.conf"));
        makeGame();
    }
    void TearDown() override {
        ui_.reset();
        QStandardPaths::setTestModeEnabled(false);
    }

    // Stands for a new run of the program: the game is built afresh but reads the same settings
    // file, and `now_` is not reset. The time source and the settings are in place before start().
    void makeGame() {
        // make_unique builds the new object before the assignment destroys the old one; the reset
        // keeps two games from living at once.
        ui_.reset();
        ui_ = std::make_unique<GameUi>(&dialogs_, noPictures_.path());
        ui_->onQuit = [] {};
        ui_->clock().setTimeSource([this] { return now_; });
        ui_->usePlayerSettings(settings_);
        ui_->start();
    }
    Game& game() { return ui_->game(); }
    QWidget* window(const char* name) { return ui_->windows().windowWidget(game().window(name)); }
    // An ASSERT that fails here returns from this helper only; the calling test is marked failed
    // but goes on.
    void startPlaying() {
        typeInto(qobject_cast<QLineEdit*>(ui_->windows().widget(game().element("Form28.Edit1"))),
                 QStringLiteral("Вася"));
        QTest::mouseClick(ui_->windows().widget(game().element("Form28.Label9")), Qt::LeftButton);
        ASSERT_TRUE(game().window("Form1").visible());
    }
    // Real time goes on in steps of 10 ms until `done` holds; false if it never did within `ms`.
    template <class Done>
    bool passUntil(std::int64_t ms, Done done) {
        // `ms` is real time: at ×8 each step is 80 ms of game time. `done` is asked after a step,
        // never before the first, so on success time stands at the first step where it held until
        // `now_` is moved again.
        for (std::int64_t left = ms; left > 0; left -= 10) {
            now_ += 10;
            ui_->clock().catchUp();
            if (done()) {
                return true;
            }
        }
        return false;
    }
    QAction* menuItem(const char* menu, int index) {
        auto* found = window("Form1")->findChild<QMenu*>(QString::fromLatin1(menu));
        return found == nullptr ? nullptr : found->actions().value(index);
    }
    QLabel* statusLine(const char* name) { return window(name)->findChild<QLabel*>(QStringLiteral("statusLine")); }

    QTemporaryDir noPictures_;
    QTemporaryDir files_;
    QString settings_;
    RecordingDialogs dialogs_;
    // Real time in ms. Nothing but the tests moves it, so no game time passes between two steps,
    // however slow the machine is.
    std::int64_t now_ = 0;
    std::unique_ptr<GameUi> ui_;
};

TEST_F(PacedGame, SpeedChangesKeepGameTimeContinuousAndTheDropBoundIsInGameTime) {
    GameClock& clock = ui_->clock();
    now_ = 1000;
    const std::int64_t before = clock.gameTime();
    // Game time must carry on from where it stood: 100 ms at ×8 add 800, then 100 ms at ×2 add
    // 200, 1000 in all. Multiplying the whole real time by the current speed would make it jump.
    clock.setSpeed(8);
    EXPECT_EQ(clock.gameTime(), before);
    now_ += 100;
    EXPECT_EQ(clock.gameTime(), before + 800);
    clock.setSpeed(2);
    EXPECT_EQ(clock.gameTime(), before + 800);
    now_ += 100;
    EXPECT_EQ(clock.gameTime(), before + 1000);
    clock.setSpeed(3);  // no speed of the game's: its own
    EXPECT_EQ(clock.speed(), 1);
    EXPECT_EQ(clock.gameTime(), before + 1000);

    startPlaying();
    clock.setSpeed(8);
    // Read before the jump, since catching up fires this timer. At ×8 the stopped minute would be
    // 480 s of game time; what lies past the lag bound is dropped.
    const std::int64_t first = game().screens.nextDue();
    now_ += 60 * 1000;  // a stopped machine: the first timer due fires half a second of game time late at most
    clock.catchUp();
    const std::int64_t resumed = clock.gameTime();
    EXPECT_EQ(resumed, first + GameClock::kMaxLagMs);
    EXPECT_EQ(game().state.s, 0);
    // Waiting for the timers is no delay: nothing more is dropped, whether the clock wakes often or only
    // when a timer is due.
    for (int wake = 0; wake < 125; ++wake) {
        now_ += 10;
        clock.catchUp();
    }
    EXPECT_EQ(clock.gameTime(), resumed + 10 * 1000);
    clock.arm();
    const std::int64_t due = clock.armedFor();
    // Rounds up to whole real milliseconds: with 1001 ms of game time left, (1001 + 7) / 8 = 126,
    // which is 1008 ms, 7 past the due time. Rounding down would stop at 1000, before the timer.
    now_ += (due - clock.gameTime() + 7) / 8;
    EXPECT_GE(clock.gameTime(), due);
    EXPECT_LT(clock.gameTime(), due + 8);
    clock.catchUp();
    EXPECT_EQ(game().screens.now(), clock.gameTime());
    EXPECT_EQ(game().state.s, 2);
}

TEST_F(PacedGame, TheMenuTheKeysAndTheTitleShowTheSpeedAndTheSettingsKeepIt) {
    startPlaying();
    QWidget* hub = window("Form1");
    hub->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(hub));
    EXPECT_EQ(hub->windowTitle(), QStringLiteral("Зорбатик v2.0"));
    // The settings file does not exist yet, so the game starts at ×1, the menu's item 0; items 2
    // and 3 are ×4 and ×8.
    ASSERT_NE(menuItem("paceSpeed", 0), nullptr);
    EXPECT_TRUE(menuItem("paceSpeed", 0)->isChecked());
    menuItem("paceSpeed", 2)->trigger();
    EXPECT_EQ(ui_->clock().speed(), 4);
    EXPECT_EQ(hub->windowTitle(), QStringLiteral("Зорбатик v2.0 — скорость ×4"));
    QTest::keyClick(hub, Qt::Key_Plus);
    EXPECT_EQ(ui_->clock().speed(), 8);
    QTest::keyClick(hub, Qt::Key_Plus);  // the fastest stays
    EXPECT_EQ(ui_->clock().speed(), 8);
    EXPECT_TRUE(menuItem("paceSpeed", 3)->isChecked());
    QTest::keyClick(hub, Qt::Key_Minus);
    EXPECT_EQ(ui_->clock().speed(), 4);
    // Read from the file while the game still runs, so a change must be kept at once. The extra
    // parentheses stop the macro from splitting its arguments at the commas in the braces.
    EXPECT_EQ((readPaceSettings(settings_)), (PaceSettings{.speed = 4, .autosave = true}));
    menuItem("paceAutosave", 0)->trigger();
    EXPECT_EQ((readPaceSettings(settings_)), (PaceSettings{.speed = 4, .autosave = false}));

    // The next run starts as this one was left.
    makeGame();
    EXPECT_EQ(ui_->clock().speed(), 4);
    EXPECT_EQ(ui_->windows().pace(), (PaceSettings{.speed = 4, .autosave = false}));
}

TEST_F(PacedGame, TheAutosaveAtAMonthEndIsTheSaveThePlayerWouldMakeThenAndLoadsBackBeforePlay) {
    // The one test that writes where the program does (Qt's test folder); the others keep their autosaves to
    // themselves, so that tests run side by side do not meet.
    QFile::remove(autosavePath());
    ui_->windows().setPace({.speed = 8, .autosave = true});
    startPlaying();
    game().element("Form1.Timer2").disable();  // no mood falling for a month
    // A month of 31 days at 5 s each is 155 s of game time, about 19.4 s at ×8. The clock then
    // stands still at the step of the month end, so the state and the manual save taken next can
    // match the autosave.
    ASSERT_TRUE(passUntil(40 * 1000, [&] { return game().state.mesiac == 1; }));
    ASSERT_TRUE(QFile::exists(autosavePath())) << autosavePath().toStdString();
    EXPECT_EQ(QFileInfo(autosavePath()).fileName(), QStringLiteral("Автосохранение.velmorazorb"));
    const GameState saved = game().state;

    const QString manual = files_.filePath(QStringLiteral("руками"));
    dialogs_.files.push_back({manual.toStdString()});
    ui_->windows().action(game().element("Form1.N2"))->trigger();
    const QByteArray manualBytes = bytesOf(manual + QStringLiteral(".velmorazorb"));
    ASSERT_FALSE(manualBytes.isEmpty());
    EXPECT_EQ(bytesOf(autosavePath()), manualBytes);

    makeGame();
    dialogs_.files.push_back({autosavePath().toStdString()});
    ASSERT_TRUE(game().click(game().element("Form28.Image7")));
    ASSERT_TRUE(game().window("Form1").visible());
    EXPECT_TRUE(game().state == saved);
    QFile::remove(autosavePath());
}

TEST_F(PacedGame, NoAutosaveWhileTheSwitchIsOff) {
    ui_->autosaveFile = files_.filePath(QStringLiteral("Автосохранение.velmorazorb"));
    ui_->windows().setPace({.speed = 8, .autosave = false});
    startPlaying();
    game().element("Form1.Timer2").disable();
    ASSERT_TRUE(passUntil(40 * 1000, [&] { return game().state.mesiac == 1; }));
    // passUntil stops in the very step of the month end, where the test above finds its autosave
    // already written, so an unwanted file would be here by now.
    EXPECT_FALSE(QFile::exists(ui_->autosaveFile));
    // Switched on from the menu, the next month end writes it.
    menuItem("paceAutosave", 0)->trigger();
    ASSERT_TRUE(passUntil(40 * 1000, [&] { return game().state.mesiac == 2; }));
    EXPECT_TRUE(QFile::exists(ui_->autosaveFile));
}

TEST_F(PacedGame, AnAutosaveThatCannotBeWrittenLeavesThePlayGoingOn) {
    ui_->autosaveFile = files_.filePath(QStringLiteral("нет такой папки/Автосохранение.velmorazorb"));
    ui_->windows().setPace({.speed = 8, .autosave = true});
    startPlaying();
    game().element("Form1.Timer2").disable();
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(passUntil(40 * 1000, [&] { return game().state.mesiac == 1; }));
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(told.starts_with("zorbatik: автосохранение не записано")) << told;
    // One line break means one notice for the failed save; the empty message list, that no box
    // stopped the player.
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
    EXPECT_TRUE(dialogs_.messages.empty());
    EXPECT_TRUE(passUntil(10 * 1000, [&] { return game().state.day == 1; }));
}

TEST_F(PacedGame, EveryActivityScreenShowsTheStatusLineBelowItsElements) {
    startPlaying();
    game().state.d = 1234;
    int screens = 0;
    for (Window* shown : game().screens.windows()) {
        if (shown->spec().back.empty()) {
            continue;
        }
        ++screens;
        shown->show();
        QLabel* line = statusLine(shown->name().c_str());
        ASSERT_NE(line, nullptr) << shown->name();
        EXPECT_TRUE(line->isVisible()) << shown->name();
        EXPECT_TRUE(line->text().contains(QStringLiteral("Деньги:&nbsp;1234$"))) << line->text().toStdString();
        EXPECT_TRUE(line->text().contains(QStringLiteral("День&nbsp;0,&nbsp;январь&nbsp;2000")));
        QWidget* client = window(shown->name().c_str())->findChild<QWidget*>(QStringLiteral("client"));
        EXPECT_GE(line->geometry().top(), client->geometry().bottom()) << shown->name();
        shown->hide();
    }
    // Without this count, a loop that skipped every window would pass.
    EXPECT_GT(screens, 10);
}

TEST_F(PacedGame, TheMainScreenWarnsInRedWhileTheMoodIsZero) {
    ui_->windows().setPace({.speed = 8, .autosave = false});
    startPlaying();
    QLabel* line = statusLine("Form1");
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->text().isEmpty());
    // The state is set by hand to bring the warning on quickly. With `l1` at 13 the line tells 17
    // s, so the two add up to 30.
    game().state.l = 1;
    ASSERT_TRUE(passUntil(3 * 1000, [&] { return game().state.l1 == 13; }));
    EXPECT_TRUE(line->text().contains(QStringLiteral("До проигрыша: 17 с"))) << line->text().toStdString();
    EXPECT_TRUE(line->text().contains(QStringLiteral("color:#d00000")));
    game().state.l = 50;
    ASSERT_TRUE(passUntil(2000, [&] { return game().state.l1 == 0; }));
    EXPECT_TRUE(line->text().isEmpty());
}

TEST(PaceSettingsFile, RoundTripAndEveryBrokenFileGivesTheDefaults) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The subfolder does not exist yet: the first read must give the defaults, and the first write
    // must create it.
    const QString file = folder.filePath(QStringLiteral("zorbatik/zorbatik.conf"));
    EXPECT_EQ(readPaceSettings(file), PaceSettings{});
    for (const PaceSettings written : {PaceSettings{.speed = 2, .autosave = false}, PaceSettings{.speed = 8}}) {
        ASSERT_TRUE(writePaceSettings(written, file));
        EXPECT_EQ(readPaceSettings(file), written);
    }
    struct Case {
        QByteArray text;
        PaceSettings read;
    };
    // Each key is judged by itself: speed=abc falls back to 1 while autosave=false beside it is
    // kept. 3 and -8 are no speeds of the game, and the number of twenty digits does not fit 64
    // bits.
    const Case cases[] = {
        {"", {}},
        {"\x00\xff\xfe[[[=\n\x01", {}},
        {"[General]\nspeed=3\nautosave=maybe\n", {}},
        {"[General]\nspeed=abc\nautosave=false\n", {.speed = 1, .autosave = false}},
        {"[General]\nspeed=99999999999999999999\n", {}},
        {"[General]\nspeed=-8\nautosave=\n", {}},
        {"[General]\nspeed=4\n", {.speed = 4}},
    };
    for (const Case& c : cases) {
        // QFile creates no folders, so these cases rely on the round trip above having made the
        // subfolder.
        QFile broken(file);
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
        broken.write(c.text);
        broken.close();
        EXPECT_EQ(readPaceSettings(file), c.read) << c.text.toStdString();
    }
    // A folder where the file should be.
    const QString folderInstead = folder.filePath(QStringLiteral("folder.conf"));
    ASSERT_TRUE(QDir().mkpath(folderInstead));
    EXPECT_EQ(readPaceSettings(folderInstead), PaceSettings{});
    EXPECT_FALSE(writePaceSettings({.speed = 2}, folderInstead));
}

// The same session on the real clock, at the game's own speed and eight times faster, reaches the same game
// after the same game time: two mood ticks and a day.
TEST(PaceOnTheRealClock, TheSameSessionAtEightTimesTheSpeedReachesTheSameState) {
    QTemporaryDir noPictures;
    ASSERT_TRUE(noPictures.isValid());
    // Milliseconds of game time. With days of 5 s, one day ends within it and the next is about a
    // second off, which leaves room for overshoot: at ×8 a single wait of 5 ms is already 40.
    constexpr std::int64_t kPlayed = 9000;
    std::vector<GameState> reached;
    std::vector<std::int64_t> realMs;
    for (int speed : {1, 8}) {
        RecordingDialogs dialogs;
        GameUi ui(&dialogs, noPictures.path());
        ui.onQuit = [] {};
        ui.start();
        ui.windows().setPace({.speed = speed, .autosave = false});
        typeInto(qobject_cast<QLineEdit*>(ui.windows().widget(ui.game().element("Form28.Edit1"))),
                 QStringLiteral("Вася"));
        QTest::mouseClick(ui.windows().widget(ui.game().element("Form28.Label9")), Qt::LeftButton);
        ASSERT_TRUE(ui.game().window("Form1").visible());
        const std::int64_t start = ui.game().screens.now();
        QElapsedTimer real;
        real.start();
        while (ui.clock().gameTime() < start + kPlayed) {
            QTest::qWait(5);
        }
        // The loop can end with a timer due and not yet fired; this brings the game up to the
        // clock before its state is taken.
        ui.clock().catchUp();
        realMs.push_back(real.elapsed());
        reached.push_back(ui.game().state);
    }
    EXPECT_EQ(reached[0].s, 1);
    EXPECT_EQ(reached[0].l, 98);
    EXPECT_TRUE(reached[0] == reached[1]);
    // Game time follows real time: a day and a little at the game's own speed, an eighth of that at ×8.
    EXPECT_LT(realMs[0], kPlayed + 2000);
    // About 9000 / 8 = 1125 ms are expected against 9000. Asking only for a factor of four lets
    // the fast run take nearly 2250 ms on a busy machine.
    EXPECT_LT(realMs[1] * 4, realMs[0]);
}

}  // namespace
}  // namespace zorb::ui
