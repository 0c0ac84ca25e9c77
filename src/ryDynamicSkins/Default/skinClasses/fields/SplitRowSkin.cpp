#include "ryDynamicSkins/Default/skinClasses/fields/SplitRowSkin.h"

#include "ryComponents/text/RyLabel.h"

#include <cmath>

namespace ry {

SplitRowSkin::SplitRowSkin(State initialState)
    : FormRowSkin(initialState)
{
    addLabel(*this);
    _editors.push_back(addValue(*this));
}

bool SplitRowSkin::showsLabel() const
{
    return itemLabel()->visible() && !itemLabel()->text().isEmpty();
}

qreal SplitRowSkin::editorInset(QSizeF) const
{
    return padding().right();
}

QSizeF SplitRowSkin::editorSize() const
{
    QSizeF size(0, 0);
    for (const DisplayObject* editor : _editors) {
        if (editor->includeInLayout())
            size = size.expandedTo(editor->preferredSize());
    }
    return size;
}

QRectF SplitRowSkin::editorBand(QSizeF size) const
{
    const QRectF inner = QRectF({}, size) - padding();
    const qreal needed = editorSize().height();
    const qreal forLabel = showsLabel() ? itemLabel()->preferredSize(Axis::Vertical) - needed : 0;
    const qreal spare = std::max(std::min(forLabel, inner.height() - needed), 0.0);
    return {inner.left(), inner.top() + std::floor(spare / 2), inner.width(), std::max(inner.height() - spare, 0.0)};
}

QRectF SplitRowSkin::squareAtEnd(QSizeF size, int squaresBefore) const
{
    const QRectF band = editorBand(size);
    const qreal side = band.height();
    return {band.right() - (squaresBefore + 1) * side, band.top(), side, side};
}

void SplitRowSkin::measure()
{
    QSizeF content = editorSize();
    if (showsLabel()) {
        content = content.expandedTo(itemLabel()->preferredSize());
        content.rwidth() *= 2;
    }
    const QSizeF preferred = content.grownBy(padding());
    setMeasuredSize(preferred, {0, preferred.height()});
}

void SplitRowSkin::placeParts(QSizeF size)
{
    const QRectF inner = QRectF({}, size) - padding();
    qreal left = inner.left();
    if (showsLabel()) {
        // The editor begins one left padding before the middle, and the label ends short of it.
        left = std::floor(size.width() / 2) - inner.left();
        const QSizeF room(left - labelGap - inner.left(), inner.height());
        itemLabel()->setLayoutBounds({inner.topLeft(), room.expandedTo({0, 0})});
    }

    const QRectF band = editorBand(size);
    const QRectF box(left, band.top(), std::max(size.width() - editorInset(size) - left, 0.0), band.height());
    for (DisplayObject* editor : _editors)
        editor->setLayoutBounds(box);
}

} // namespace ry
