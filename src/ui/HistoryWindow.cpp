/*
 * Draws one series of the history as a line over a range of days and lets the player scroll, zoom
 * and read single values. The chart paints the range it is given and turns pointer and wheel
 * events into callbacks, while the window decides the range from the history's size. The scroll
 * bar's value and the chart's first day must stay equal: moving the bar sets the first day, and
 * code that changes the range sets the bar's maximum before its value. Range changes end in the
 * layout step, which trims the day count, rewrites the labels and records the history's size, so
 * that the next refresh can tell whether the view had reached the latest day.
 */
#include "ui/HistoryWindow.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "core/History.h"
#include "engine/Screen.h"

namespace zorb::ui {

namespace {

// Besides being the month button's span, this is the fewest days a zoom goes down to, unless the
// history itself is shorter.
constexpr int kMonthDays = 30;
constexpr int kYearDays = 365;

QString qtext(std::string_view text) {
    // A string_view need not end in a zero byte, so the length is passed along.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A number with its thousands apart, as the player reads money: "1 250 000".
QString grouped(std::int64_t value) {
    // The sign is dropped after the conversion to double, because negating the lowest 64-bit
    // integer would overflow. A double holds whole numbers exactly up to 2^53.
    QString digits = QString::number(value < 0 ? -static_cast<double>(value) : static_cast<double>(value), 'f', 0);
    // Works from the right, so an insertion never shifts the places still to come: 1250000 has
    // seven digits and gets its no-break spaces at 4, then at 1.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3) {
        digits.insert(at, QChar(0x00A0));
    }
    return value < 0 ? QStringLiteral("−") + digits : digits;
}

QString daysText(int n) {
    const int tens = n % 100;
    const int ones = n % 10;
    // The endings 11 to 14 are tested first, as they break the rule of the last digit: 21 takes
    // "день" and 22 "дня", but 11 and 112 take "дней".
    const char* word = (tens >= 11 && tens <= 14) ? "дней" : ones == 1 ? "день" : (ones >= 2 && ones <= 4) ? "дня" : "дней";
    return QString::number(n) + QChar(' ') + QString::fromUtf8(word);
}

}  // namespace

// The chart itself: the days from `first` to `first + count - 1` of the series, painted with QPainter.
class HistoryChart : public QWidget {
public:
    HistoryChart(const History& history, QWidget* parent) : QWidget(parent), history_(history) {
        // Without tracking, Qt sends move events only while a button is held, and the pointer
        // could not read values by hovering.
        setMouseTracking(true);
        setMinimumSize(480, 260);
        setObjectName(QStringLiteral("historyChart"));
    }

    History::Series series = History::Series::Money;
    // Both are set by the window, which must keep the range inside the history: painting indexes
    // the days from here without a check of its own.
    int first = 0;
    int count = 0;
    int pointed = -1;  // the day under the pointer, -1 for none
    std::function<void()> onPointed;
    // Steps are positive when the wheel turns away from the player, which zooms in; the day is -1
    // when no day is shown.
    std::function<void(int steps, int day)> onWheel;

    // The day under the x coordinate, within the days shown; -1 when none is shown.
    int dayAt(int x) const {
        if (count <= 0) {
            return -1;
        }
        const QRectF plot = plotRect();
        // Points stand at both ends of the plot, so 30 days make 29 gaps: with a plot 580 wide a
        // step is 20, and a pointer 47 from the left edge rounds to the third day shown. A single
        // day has no gap and takes offset 0.
        const double step = count > 1 ? plot.width() / (count - 1) : 0.0;
        const int offset = step > 0 ? static_cast<int>(std::lround((x - plot.left()) / step)) : 0;
        // The pointer may be over the margins, where the nearest end of the range answers for it.
        return first + std::clamp(offset, 0, count - 1);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor::fromRgb(static_cast<QRgb>(kSkyBlue)));
        const QRectF plot = plotRect();
        p.fillRect(plot, Qt::white);
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.drawRect(plot);
        const auto& days = history_.days();
        if (count <= 0 || days.empty()) {
            p.setPen(Qt::black);
            p.drawText(plot, Qt::AlignCenter | Qt::TextWordWrap,
                       QStringLiteral("Пока не прошло ни одного дня: история начнётся с конца этого дня."));
            return;
        }
        std::int64_t low = History::value(days[first], series);
        std::int64_t high = low;
        for (int i = first; i < first + count; ++i) {
            low = std::min(low, History::value(days[i], series));
            high = std::max(high, History::value(days[i], series));
        }
        // Equal values would make the spread zero and the division in yOf meaningless. A constant
        // 500 is drawn on a scale from 499 to 501.
        if (low == high) {
            low -= 1;
            high += 1;  // a flat line lies in the middle
        }
        const double spread = static_cast<double>(high) - static_cast<double>(low);
        auto xOf = [&](int day) {
            return count > 1 ? plot.left() + plot.width() * (day - first) / (count - 1) : plot.center().x();
        };
        auto yOf = [&](std::int64_t v) {
            // Widget coordinates grow downwards, so the lowest value lands on the bottom edge and
            // the highest on the top.
            return plot.bottom() - plot.height() * (static_cast<double>(v) - static_cast<double>(low)) / spread;
        };

