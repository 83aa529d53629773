#include <QApplication>
#include <QFrame>
#include <QPainter>

#include "ui/kinds/ElementView.h"

namespace zorb::ui {

namespace {

// A raised frame with its own background that holds other elements, and may carry a caption of its own.
class PanelFrame : public Clickable<QFrame> {
public:
    PanelFrame(Element& element, QWidget* parent) : Clickable<QFrame>(parent), element_(element) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        if (!element_.text().empty()) {
            QPainter painter(this);
            painter.drawText(contentsRect(), Qt::AlignCenter, qtext(element_.text()));
        }
        paintFocusFrame(this);
    }

private:
    Element& element_;
};

class PanelView : public ElementView {
public:
    PanelView(Element& element, WindowContext& window, QWidget* holder)
        : ElementView(element, window), panel_(new PanelFrame(element, holder)) {
        if (element.spec().look.frame) {
            panel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
            panel_->setLineWidth(1);
        }
        panel_->onClick = [this] { click(); };
    }

    QWidget* widget() const override { return panel_; }

protected:
    // A panel with a caption of its own is pressed like a button; a screen reader reads it by its caption.
    void showText() override {
        panel_->setAccessibleName(qtext(element_.text()));
        panel_->update();
    }

    void showPalette() override {
        QPalette palette = textPalette();
        const int background = element_.spec().look.background;
        palette.setColor(QPalette::Window, background != kDefaultColor
                                               ? color(background)
                                               : QApplication::palette().color(QPalette::Window));
        panel_->setAutoFillBackground(true);
        panel_->setPalette(palette);
    }

private:
    PanelFrame* panel_;
};

}  // namespace

std::unique_ptr<ElementView> makePanelView(Element& element, WindowContext& window, QWidget* holder) {
    return std::make_unique<PanelView>(element, window, holder);
}

}  // namespace zorb::ui
