/*
 * Draws the picture and panel elements and reports row choices in lists. The picture view reads
 * its element afresh at each paint, so a changed picture shows at the next repaint without being
 * copied into the widget. It tries the picture file, then the embedded picture, and draws a plain
 * button shape only for a picture button that has neither. The list reports mouse and keyboard
 * choices through the same callback, onRowChosen.
 */
#include "ui/ElementWidgets.h"

#include <algorithm>

#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>

#include "engine/Screen.h"
#include "ui/PictureCache.h"

namespace zorb::ui {

namespace {

// A disabled picture button fades, so a locked activity reads as locked even with real pictures.
constexpr double kDisabledOpacity = 0.5;

// The largest size that keeps the picture's proportions, centred in the area: a 200 by 100 picture
// in a 100 by 100 area becomes 100 by 50, with 25 pixels free above and below.
QRect fitted(const QSize& picture, const QRect& area) {
    QSize size = picture.scaled(area.size(), Qt::KeepAspectRatio);
    QRect placed({0, 0}, size);
    placed.moveCenter(area.center());
    return placed;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------

PictureView::PictureView(Element& element, QString programFolder, QWidget* parent)
    : Clickable<QWidget>(parent), element_(element), programFolder_(std::move(programFolder)) {}

void PictureView::paintEvent(QPaintEvent*) {
    PictureCache& cache = PictureCache::instance();
    const QString path = picturePath(element_, programFolder_);
    QImage picture = path.isEmpty() ? QImage() : cache.picture(path);
    // The embedded picture is a fallback, used when the element has no path or its path gave no
    // picture.
    if (const std::string_view embedded = element_.spec().look.embedded; picture.isNull() && !embedded.empty()) {
        picture = cache.picture(QStringLiteral(":/embedded/%1.png").arg(QString::fromUtf8(embedded.data(), embedded.size())));
    }
    const PictureButton* button = element_.window().pictureButtonOf(element_);
    if (picture.isNull() && button == nullptr) {
        return;  // a missing decoration leaves its place empty, as an empty picture would
    }

    QPainter painter(this);
    if (button != nullptr && !isEnabled()) {
        painter.setOpacity(kDisabledOpacity);
    }
    if (picture.isNull()) {
        // The button is not null here, as the return above took that case. When both pictures have
        // the same name the hover state cannot be told from the normal one, so it is drawn as
        // normal.
        drawStandIn(painter, element_.picture() == button->hover && button->hover != button->normal);
        return;
    }
    const Look& look = element_.spec().look;
    if (look.stretch) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), picture);
    } else if (look.proportional) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(fitted(picture.size(), rect()), picture);
    } else {
        // Neither stretched nor fitted: drawn at its own size from the top left corner, and cut
        // off where it is larger than the widget.
        painter.drawImage(0, 0, picture);
    }
}

// A button whose picture file is missing still has to look like a button and carry its caption, which
// is a separate label drawn on top of it.
void PictureView::drawStandIn(QPainter& painter, bool hovered) const {
    painter.setRenderHint(QPainter::Antialiasing);
    // A pen stroke lies half on each side of its path, so the inset keeps even the 2 pixel hover
    // outline inside the widget.
    const QRectF area = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    // A quarter of the shorter side, at most 10: an area 21 high and wider than that gets 5.25.
    const qreal radius = std::min<qreal>(10, std::min(area.width(), area.height()) / 4);
    QLinearGradient fill(area.topLeft(), area.bottomLeft());
    fill.setColorAt(0, hovered ? QColor(0xFF, 0xFF, 0xFF) : QColor(0xF4, 0xF8, 0xFC));
    fill.setColorAt(1, hovered ? QColor(0xDE, 0xEC, 0xFA) : QColor(0xBF, 0xD4, 0xEC));
    painter.setPen(QPen(hovered ? QColor(0x2F, 0x5A, 0x93) : QColor(0x4A, 0x6F, 0xA0), hovered ? 2 : 1.5));
    painter.setBrush(fill);
    painter.drawRoundedRect(area, radius, radius);
}

// ---------------------------------------------------------------------------------------------------------

PanelFrame::PanelFrame(Element& element, QWidget* parent) : Clickable<QFrame>(parent), element_(element) {}

void PanelFrame::paintEvent(QPaintEvent* event) {
    // The base class paints the frame first, so the text ends up on top of it.
    QFrame::paintEvent(event);
    if (!element_.text().empty()) {
        QPainter painter(this);
        painter.drawText(contentsRect(), Qt::AlignCenter, QString::fromStdString(element_.text()));
    }
}

// ---------------------------------------------------------------------------------------------------------

RowList::RowList(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::clicked, [this](const QModelIndex& index) {
        if (index.isValid() && onRowChosen) {
            onRowChosen(index.row());
        }
    });
}

void RowList::keyPressEvent(QKeyEvent* event) {
    // The row is compared before and after the base class handles the key, so a key that leaves
    // the current row where it was, such as Down on the last row, reports nothing.
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    if (currentRow() != before && currentRow() >= 0 && onRowChosen) {
        onRowChosen(currentRow());
    }
}

}  // namespace zorb::ui
