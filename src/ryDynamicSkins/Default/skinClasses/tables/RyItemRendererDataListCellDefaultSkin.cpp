#include "ryDynamicSkins/Default/skinClasses/tables/RyItemRendererDataListCellDefaultSkin.h"

#include "ryToolkit/events/MouseEvent.h"

namespace ry {

namespace {

// In multiples of the font size.
constexpr qreal textHeight = 2;
constexpr qreal marginWidth = 0.75;

constexpr qreal arrowShift = 5; ///< Towards the edge, and so away from the text.

} // namespace

RyItemRendererDataListCellDefaultSkin::RyItemRendererDataListCellDefaultSkin()
    : _label(add<RyLabel>("labelText", Style::verticalAlign(VerticalAlign::Middle), Style::maxDisplayedLines(1)))
    , _arrow(add<RyIconImage>("sortDirectionArrow", With::top(0), With::bottom(0), Style::iconScale(1),
                              Style::dynamicIcon("ComboBox_Arrow"), Style::dynamicColor("fontColor1")))
{
    _label->setTextWarp(false);
    addEventListener(MouseEvent::CLICK, this, [this] { dispatchEvent(Event::SELECT, Bubbles::Yes); });
}

void RyItemRendererDataListCellDefaultSkin::layOut(QSizeF size)
{
    followFontSize();
    CellSkin::layOut(size);
}

void RyItemRendererDataListCellDefaultSkin::followFontSize()
{
    const qreal margin = marginWidth * _label->fontSize();
    if (margin == 0 || _arrow->explicitWidth() == margin)
        return;
    _label->setHeight(textHeight * _label->fontSize());
    _label->setEdges(margin);
    _arrow->setWidth(margin);
    _arrow->setRight(margin - arrowShift);
    // The label counts its margins into its minimum width, and reports the new one to the cell.
    _label->setText(_label->rootText());
}

} // namespace ry
