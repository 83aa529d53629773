#include <algorithm>

#include <QFontMetrics>
#include <QLabel>

#include "ui/kinds/ElementView.h"

namespace zorb::ui {

namespace {

// A one-line caption sits in the middle of its height (the caption of a picture button is a little taller
// than its text); a text that wraps starts at the top.
Qt::Alignment alignment(const Look& look) {
    const Qt::Alignment vertical = look.wordWrap ? Qt::AlignTop : Qt::AlignVCenter;
    switch (look.align) {
    case Align::Center:
        return Qt::AlignHCenter | vertical;
    case Align::Right:
        return Qt::AlignRight | vertical;
    case Align::Left:
        break;
    }
    return Qt::AlignLeft | vertical;
}

class LabelView : public CaptionView {
public:
    LabelView(Element& element, WindowContext& window, QWidget* holder)
        : CaptionView(element, window), label_(new Clickable<QLabel>(holder)) {
        const Look& look = element.spec().look;
        label_->setTextFormat(Qt::PlainText);
        label_->setAlignment(alignment(look));
        label_->setWordWrap(look.wordWrap);
        if (look.link) {
            label_->setCursor(Qt::PointingHandCursor);
        }
        label_->onClick = [this] { click(); };
    }

    QWidget* widget() const override { return label_; }

protected:
    void showText() override { label_->setText(qtext(element_.text())); }

    // A caption too long for one line wraps in its own font. When its lines need more height than the
    // element has, the label grows downward from its top rather than cut the last line off, as long as no
    // other element shows there; where one does, the caption keeps its place and takes narrower type.
    bool fitFollowsPlace() const override { return spills_; }

    void showFont() override {
        const Rect r = drawnRect(element_.rect());
        const QString caption = qtext(element_.text());
        const bool declaredWrap = element_.spec().look.wordWrap;
        CaptionFit fit = onScreen(element_) ? fitCaption(groupFont(), caption, r.width, r.height)
                                            : CaptionFit{groupFont()};
        int height = r.height;
        spills_ = false;
        if (fit.wraps) {
            const int needed = QFontMetrics(fit.font)
                                   .boundingRect(QRect(0, 0, r.width, 1 << 20), Qt::TextWordWrap | label_->alignment(),
                                                 caption)
                                   .height();
            spills_ = needed > r.height;
            if (needed <= r.height || roomBelow(needed)) {
                height = std::max(height, needed);
            } else {
                fit = {narrowed(groupFont(), caption, r.width, r.height, declaredWrap), false};
            }
        }
        setFontOf(label_, fit.font);
        label_->setWordWrap(declaredWrap || fit.wraps);
        if (label_->height() != height) {
            label_->setGeometry(r.left, r.top, r.width, height);
        }
    }

private:
    // Whether the label can grow to `height` without running into another element shown below it. It may
    // grow over one it already stands on: the picture of a picture button under its caption.
    bool roomBelow(int height) const {
        auto area = [](const Rect& placed) {
            const Rect r = drawnRect(placed);
            return QRect(r.left, r.top, r.width, r.height);
        };
        const QRect own = area(element_.rect());
        const QRect grown(own.left(), own.bottom() + 1, own.width(), height - own.height());
        for (const auto& other : element_.window().elements()) {
            if (other.get() == &element_ || other->parent() != element_.parent() || !other->visible() ||
                (other->kind() == ElementKind::Label && other->text().empty())) {
                continue;  // not beside it, not shown, or an empty caption that shows nothing
            }
            const QRect theirs = area(other->rect());
            if (theirs.intersects(grown) && !theirs.intersects(own)) {
                return false;
            }
        }
        return true;
    }

    Clickable<QLabel>* label_;
    bool spills_ = false;  // the caption needs more height than its place: how it shows depends on what is below
};

}  // namespace

std::unique_ptr<ElementView> makeLabelView(Element& element, WindowContext& window, QWidget* holder) {
    return std::make_unique<LabelView>(element, window, holder);
}

}  // namespace zorb::ui
