#include <algorithm>

#include <QLinearGradient>
#include <QPainter>
#include <QWidget>

#include "ui/PictureCache.h"
#include "ui/kinds/ElementView.h"

namespace zorb::ui {

namespace {


// A disabled picture button fades, so a locked activity reads as locked even with real pictures.
constexpr double kDisabledOpacity = 0.5;

QRect fittedInto(const QSize& picture, const QRect& area) {
    QSize size = picture.scaled(area.size(), Qt::KeepAspectRatio);
    QRect placed({0, 0}, size);
    placed.moveCenter(area.center());
    return placed;
}

// A picture element. It reads its picture through the shared cache while painting, so a picture that
// is never on screen is never read.
class PictureWidget : public Clickable<QWidget> {
public:
    PictureWidget(Element& element, QString programFolder, QWidget* parent)
        : Clickable<QWidget>(parent), element_(element), programFolder_(std::move(programFolder)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        const QImage picture = elementPicture(element_, programFolder_, devicePixelRatioF());
        const PictureButton* button = element_.window().pictureButtonOf(element_);
        if (picture.isNull() && button == nullptr) {
            return;  // a missing decoration leaves its place empty, as an empty picture would
        }

        QPainter painter(this);
        if (button != nullptr && !isEnabled()) {
            painter.setOpacity(kDisabledOpacity);
        }
        if (picture.isNull()) {
            drawStandIn(painter, element_.picture() == button->hover && button->hover != button->normal);
            return;
        }
        // A picture is laid out at its own size whichever of the two files is shown; on a screen whose pixel
        // density is neither of theirs (a desktop scale of 150%) it is resampled smoothly, not in blocks.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const Look& look = element_.spec().look;
        if (look.stretch) {
            painter.drawImage(rect(), picture);
        } else if (look.proportional) {
            painter.drawImage(fittedInto(picture.deviceIndependentSize().toSize(), rect()), picture);
        } else {
            painter.drawImage(0, 0, picture);
        }
    }

private:
    // A button whose picture file is missing still has to look like a button and carry its caption, which
    // is a separate label drawn on top of it.
    void drawStandIn(QPainter& painter, bool hovered) const {
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF area = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
        const qreal radius = std::min<qreal>(10, std::min(area.width(), area.height()) / 4);
        QLinearGradient fill(area.topLeft(), area.bottomLeft());
        fill.setColorAt(0, hovered ? QColor(0xFF, 0xFF, 0xFF) : QColor(0xF4, 0xF8, 0xFC));
        fill.setColorAt(1, hovered ? QColor(0xDE, 0xEC, 0xFA) : QColor(0xBF, 0xD4, 0xEC));
        painter.setPen(QPen(hovered ? QColor(0x2F, 0x5A, 0x93) : QColor(0x4A, 0x6F, 0xA0), hovered ? 2 : 1.5));
        painter.setBrush(fill);
        painter.drawRoundedRect(area, radius, radius);
    }

    Element& element_;
    QString programFolder_;
};

class ImageView : public ElementView {
public:
    ImageView(Element& element, WindowContext& window, QWidget* holder)
        : ElementView(element, window), picture_(new PictureWidget(element, window.programFolder, holder)) {
        picture_->onClick = [this] { click(); };
    }

    QWidget* widget() const override { return picture_; }

private:
    PictureWidget* picture_;
};

}  // namespace

std::unique_ptr<ElementView> makeImageView(Element& element, WindowContext& window, QWidget* holder) {
    return std::make_unique<ImageView>(element, window, holder);
}

}  // namespace zorb::ui