        // The values' scale on the left: the lowest, the middle and the highest.
        p.setPen(Qt::black);
        const QFontMetrics metrics(font());
        for (int k = 0; k <= 2; ++k) {
            // The middle is rounded before its line is placed, so the line stands at the very
            // number written beside it: from 0 to 5 it is 3, drawn slightly above the centre.
            const std::int64_t v = low + static_cast<std::int64_t>(std::llround(spread * k / 2));
            const double y = yOf(v);
            p.setPen(QColor(0xD0, 0xD0, 0xD0));
            p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
            p.setPen(Qt::black);
            p.drawText(QRectF(0, y - metrics.height() / 2.0, plot.left() - 4, metrics.height()),
                       Qt::AlignRight | Qt::AlignVCenter, grouped(v));
        }
        // The dates under the chart: the first, the middle and the last day shown.
        int written = -1;
        // For 30 days the middle is the fifteenth. For two days it falls on the first, and for one
        // day all three coincide; equal days come next to each other, so remembering the last one
        // written is enough.
        for (int day : {first, first + (count - 1) / 2, first + count - 1}) {
            if (day == written) {
                continue;  // a day or two: each date written once
            }
            written = day;
            const double x = xOf(day);
            const QString text = qtext(History::date(days[day]));
            const double w = metrics.horizontalAdvance(text);
            // A date is centred under its day but pushed inwards at the widget's edges, where half
            // of it would be cut off.
            const double left = std::clamp(x - w / 2, 0.0, width() - w);
            p.drawText(QRectF(left, plot.bottom() + 4, w + 1, metrics.height()), Qt::AlignLeft, text);
        }

        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0x00, 0x00, 0x80), 2));
        // A path with one point and no segment draws nothing, so a single day is shown as a dot.
        if (count == 1) {
            p.setBrush(QColor(0x00, 0x00, 0x80));
            p.drawEllipse(QPointF(xOf(first), yOf(History::value(days[first], series))), 3, 3);
        } else {
            QPainterPath line;
            line.moveTo(xOf(first), yOf(History::value(days[first], series)));
            for (int i = first + 1; i < first + count; ++i) {
                line.lineTo(xOf(i), yOf(History::value(days[i], series)));
            }
            // The brush is still unset in this branch, so the path is stroked and the area under
            // it stays unfilled.
            p.drawPath(line);
        }
        // The pointed day is an index into the whole history and does not move with the range, so
        // scrolling or zooming can leave it outside, where no marker is drawn.
        if (pointed >= first && pointed < first + count) {
            const double x = xOf(pointed);
            p.setPen(QPen(QColor(0xC0, 0x00, 0x00), 1, Qt::DashLine));
            p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
            p.setBrush(QColor(0xC0, 0x00, 0x00));
            p.drawEllipse(QPointF(x, yOf(History::value(days[pointed], series))), 3, 3);
        }
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        const int day = dayAt(qRound(event->position().x()));
        // Several pixels can belong to one day; repainting and rewriting the reading wait until
        // the day changes.
        if (day != pointed) {
            pointed = day;
            update();
            if (onPointed) {
                onPointed();
            }
        }
    }

    void leaveEvent(QEvent*) override {
        pointed = -1;
        update();
        if (onPointed) {
            onPointed();
        }
    }

    void wheelEvent(QWheelEvent* event) override {
        // One notch of an ordinary wheel is 120. The division cuts towards zero, so an event of 90
        // gives no step and no zoom.
        const int steps = event->angleDelta().y() / 120;
        if (steps != 0 && onWheel) {
            onWheel(steps, dayAt(qRound(event->position().x())));
        }
        event->accept();
    }

