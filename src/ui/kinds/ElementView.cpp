#include "ui/kinds/ElementView.h"

#include <algorithm>

#include <QFontMetrics>
#include <QWidget>

#include "core/Game.h"

namespace zorb::ui {

void ElementView::showAll() {
    showPalette();
    showGeometry();
    showItems();
    showText();
    showFont();
    showEnabled();
    showHint();
    widget()->setVisible(element_.visible());
}

void ElementView::update(Change change) {
    switch (change) {
    case Change::Text:
        showText();
        break;
    case Change::Visible:
        widget()->setVisible(element_.visible());
        break;
    case Change::Enabled:
        showEnabled();
        break;
    case Change::Geometry:
        showGeometry();
        break;
    case Change::Picture:
        widget()->update();
        break;
    case Change::Items:
        showItems();
        break;
    case Change::ItemAdded:
        showAddedItems();
        break;
    case Change::ItemIndex:
        showItemIndex();
        break;
    case Change::Font:
        showFont();
        showPalette();
        break;
    case Change::Hint:
        showHint();
        break;
    case Change::Timer:
        break;
    }
}

// Hints go to the game's own hint window; only an element whose hint is a tooltip shows one, while the game
// has its hint display on. A screen reader reads the hint as what the element is for.
void ElementView::showHint() {
    if (element_.spec().look.tooltip) {
        widget()->setToolTip(element_.showHint() ? qtext(element_.hint()) : QString());
    }
    widget()->setAccessibleDescription(qtext(element_.hint()));
}

void ElementView::showEnabled() {
    widget()->setEnabled(element_.enabled());
}

void ElementView::showFont() {
    setFontOf(widget(), groupFont());
}

void ElementView::showPalette() {
    widget()->setPalette(textPalette());
}

void ElementView::showGeometry() {
    const Rect r = drawnRect(element_.rect());
    widget()->setGeometry(r.left, r.top, r.width, r.height);
}

QFont ElementView::groupFont() const {
    return ownFont(element_.font()) ? withFont(window_.font, element_.font()) : window_.font;
}

// Only the colours the game sets are fixed; the rest follow the window, and a disabled element keeps the
// style's grey text.
QPalette ElementView::textPalette() const {
    QPalette palette;
    const int textColor = element_.font().color != kDefaultColor ? element_.font().color : window_.textColor;
    if (textColor != kDefaultColor) {
        for (auto group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, textRole(), color(textColor));
        }
    }
    return palette;
}

void ElementView::play(const std::function<void(Game&)>& action) {
    window_.play([&] { action(window_.game); });
}

void ElementView::click() {
    play([this](Game& game) { game.click(element_); });
}

// ---------------------------------------------------------------------------------------------------------

// Captions are fitted when they come on screen: hidden ones would load fonts nobody sees.
void CaptionView::showAll() {
    ElementView::showAll();
    fittedWidth_ = element_.rect().width;
    fittedHeight_ = element_.rect().height;
}

void CaptionView::update(Change change) {
    ElementView::update(change);
    if (change == Change::Geometry) {
        const bool resized = element_.rect().width != fittedWidth_ || element_.rect().height != fittedHeight_;
        fittedWidth_ = element_.rect().width;
        fittedHeight_ = element_.rect().height;
        if (resized || fitFollowsPlace()) {
            showFont();
        }
    } else if (change == Change::Text || change == Change::Visible) {
        showFont();
    }
}

void CaptionView::panelChanged(Change change) {
    if (change == Change::Visible) {
        showFont();
    }
}

// ---------------------------------------------------------------------------------------------------------

QStringList rowsOf(const Element& element) {
    QStringList rows;
    rows.reserve(static_cast<qsizetype>(element.items().size()));
    for (const std::string& row : element.items()) {
        rows.append(qtext(row));
    }
    return rows;
}

QColor color(int rgb) {
    return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

bool ownFont(const Font& font) {
    return font.size > 0 || font.bold || font.italic || font.underline;
}

QFont withFont(QFont base, const Font& font) {
    if (font.size > 0) {
        base.setPointSize(font.size);
    }
    base.setBold(font.bold);
    base.setItalic(font.italic);
    base.setUnderline(font.underline);
    return base;
}

void setFontOf(QWidget* widget, const QFont& font) {
    if (widget->font() != font) {
        widget->setFont(font);
    }
}

bool usable(const Element& element) {
    for (const Element* e = &element; e != nullptr; e = e->parent()) {
        if (!e->enabled()) {
            return false;
        }
    }
    return true;
}

bool onScreen(const Element& element) {
    for (const Element* e = &element; e != nullptr; e = e->parent()) {
        if (!e->visible()) {
            return false;
        }
    }
    return true;
}

namespace {

// The condensed face (or a narrowed one where there is none), then smaller type, until `fits`. Few
// steps: every font tried costs loading it.
template <class Fits>
QFont narrowedUntil(const QFont& font, Fits fits) {
    QFont narrower = font;
    narrower.setStretch(QFont::SemiCondensed);
    for (qreal size = font.pointSizeF(); size > 6 && !fits(narrower);) {
        size -= 0.5;
        narrower.setPointSizeF(size);
    }
    return narrower;
}

}  // namespace

// The windows were laid out for a narrower desktop font than ours, so some captions need two lines.
CaptionFit fitCaption(const QFont& font, const QString& caption, int width, int height) {
    if (caption.isEmpty() || width <= 0) {
        return {font};
    }
    // Most captions fit with room to spare, which the widths of their letters tell without laying the
    // text out.
    const QFontMetricsF letters(font);
    qreal total = 0;
    for (QChar letter : caption) {
        total += letters.horizontalAdvance(letter);
    }
    if ((total <= width && letters.height() <= height + 2) || QFontMetrics(font).horizontalAdvance(caption) <= width) {
        return {font};
    }
    const QStringList words = caption.simplified().split(QLatin1Char(' '));
    auto wordsFit = [&](const QFont& candidate) {
        const QFontMetrics metrics(candidate);
        return std::all_of(words.begin(), words.end(),
                           [&](const QString& word) { return metrics.horizontalAdvance(word) <= width; });
    };
    const QFont chosen = wordsFit(font) ? font : narrowedUntil(font, wordsFit);
    return {chosen, QFontMetrics(chosen).horizontalAdvance(caption) > width};
}

QFont narrowed(const QFont& font, const QString& caption, int width, int height, bool wraps) {
    return narrowedUntil(font, [&](const QFont& candidate) {
        const QFontMetrics metrics(candidate);
        if (wraps) {
            return metrics.boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, caption).height() <= height;
        }
        return metrics.horizontalAdvance(caption) <= width;
    });
}

}  // namespace zorb::ui
