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

QRectF SplitRowSkin::squareAtEnd(QSizeF size, int squaresBefore) const
{
    const QRectF inner = QRectF({}, size) - padding();
    const qreal side = std::max(inner.height(), 0.0);
    return {inner.right() - (squaresBefore + 1) * side, inner.top(), side, side};
}

void SplitRowSkin::measure()
{
    QSizeF content(0, 0);
    for (const DisplayObject* editor : _editors) {
        if (editor->includeInLayout())
            content = content.expandedTo(editor->preferredSize());
    }
    const QMarginsF margins = padding();
    if (showsLabel()) {
        content = content.expandedTo(itemLabel()->preferredSize());
        content.rwidth() *= 2;
    }
    const QSizeF preferred = content.grownBy(margins);
    setMeasuredSize(preferred, {0, preferred.height()});
}

void SplitRowSkin::placeParts(QSizeF size)
{
    const QMarginsF margins = padding();
    const qreal height = std::max(size.height() - margins.top() - margins.bottom(), 0.0);

    // The editor begins one left padding before the middle, and the label's text ends short of it.
    const qreal left = showsLabel() ? std::floor(size.width() / 2) - margins.left() : margins.left();
    if (showsLabel())
        itemLabel()->setLayoutBounds(
            {margins.left(), margins.top(), std::max(left - margins.left() - labelGap, 0.0), height});

    const QRectF box(left, margins.top(), std::max(size.width() - editorInset(size) - left, 0.0), height);
    for (DisplayObject* editor : _editors)
        editor->setLayoutBounds(box);
}

} // namespace ry