private:
    QRectF plotRect() const {
        const QFontMetrics metrics(font());
        // The left margin fits a ten-digit negative number whatever the series, so the plot keeps
        // its place when the values change. The lower bounds below keep the plot's size positive
        // in a tiny widget.
        const double left = metrics.horizontalAdvance(QStringLiteral("−2\u00A0147\u00A0483\u00A0648")) + 12;
        return QRectF(left, 8, std::max(10.0, width() - left - 12), std::max(10.0, height() - 16.0 - metrics.height() - 8));
    }

    const History& history_;
};

HistoryWindow::HistoryWindow(const History& history, QWidget* parent)
    : QWidget(parent, Qt::Window), history_(history) {
    setObjectName(QStringLiteral("historyWindow"));
    setWindowTitle(QStringLiteral("История"));
    QPalette palette;
    palette.setColor(QPalette::Window, QColor::fromRgb(static_cast<QRgb>(kSkyBlue)));
    setPalette(palette);
    setAutoFillBackground(true);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Показатель:"), this));
    series_ = new QComboBox(this);
    series_->setObjectName(QStringLiteral("historySeries"));
    // The list must follow the order of the Series enum, since the chosen index is cast straight
    // to it. Filling the list already changes its current index, so the handler is connected
    // later, once the chart and the labels exist.
    for (std::string_view name : History::kSeriesNames) {
        series_->addItem(qtext(name));
    }
    top->addWidget(series_);
    top->addStretch();
    struct Zoom {
        const char* text;
        const char* name;
        int days;
    };
    for (const Zoom zoom : {Zoom{"Месяц", "historyMonth", kMonthDays}, Zoom{"Год", "historyYear", kYearDays},
                            Zoom{"Вся игра", "historyWhole", -1}}) {
        auto* button = new QPushButton(QString::fromUtf8(zoom.text), this);
        button->setObjectName(QString::fromLatin1(zoom.name));
        const int days = zoom.days;
        connect(button, &QPushButton::clicked, this,
                [this, days] { zoomTo(days < 0 ? static_cast<int>(history_.size()) : days); });
        top->addWidget(button);
    }
    layout->addLayout(top);

    chart_ = new HistoryChart(history_, this);
    layout->addWidget(chart_, 1);
    position_ = new QScrollBar(Qt::Horizontal, this);
    position_->setObjectName(QStringLiteral("historyPosition"));
    layout->addWidget(position_);
    auto* bottom = new QHBoxLayout;
    reading_ = new QLabel(this);
    reading_->setObjectName(QStringLiteral("historyReading"));
    span_ = new QLabel(this);
    span_->setObjectName(QStringLiteral("historySpan"));
    span_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Room for a long text is reserved, so the reading beside it does not shift as the numbers
    // change.
    span_->setMinimumWidth(span_->fontMetrics().horizontalAdvance(QStringLiteral("Показано: 36500 дней из 36500")) + 4);
    bottom->addWidget(reading_, 1);
    bottom->addWidget(span_);
    layout->addLayout(bottom);

    connect(series_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // A combo box reports -1 when nothing is selected; the clamp turns that into the first
        // series.
        chart_->series = static_cast<History::Series>(std::clamp(index, 0, History::kSeriesCount - 1));
        chart_->update();
        reading_->setText(reading());
    });
    connect(position_, &QScrollBar::valueChanged, this, [this](int value) {
        chart_->first = value;
        layOut();
    });
    chart_->onPointed = [this] { reading_->setText(reading()); };
    // Each step of the wheel shows a third fewer or more days, the day under the pointer kept in its place.
    chart_->onWheel = [this](int steps, int day) {
        const int count = std::max(chart_->count, 1);
        const int wanted = static_cast<int>(std::lround(count * std::pow(steps > 0 ? 2.0 / 3.0 : 1.5, std::abs(steps))));
        // The share is the day's place across the chart. With days 100 to 190 shown and 145
        // pointed at it is 0.5; one step in leaves 61 days, and the start becomes 145 - 30 = 115,
        // which puts day 145 in the middle again. With no day given, the latest one is held at the
        // right edge.
        const double share = day >= 0 && count > 1 ? double(day - chart_->first) / (count - 1) : 1.0;
        const int total = static_cast<int>(history_.size());
        // The lower bound shrinks with a short history, since clamp needs its bounds in order:
        // with 12 days kept, all 12 are shown at any zoom.
        const int shown = std::clamp(wanted, std::min(kMonthDays, total), total);
        const int anchor = day >= 0 ? day : total - 1;
        // The bar cuts its value to the current maximum, so the maximum has to be raised before a
        // later start can be set.
        position_->setMaximum(total - shown);
        position_->setPageStep(shown);
        chart_->count = shown;
        position_->setValue(std::clamp(anchor - static_cast<int>(std::lround(share * (shown - 1))), 0, total - shown));
        // The bar signals only a changed value; when the start stays the same, this call alone
        // shows the new count.
        layOut();
    };
    resize(720, 420);
    // A range from day 0 over the full history makes the first refresh take the view for one of
    // the whole game, so it keeps growing with the history until the player zooms in.
    chart_->count = static_cast<int>(history_.size());
    refresh();
}

