/*
 * Places a label above a box that the read-only value and the text area share, with an icon over
 * the lower right corner. The icon's distance depends on the scroll bars, so a resize of the text
 * display triggers a new layout. As the text area can exchange its skin and with it that display,
 * the listener is attached again after such a change.
 */
#include "ryDynamicSkins/Default/skinClasses/fields/RyDCInputAreaSkin.h"

#include "ryComponents/images/RyIconImage.h"
#include "ryComponents/text/RyLabel.h"
#include "ryComponents/text/RyTextArea.h"

namespace ry {

namespace {

constexpr qreal iconMargin = 10;

qreal iconInset(const DisplayObject* scrollBar, qreal (LayoutElement::*thickness)() const)
{
    // Without a visible bar the inset is 10 + 10 = 20; with a bar 16 thick it is 10 + 16 = 26.
    return iconMargin + (scrollBar && scrollBar->visible() ? (scrollBar->*thickness)() : iconMargin);
}

} // namespace

RyDCInputAreaSkin::RyDCInputAreaSkin()
{
    addLabel(*this);
    _value = addValue(*this);
    // The value starts at the top of its box, as text in a multi-line editor does.
    _value->setStyle(Style::verticalAlign, VerticalAlign::Top);
    _input = add<RyTextArea>("itemInput");
    _icon = add<RyIconImage>("itemEditIcon", With::mouseEnabled(false), With::mouseChildren(false));
}

void RyDCInputAreaSkin::createChildren()
{
    FormRowSkin::createChildren();
    // The skin-change event covers later displays; one that already exists has to be picked up
    // here.
    followTextDisplay();
    _input->addEventListener(IDynamicSkinComponent::SKIN_CLASS_UPDATED, this, &RyDCInputAreaSkin::followTextDisplay);
}

void RyDCInputAreaSkin::followTextDisplay()
{
    // The text display changes its size whenever a scroll bar comes or goes.
    if (DisplayObject* display = _input->textDisplay.element())
        display->addEventListener(DisplayEvent::RESIZE, this, &RyDCInputAreaSkin::invalidateLayout);
}

void RyDCInputAreaSkin::placeParts(QSizeF size)
{
    const QMarginsF margins = padding();
    // A label that is out of the layout takes no height, so the box moves up into its place.
    const qreal labelHeight = itemLabel()->includeInLayout() ? itemLabel()->preferredSize(Axis::Vertical) : 0;
    itemLabel()->setEdges(margins.left(), margins.top(), margins.right(), {});
    for (DisplayObject* editor : Elements{_value, _input})
        editor->setEdges(margins.left(), margins.top() + labelHeight, margins.right(), margins.bottom());
    // The edges of the icon must be set before the base class places the parts.
    placeIcon();
    FormRowSkin::placeParts(size);
}

void RyDCInputAreaSkin::placeIcon()
{
    const Scroller* scroller = _input->scroller;
    _icon->setSize(2 * fontSize(), 2 * fontSize());
    // The vertical bar takes width at the right, the horizontal one height at the bottom. A
    // missing scroller counts as one without bars.
    _icon->setRight(iconInset(scroller ? scroller->verticalScrollBar.element() : nullptr, &LayoutElement::width));
    _icon->setBottom(iconInset(scroller ? scroller->horizontalScrollBar.element() : nullptr, &LayoutElement::height));
}

void RyDCInputAreaSkin::stateChanged()
{
    _input->setEnabled(!isIn(State::disabled));
}

} // namespace ry
