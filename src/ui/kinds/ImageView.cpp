#include <algorithm>
#include <cstdlib>
#include <utility>

#include <QFileInfo>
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
        paintPicture();
        paintFocusFrame(this);
    }

private:
    void paintPicture() {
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

std::pair<int, int> middle(const Rect& placed) {
    const Rect r = drawnRect(placed);
    return {r.left + r.width / 2, r.top + r.height / 2};
}

int distance(std::pair<int, int> a, std::pair<int, int> b) {
    return std::abs(a.first - b.first) + std::abs(a.second - b.second);
}

// The words written on a picture, or under it to stand in for it while its file is missing: the labels that
// lie within it, each counted for the picture whose middle is nearest its own where pictures overlap (the
// several places of a screen that shows one at a time).
QStringList wordsOn(const Element& picture) {
    const auto& all = picture.window().elements();
    auto beside = [&](const Element& e, ElementKind kind) {
        return e.kind() == kind && e.parent() == picture.parent();
    };
    QStringList words;
    for (const auto& label : all) {
        if (!beside(*label, ElementKind::Label) || label->text().empty() ||
            !within(label->rect(), picture.rect())) {
            continue;
        }
        const auto away = [&](const Element& other) {
            return distance(middle(label->rect()), middle(other.rect()));
        };
        const int own = away(picture);
        const bool nearer = std::any_of(all.begin(), all.end(), [&](const auto& other) {
            return other.get() != &picture && beside(*other, ElementKind::Image) &&
                   within(label->rect(), other->rect()) && away(*other) < own;
        });
        if (!nearer) {
            words.append(qtext(label->text()));
        }
    }
    return words;
}

// What a screen reader calls a picture: a picture button by its caption; any other picture by the words
// on it, or by its hint; a picture with no words at all by the name of what it shows, which `byWhatItShows`
// tells.
QString accessibleNameOf(const Element& picture, bool& byWhatItShows) {
    byWhatItShows = false;
    if (const PictureButton* button = picture.window().pictureButtonOf(picture);
        button != nullptr && button->label != nullptr) {
        return qtext(button->label->text());
    }
    if (const QStringList words = wordsOn(picture); !words.isEmpty()) {
        return words.join(QLatin1Char(' '));
    }
    if (!picture.hint().empty()) {
        return qtext(picture.hint());
    }
    byWhatItShows = true;
    const std::string shown =
        picture.picture().empty() ? std::string(picture.spec().look.embedded) : picture.picture();
    return QFileInfo(qtext(shown)).completeBaseName();
}

class ImageView : public ElementView {
public:
    ImageView(Element& element, WindowContext& window, QWidget* holder)
        : ElementView(element, window), picture_(new PictureWidget(element, window.programFolder, holder)) {
        picture_->onClick = [this] { click(); };
    }

    QWidget* widget() const override { return picture_; }

    void showAll() override {
        ElementView::showAll();
        describe();
    }
    void update(Change change) override {
        ElementView::update(change);
        if (change == Change::Hint || (change == Change::Picture && byWhatItShows_)) {
            describe();
        }
    }
    void describe() override { picture_->setAccessibleName(accessibleNameOf(element_, byWhatItShows_)); }

private:
    PictureWidget* picture_;
    bool byWhatItShows_ = false;
};

}  // namespace

std::unique_ptr<ElementView> makeImageView(Element& element, WindowContext& window, QWidget* holder) {
    return std::make_unique<ImageView>(element, window, holder);
}

}  // namespace zorb::ui