void HistoryWindow::follow() {
    // Comparing revisions makes a call with nothing new cost almost nothing, and also notices
    // changes that leave the number of days as it was.
    if (history_.revision() != followed_) {
        refresh();
    }
}

void HistoryWindow::refresh() {
    followed_ = history_.revision();
    const int total = static_cast<int>(history_.size());
    // A view that reached the latest day keeps it in view, and one of the whole game stays the whole game.
    const bool atEnd = chart_->first + chart_->count >= laidOut_;
    const bool whole = chart_->first == 0 && atEnd;
    int shown = std::clamp(chart_->count, std::min(kMonthDays, total), total);
    if (whole) {
        shown = total;
    }
    chart_->count = shown;
    position_->setMaximum(total - shown);
    position_->setPageStep(std::max(shown, 1));
    if (atEnd) {
        position_->setValue(total - shown);
    }
    // Setting an unchanged value sends no signal, so the first day is read back from the bar in
    // either case.
    chart_->first = std::clamp(position_->value(), 0, std::max(total - shown, 0));
    layOut();
}

// May run twice for one change, once from the bar's signal and once directly; it works from the
// current state alone, so the repeat changes nothing.
void HistoryWindow::layOut() {
    const int total = static_cast<int>(history_.size());
    laidOut_ = total;
    // Keeps the range from passing the last day, which painting and the reading rely on.
    chart_->count = std::min(chart_->count, total - chart_->first);
    position_->setEnabled(total > chart_->count);
    span_->setText(total == 0 ? QStringLiteral("Нет ни одного дня")
                              : QStringLiteral("Показано: ") + daysText(chart_->count) + QStringLiteral(" из ") +
                                    QString::number(total));
    reading_->setText(reading());
    chart_->update();
}

void HistoryWindow::chooseSeries(int series) {
    // Going through the list runs the same handler as the player's choice, which updates the chart
    // and the reading.
    series_->setCurrentIndex(series);
}

QWidget* HistoryWindow::chart() const {
    return chart_;
}

int HistoryWindow::daysShown() const {
    return chart_->count;
}

int HistoryWindow::firstDayShown() const {
    return chart_->first;
}

void HistoryWindow::zoomTo(int days) {
    const int total = static_cast<int>(history_.size());
    // A year asked of a 200-day history gives all 200 from day 0; a month of 400 days starts at
    // day 370.
    const int shown = std::clamp(days, std::min(kMonthDays, total), total);
    chart_->count = shown;
    position_->setMaximum(total - shown);
    position_->setPageStep(std::max(shown, 1));
    position_->setValue(total - shown);
    chart_->first = total - shown;
    layOut();
}

QString HistoryWindow::reading() const {
    const auto& days = history_.days();
    // The pointed day is checked against the whole history, as it may have shrunk since the
    // pointer moved. Without one the last day shown is read, and an empty history gives -1.
    const int day = chart_->pointed >= 0 && chart_->pointed < static_cast<int>(days.size()) ? chart_->pointed
                    : days.empty()                                                            ? -1
                                                                  : chart_->first + chart_->count - 1;
    if (day < 0) {
        return QStringLiteral("История пуста");
    }
    return qtext(History::date(days[day])) + QStringLiteral(": ") + series_->currentText() + QStringLiteral(" — ") +
           grouped(History::value(days[day], chart_->series));
}

}  // namespace zorb::ui
