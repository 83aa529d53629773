#include <algorithm>

#include <QFontMetrics>
#include <QPainter>
#include <QStyleOptionButton>

#include "ui/kinds/CaptionButton.h"
#include "ui/kinds/ElementView.h"

namespace zorb::ui {

void CaptionButton::setLines(QStringList lines) {
    if (lines != lines_) {
        lines_ = std::move(lines);
        update();
    }
}

void CaptionButton::paintEvent(QPaintEvent* event) {
    if (lines_.size() <= 1) {
        QPushButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
    // Two lines of the game's type are a pixel taller than its buttons: they may touch the bevel.
    style()->drawItemText(&painter, rect().adjusted(4, 0, -4, 0), Qt::AlignCenter | Qt::TextDontClip, palette(),
                          isEnabled(), lines_.join(QLatin1Char('\n')), QPalette::ButtonText);
}

void CaptionButton::keyPressEvent(QKeyEvent* event) {
    if (pressesButton(*event) && event->key() != Qt::Key_Space) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

namespace {

// A push button draws its caption inside its bevel.
constexpr int kBevel = 4;

// The caption broken at spaces into lines no wider than `width`, as few as can be; two lines are made as
// even as they can be, which reads best centred on a button.
QStringList wrapped(const QString& caption, const QFontMetrics& metrics, int width) {
    const QStringList words = caption.simplified().split(QLatin1Char(' '));
    QStringList lines;
    for (const QString& word : words) {
        if (!lines.isEmpty() && metrics.horizontalAdvance(lines.back() + QLatin1Char(' ') + word) <= width) {
            lines.back() += QLatin1Char(' ') + word;
        } else {
            lines.append(word);
        }
    }
    if (lines.size() != 2) {
        return lines;
    }
    QStringList best = lines;
    int bestWidth = std::max(metrics.horizontalAdvance(lines[0]), metrics.horizontalAdvance(lines[1]));
    for (qsizetype split = 1; split < words.size(); ++split) {
        const QString first = words.mid(0, split).join(QLatin1Char(' '));
        const QString second = words.mid(split).join(QLatin1Char(' '));
        const int widest = std::max(metrics.horizontalAdvance(first), metrics.horizontalAdvance(second));
        if (widest < bestWidth) {
            best = {first, second};
            bestWidth = widest;
        }
    }
    return best;
}

class ButtonView : public CaptionView {
public:
    ButtonView(Element& element, WindowContext& window, QWidget* holder)
        : CaptionView(element, window), button_(new CaptionButton(holder)) {
        QObject::connect(button_, &QPushButton::clicked, [this] { click(); });
    }

    QWidget* widget() const override { return button_; }

protected:
    QPalette::ColorRole textRole() const override { return QPalette::ButtonText; }
    void showText() override { button_->setText(qtext(element_.text())); }

    // A caption too long for one line keeps its font and goes onto two lines.
    void showFont() override {
        const Rect r = drawnRect(element_.rect());
        const QString caption = qtext(element_.text());
        const int width = r.width - 2 * kBevel;
        const CaptionFit fit = onScreen(element_) ? fitCaption(groupFont(), caption, width, r.height)
                                                  : CaptionFit{groupFont()};
        setFontOf(button_, fit.font);
        button_->setLines(fit.wraps ? wrapped(caption, QFontMetrics(fit.font), width) : QStringList{caption});
    }

private:
    CaptionButton* button_;
};

}  // namespace

std::unique_ptr<ElementView> makeButtonView(Element& element, WindowContext& window, QWidget* holder) {
    return std::make_unique<ButtonView>(element, window, holder);
}

}  // namespace zorb::ui
