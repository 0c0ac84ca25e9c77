/*
 * Divides a row between a label and a stack of editors that share one box. Layout first decides
 * whether the label fits beside the editor, then places the label, and last gives each editor the
 * same rectangle. That decision is kept in a flag which measuring and the editor's band read as
 * well, so a change of it asks for a new measurement. Subclasses steer the split through the inset
 * and the need of their editor, and both must be computable from the current size and texts.
 */
#include "ryDynamicSkins/Default/skinClasses/fields/SplitRowSkin.h"

#include "ryComponents/text/RyLabel.h"
#include "ryToolkit/text/EditableText.h"
#include "ryToolkit/text/TextField.h"

#include <QRegularExpression>

#include <cmath>

namespace ry {

namespace {

/// What the label needs so as to break its text between words only.
qreal longestWordWidth(const RyLabel& label)
{
    static const QRegularExpression space(R"(\s+)");
    const TextFormat format = TextFormat::of(label);
    qreal widest = 0;
    for (const QString& word : label.text().split(space, Qt::SkipEmptyParts))
        widest = std::max(widest, format.widthOf(word));
    return widest + label.padding().left() + label.padding().right();
}

} // namespace

SplitRowSkin::SplitRowSkin(State initialState)
    : FormRowSkin(initialState)
{
    addLabel(*this);
    // The value comes first in the list, so it counts towards the height like an added editor.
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
        // An element that is out of the layout must not make the row higher.
        if (editor->includeInLayout())
            size = size.expandedTo(editor->preferredSize());
    }
    return size;
}

qreal SplitRowSkin::widthToShowText(const TextField& field)
{
    // The room for the caret, and for the rounding of the text's own layout.
    constexpr qreal slack = 2;
    const EditableText* display = field.textDisplay;
    // Without a text display there is nothing to measure yet, so the field makes no claim.
    if (!display)
        return 0;
    const QMarginsF inner = display->padding();
    // An edge distance that is not set counts as 0.
    const qreal insets = display->left().value_or(0) + display->right().value_or(0) + inner.left() + inner.right();
    return TextFormat::of(*display).widthOf(field.text()) + insets + slack;
}

qreal SplitRowSkin::labelLeast() const
{
    return padding().left() + longestWordWidth(*itemLabel()) + labelGap;
}

qreal SplitRowSkin::middleStart(QSizeF size) const
{
    return std::floor(size.width() / 2) - padding().left();
}

qreal SplitRowSkin::latestStart(QSizeF size) const
{
    // Rounding the need up keeps a fraction of a pixel from cutting the text: a width of 300, an
    // inset of 10 and a need of 179.4 give 110.
    return size.width() - editorInset(size) - std::ceil(editorNeed());
}

bool SplitRowSkin::needsStacking(QSizeF size) const
{
    // A word of the label fits neither into its half nor into what the editor leaves it.
    return showsLabel() && std::min(middleStart(size), latestStart(size)) < labelLeast();
}

// With a padding of 10, a row of 300 has its middle start at 140. If the editor's text must start
// by 110 and the label needs 90, the editor starts at 110. If the label needed 120, the row would
// be stacked.
qreal SplitRowSkin::editorStart(QSizeF size) const
{
    // One left padding before the middle, unless the editor's text needs more room than that leaves.
    return std::max(std::min(middleStart(size), std::max(latestStart(size), labelLeast())), 0.0);
}

QRectF SplitRowSkin::editorBand(QSizeF size) const
{
    const QRectF inner = QRectF({}, size) - padding();
    const qreal needed = editorSize().height();
    if (_isStacked) {
        // The editor begins below the label, but moves up in a row that is too low for both: with
        // 50 inside, a label of 20 and an editor of 40, it starts at 10 and overlaps the label.
        const qreal top = std::max(std::min(inner.top() + labelHeight(), inner.bottom() - needed), inner.top());
        return {inner.left(), top, inner.width(), std::max(inner.bottom() - top, 0.0)};
    }
    // Only the height by which the label exceeds the editor is held back, half of it above. A
    // label of 60 beside an editor of 40 in a height of 60 leaves a band of 40 that starts at 10.
    // In a height of 100 the band is 80, so the editor grows with the row.
    const qreal forLabel = showsLabel() ? labelHeight() - needed : 0;
    const qreal spare = std::max(std::min(forLabel, inner.height() - needed), 0.0);
    return {inner.left(), inner.top() + std::floor(spare / 2), inner.width(), std::max(inner.height() - spare, 0.0)};
}

qreal SplitRowSkin::labelHeight() const
{
    return itemLabel()->preferredSize(Axis::Vertical);
}

QRectF SplitRowSkin::squareAtEnd(QSizeF size, int squaresBefore) const
{
    // This must not ask for the editor's inset, since an override may derive that inset from this
    // square.
    const QRectF band = editorBand(size);
    const qreal side = band.height();
    return {band.right() - (squaresBefore + 1) * side, band.top(), side, side};
}

void SplitRowSkin::measure()
{
    QSizeF content = editorSize();
    if (_isStacked) {
        content = QSizeF(std::max(content.width(), itemLabel()->preferredSize(Axis::Horizontal)),
                         content.height() + labelHeight());
    } else if (showsLabel()) {
        content = content.expandedTo(itemLabel()->preferredSize());
        // Each half gets the width of the wider part, so neither the label nor the editor is
        // squeezed at the preferred size.
        content.rwidth() *= 2;
    }
    const QSizeF preferred = content.grownBy(padding());
    // The minimum width of 0 lets a parent make the row narrower than it prefers, while the height
    // is kept.
    setMeasuredSize(preferred, {0, preferred.height()});
}

void SplitRowSkin::placeParts(QSizeF size)
{
    // Stacked, the row is higher, so it must be measured again.
    if (const bool stacked = needsStacking(size); std::exchange(_isStacked, stacked) != stacked)
        invalidateSize();

    const QRectF inner = QRectF({}, size) - padding();
    // Stays at the left padding when the label is stacked or hidden, which gives the editor the
    // whole width.
    qreal left = inner.left();
    if (_isStacked) {
        itemLabel()->setLayoutBounds({inner.topLeft(), QSizeF(inner.width(), labelHeight())});
    } else if (showsLabel()) {
        // The label ends short of the editor.
        left = editorStart(size);
        const QSizeF room(left - labelGap - inner.left(), inner.height());
        // In a very narrow row the room can come out negative, so it is cut off at 0.
        itemLabel()->setLayoutBounds({inner.topLeft(), room.expandedTo({0, 0})});
    }

    const QRectF band = editorBand(size);
    const QRectF box(left, band.top(), std::max(size.width() - editorInset(size) - left, 0.0), band.height());
    for (DisplayObject* editor : _editors)
        editor->setLayoutBounds(box);
}

} // namespace ry
