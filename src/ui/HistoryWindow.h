#pragma once

#include <cstdint>

#include <QWidget>

class QComboBox;
class QLabel;
class QScrollBar;

namespace zorb {
class History;
}

namespace zorb::ui {

class HistoryChart;

// The desktop's window "История": one series of the player's figures at a time, chosen from a list, drawn day
// by day against the game's dates. The pointer reads a day's value; the wheel, or the buttons, zooms from a
// month to the whole game, and the bar under the chart moves along it. No window of the game: nothing saves
// it, and the clock goes on while it is open.
class HistoryWindow : public QWidget {
public:
    explicit HistoryWindow(const History& history, QWidget* parent = nullptr);

    // Brings the chart up to the days kept so far (the window keeps showing the latest day if it did).
    void refresh();
    // Refreshes the window only if the history changed since it was last refreshed.
    void follow();

    // For tests: the series chosen, and the days the chart shows.
    void chooseSeries(int series);
    int daysShown() const;
    int firstDayShown() const;
    // Shows `days` days (a month at least, the whole history at most), keeping the latest one in view.
    void zoomTo(int days);
    QWidget* chart() const;
    QString reading() const;

private:
    void layOut();

    const History& history_;
    QComboBox* series_ = nullptr;
    HistoryChart* chart_ = nullptr;
    QScrollBar* position_ = nullptr;
    QLabel* reading_ = nullptr;
    QLabel* span_ = nullptr;
    int laidOut_ = 0;
    std::uint64_t followed_ = 0;  // the history's revision the window last refreshed from  // the days kept when the chart was last laid out
};

}  // namespace zorb::ui
