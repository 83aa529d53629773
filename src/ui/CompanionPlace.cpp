#include "ui/CompanionPlace.h"

#include <algorithm>
#include <array>

namespace zorb::ui {

namespace {

// The space left between the two windows.
constexpr int kGap = 4;

// The start of a span of `length` as near to `wanted` as lies within `from` .. `to` (inclusive); `from`
// when the span is longer than that.
int within(int wanted, int length, int from, int to) {
    return std::max(from, std::min(wanted, to + 1 - length));
}

}  // namespace

QRect companionPlace(const QRect& own, const QRect& shown, const QRect& available) {
    auto clear = [&](const QRect& place) {
        return available.contains(place) && (shown.isNull() || !place.intersects(shown));
    };
    if (shown.isNull() || clear(own)) {
        return own;
    }
    const QSize size = own.size();
    const int left = within(own.left(), size.width(), available.left(), available.right());
    const int top = within(shown.top(), size.height(), available.top(), available.bottom());
    const std::array<QRect, 4> places{
        QRect(QPoint(left, shown.bottom() + 1 + kGap), size),              // below
        QRect(QPoint(shown.right() + 1 + kGap, top), size),                // right
        QRect(QPoint(shown.left() - kGap - size.width(), top), size),      // left
        QRect(QPoint(left, shown.top() - kGap - size.height()), size),     // above
    };
    for (const QRect& place : places) {
        if (clear(place)) {
            return place;
        }
    }
    return {QPoint(left, within(available.bottom(), size.height(), available.top(), available.bottom())), size};
}

}  // namespace zorb::ui
