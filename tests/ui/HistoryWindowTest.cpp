// The desktop's window "История": opened from the hub's menu on first use, a series at a time against the
// game's dates, read by the pointer and zoomed from a month to the whole game; and the export as CSV.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include "WindowedGame.h"
#include "core/History.h"
#include "engine/Screen.h"
#include "ui/HistoryWindow.h"

namespace zorb::ui {
namespace {

// Each test starts from a game just begun with an empty history; days are added by hand through
// play(), and an open window takes them in at refreshStatus().
class HistoryWindowTest : public WindowedGame {
protected:
    void SetUp() override {
        WindowedGame::SetUp();
        startPlaying(QStringLiteral("Вася"));
    }
    QMenu* historyMenu() { return window("Form1")->findChild<QMenu*>(QStringLiteral("history")); }
    // Opens the window the way the player does, through the first menu entry, and waits until it
    // is exposed so that sizes and grabs are real. It uses EXPECT because a function that returns
    // a value cannot use ASSERT.
    HistoryWindow* opened() {
        historyMenu()->actions().at(0)->trigger();
        auto* shown = static_cast<HistoryWindow*>(ui_.windows().historyWindow());
        EXPECT_NE(shown, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(shown));
        return shown;
    }
    // `count` days of money rising by 10 a day from 100, the other figures fixed, in months of 28 days.
    void play(int count) {
        // The day's number comes from the history's length, so a second call carries on where the
        // first stopped. Day and month count from 0 and are shown from 1: the 400th day has n =
        // 399, giving money 4090, day 7, month 14 % 12 = 2 and year 2001, read as 08.03.2001. A
        // year here is 12 * 28 = 336 days.
        GameState& s = game().state;
        for (int i = 0; i < count; ++i) {
            const int n = static_cast<int>(game().history.size());
            s.d = 100 + 10 * n;
            s.day = n % 28;
            s.mesiac = n / 28 % 12;
            s.god = 2000 + n / 336;
            s.hosts = 7;
            ++s.s;
            game().history.record(s);
        }
    }
    QString label(HistoryWindow* w, const char* name) {
        return w->findChild<QLabel*>(QString::fromLatin1(name))->text();
    }
    // The mask drops the alpha byte, so colours compare by red, green and blue alone. QRect's
    // bottom() and right() are the last row and column inside it, hence the inclusive loops; the
    // area must lie within the image.
    static bool hasColour(const QImage& image, QRect area, QRgb colour) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) {
                    return true;
                }
            }
        }
        return false;
    }
};

TEST_F(HistoryWindowTest, TheHubsMenuOpensItOnFirstUseAndItIsNoGameWindow) {
    ASSERT_NE(historyMenu(), nullptr);
    EXPECT_EQ(historyMenu()->title(), QStringLiteral("История"));
    ASSERT_EQ(historyMenu()->actions().size(), 2);
    EXPECT_EQ(historyMenu()->actions().at(0)->text(), QStringLiteral("Графики…"));
    EXPECT_EQ(historyMenu()->actions().at(1)->text(), QStringLiteral("Экспорт истории в CSV…"));
    EXPECT_EQ(ui_.windows().historyWindow(), nullptr) << "nothing is made before the player asks";
    // Counted before the opening, to show afterwards that the history window is not added to the
    // game's own screens.
    const auto windows = game().screens.windows().size();

    HistoryWindow* w = opened();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("История"));
    EXPECT_EQ(game().screens.windows().size(), windows);
    EXPECT_FALSE(game().boxOpen()) << "the clock and the game's windows go on";
    EXPECT_TRUE(window("Form1")->isEnabled());
    historyMenu()->actions().at(0)->trigger();
    EXPECT_EQ(ui_.windows().historyWindow(), w) << "one window, shown again";

    // Empty: the chart says so, in the game's sky blue.
    EXPECT_EQ(label(w, "historySpan"), QStringLiteral("Нет ни одного дня"));
    EXPECT_EQ(label(w, "historyReading"), QStringLiteral("История пуста"));
    const QImage image = w->grab().toImage();
    // A pixel near the corner, away from the labels and the chart's drawing, gives the plain
    // background.
    EXPECT_EQ(image.pixel(2, 2) & 0xFFFFFF, static_cast<QRgb>(kSkyBlue));
    const auto* series = w->findChild<QComboBox*>(QStringLiteral("historySeries"));
    ASSERT_EQ(series->count(), 5);
    EXPECT_EQ(series->itemText(3), QStringLiteral("Прибыль компаний"));
}

TEST_F(HistoryWindowTest, OneDayIsAPointAndTheWindowFollowsTheDaysAsTheyCome) {
    HistoryWindow* w = opened();
    play(1);
    // Recording alone does not pass through the window; the refresh is what makes it read the
    // history again.
    ui_.windows().refreshStatus();
    EXPECT_EQ(w->daysShown(), 1);
    EXPECT_EQ(label(w, "historyReading"), QStringLiteral("01.01.2000: Деньги — 100"));
    EXPECT_EQ(label(w, "historySpan"), QStringLiteral("Показано: 1 день из 1"));
    // A single value has no range to scale by and no second day to draw a line to. It must still
    // appear, so navy is looked for in a band 60 pixels high around the chart's middle.
    const QImage one = w->chart()->grab().toImage();
    EXPECT_TRUE(hasColour(one, QRect(0, one.height() / 2 - 30, one.width(), 60), 0x000080)) << "the day's point";

    play(99);
    ui_.windows().refreshStatus();
    EXPECT_EQ(w->daysShown(), 100) << "the whole game stays the whole game";
    EXPECT_EQ(label(w, "historySpan"), QStringLiteral("Показано: 100 дней из 100"));
}

