/*
 * Shows one text of a row, or a title with its sort arrow, and works out the width that it needs.
 * The setters keep their values in fields, because the skin's label and arrow may arrive later;
 * `partAdded` then applies them. When the label changes, the cell measures itself anew and
 * announces it with a bubbling event.
 */
#include "ryComponents/tables/RyItemRendererDataListCell.h"

namespace ry {

namespace {

constexpr qreal halfTurn = 180;

} // namespace

RyItemRendererDataListCell::RyItemRendererDataListCell()
{
    useSkin("RyItemRendererDataListCellDefaultSkin");
}

void RyItemRendererDataListCell::setLabel(const QString& text)
{
    // An unchanged text is still shown afresh.
    if (text == label())
        showLabel();
    else
        RyItemRendererBase::setLabel(text);
}

void RyItemRendererDataListCell::setDateParserDayVisible(bool visible)
{
    if (std::exchange(_dayVisible, visible) != visible)
        applyDateFlags();
}

void RyItemRendererDataListCell::setDateParserTimeVisible(bool visible)
{
    if (std::exchange(_timeVisible, visible) != visible)
        applyDateFlags();
}

void RyItemRendererDataListCell::setDataSortField(const QString& field)
{
    _dataSortField = field;
    updateArrow();
}

void RyItemRendererDataListCell::setCurrentSort(bool current)
{
    _currentSort = current;
    updateArrow();
}

void RyItemRendererDataListCell::setIncreaseSort(bool increase)
{
    _increaseSort = increase;
    updateArrow();
}

void RyItemRendererDataListCell::calcualteMinWidth(const Event* cause)
{
    // A label 50 wide with 4 to its left and 6 to its right needs 60; a side that is not set
    // counts as 0.
    if (labelText)
        setMinWidth(labelText->minWidth() + labelText->left().value_or(0) + labelText->right().value_or(0));
    else
        setMinWidth(skin() ? skin()->minWidth() : 0);
    // Only a change of the label brings a cause; the row's width pass passes none.
    if (cause)
        dispatchEvent(CELL_TEXT_SIZE_CHANGED, Bubbles::Yes);
}

void RyItemRendererDataListCell::partAdded(const Part& part)
{
    RyItemRendererBase::partAdded(part);
    if (part.is(labelText)) {
        labelDisplay = labelText.get();
        labelText->addEventListener(Event::CHANGE, this, [this](const Event& change) { calcualteMinWidth(&change); });
        applyTranslation();
        applyDateFlags();
    } else if (part.is(sortDirectionArrow)) {
        updateArrow();
    }
}

void RyItemRendererDataListCell::partRemoved(const Part& part)
{
    if (part.is(labelText)) {
        // The cell must let go of the label in both ways, or it would go on reacting to a part
        // that it no longer has.
        labelText->removeEventListeners(this);
        labelDisplay = nullptr;
    }
    RyItemRendererBase::partRemoved(part);
}

void RyItemRendererDataListCell::styleSet(const StyleId& style)
{
    RyItemRendererBase::styleSet(style);
    if (style == Style::translation)
        applyTranslation();
}

void RyItemRendererDataListCell::applyDateFlags()
{
    // Until there is a label the flags wait in their fields.
    if (!labelText)
        return;
    labelText->setDateParserDayVisible(_dayVisible);
    labelText->setDateParserTimeVisible(_timeVisible);
    showLabel();
}

void RyItemRendererDataListCell::applyTranslation()
{
    const bool translates = styleOr(Style::translation);
    // Skips the write when the label's own style already agrees.
    if (labelText && labelText->ownStyle(Style::translation) != translates)
        labelText->setStyle(Style::translation, translates);
}

void RyItemRendererDataListCell::updateArrow()
{
    if (!sortDirectionArrow)
        return;
    sortDirectionArrow->setShown(_currentSort && !_dataSortField.isEmpty());
    // "DESC" sets `_increaseSort` and leaves the icon unturned; "ASC" turns it by 180 degrees.
    sortDirectionArrow->setIconRotation(_increaseSort ? 0 : halfTurn);
}

} // namespace ry
