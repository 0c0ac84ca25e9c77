/*
 * Takes the button height from an invisible text input, so that toggle rows match text rows under
 * the same font and theme. Subclasses add buttons to the body and place them when the layout asks;
 * the width they report is what the label has to leave free.
 */
#include "ryDynamicSkins/Default/skinClasses/fields/ToggleRowSkin.h"

#include "ryComponents/text/RyLabel.h"
#include "ryComponents/text/RyTextInput.h"

namespace ry {

ToggleRowSkin::ToggleRowSkin()
    : _sizerText(add<RyTextInput>("sizerText", With::visible(false), With::width(0)))
    , _body(add<Group>("clickBodyGroup", With::edges(0)))
{
    addLabel(*_body);
}

qreal ToggleRowSkin::buttonHeight() const
{
    return _sizerText->preferredSize(Axis::Vertical);
}

void ToggleRowSkin::placeAtEnd(DisplayObject& element, qreal width, qreal distance) const
{
    const QMarginsF margins = padding();
    element.setSize(width, buttonHeight());
    element.setRight(margins.right() + distance);
    // Shifts the centre to that of the padded area: margins of 10 above and 4 below move it down
    // by 3.
    element.setVerticalCenter((margins.top() - margins.bottom()) / 2);
}

void ToggleRowSkin::placeParts(QSizeF size)
{
    const QMarginsF margins = padding();
    _sizerText->setEdges({}, margins.top(), {}, margins.bottom());
    // The buttons are placed while the label's right edge is worked out, and both must be set
    // before the base class runs.
    itemLabel()->setEdges(margins.left(), margins.top(), margins.right() + placeButtons() + labelGap, margins.bottom());
    FormRowSkin::placeParts(size);
}

} // namespace ry