TEST_F(HistoryWindowTest, ThePointerReadsADayAndTheViewZoomsFromAMonthToTheWholeGame) {
    play(400);
    HistoryWindow* w = opened();
    QWidget* chart = w->chart();
    EXPECT_EQ(w->daysShown(), 400);
    // Two pixels from the right edge falls on the last of the 400 days. The thousands are parted
    // by a no-break space, which a plain space in the expected text would not match.
    moveOver(chart, QPoint(chart->width() - 2, chart->height() / 2));
    EXPECT_EQ(label(w, "historyReading"), QStringLiteral("08.03.2001: Деньги — 4\u00A0090"));
    // The pointer has not moved, so the reading must be redone for the same day when the series
    // changes.
    w->chooseSeries(4);
    EXPECT_EQ(label(w, "historyReading"), QStringLiteral("08.03.2001: Посетители — 7"));

    w->findChild<QPushButton*>(QStringLiteral("historyMonth"))->click();
    EXPECT_EQ(w->daysShown(), 30);
    EXPECT_EQ(w->firstDayShown(), 370) << "the latest days in view";
    // The wheel out shows more days, never more than the whole game; in again, never less than a month.
    QWheelEvent out(QPointF(chart->width() / 2.0, 10), chart->mapToGlobal(QPointF(chart->width() / 2.0, 10)),
                    QPoint(), QPoint(0, -120 * 20), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // Twenty notches of 120 in one event ask for far more than 400 days, so both the length and
    // the first day have to be held to the history's limits.
    QApplication::sendEvent(chart, &out);
    EXPECT_EQ(w->daysShown(), 400);
    EXPECT_EQ(w->firstDayShown(), 0);
    QWheelEvent in(QPointF(chart->width() / 2.0, 10), chart->mapToGlobal(QPointF(chart->width() / 2.0, 10)),
                   QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(chart, &in);
    // One notch in keeps two thirds of the days: 400 * 2 / 3 is 266.7, rounded to 267. The pointer
    // is in the middle, so days go from both ends and the first day moves off 0.
    EXPECT_EQ(w->daysShown(), 267);
    EXPECT_GT(w->firstDayShown(), 0);
    // At that rate about six notches reach the 30-day floor; the rest must leave it unchanged.
    for (int i = 0; i < 20; ++i) {
        QApplication::sendEvent(chart, &in);
    }
    EXPECT_EQ(w->daysShown(), 30);
    w->findChild<QPushButton*>(QStringLiteral("historyYear"))->click();
    EXPECT_EQ(w->daysShown(), 365);
    w->findChild<QPushButton*>(QStringLiteral("historyWhole"))->click();
    EXPECT_EQ(w->daysShown(), 400);
    EXPECT_EQ(label(w, "historySpan"), QStringLiteral("Показано: 400 дней из 400"));
}

// A game loaded while the window is open brings its own history, shorter or none at all.
TEST_F(HistoryWindowTest, AGameLoadedWhileItIsOpenShowsItsOwnHistory) {
    play(400);
    HistoryWindow* w = opened();
    // A year's view and a pointer resting on a late day are both left behind when the history is
    // emptied, so neither may still point at days that are gone.
    w->findChild<QPushButton*>(QStringLiteral("historyYear"))->click();
    moveOver(w->chart(), QPoint(w->chart()->width() - 2, w->chart()->height() / 2));
    game().history.reset(0);
    ui_.windows().refreshStatus();
    EXPECT_EQ(w->daysShown(), 0);
    EXPECT_EQ(label(w, "historySpan"), QStringLiteral("Нет ни одного дня"));
    EXPECT_EQ(label(w, "historyReading"), QStringLiteral("История пуста"));
    // Grabbing forces a paint with no days at all, which the labels alone would not exercise.
    w->chart()->grab();
    play(3);
    ui_.windows().refreshStatus();
    // Three days are fewer than the year chosen before, so the view shrinks to them and starts at
    // 0, not at 3 - 365. The numbering restarted with the reset, so the last day is n = 2 with
    // money 120.
    EXPECT_EQ(w->daysShown(), 3);
    EXPECT_EQ(w->firstDayShown(), 0);
    EXPECT_EQ(label(w, "historyReading"), QStringLiteral("03.01.2000: Деньги — 120"));
}

TEST_F(HistoryWindowTest, TheExportWritesTheChosenFileAndACancelWritesNothing) {
    play(3);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("история.csv"));
    QString chosen;
    // The callback reads `chosen` by reference at each call, so one hook serves both exports: the
    // first gets no path, as after a cancel, and the second gets the file's.
    ui_.windows().chooseCsvFile = [&] { return chosen; };
    historyMenu()->actions().at(1)->trigger();
    EXPECT_FALSE(QFile::exists(path));
    chosen = path;
    historyMenu()->actions().at(1)->trigger();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file is opened without text mode, so the comparison is byte for byte, line ends and
    // encoding included.
    EXPECT_EQ(file.readAll().toStdString(), historyCsv(game().history));
}

}  // namespace
}  // namespace zorb::ui
