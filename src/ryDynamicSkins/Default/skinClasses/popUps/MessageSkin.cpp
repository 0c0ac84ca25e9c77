#include "ryDynamicSkins/Default/skinClasses/popUps/MessageSkin.h"

#include "ryComponents/buttons/RyButton.h"
#include "ryComponents/scrolling/RyScroller.h"
#include "ryComponents/text/RyLabel.h"
#include "ryToolkit/layout/HGroup.h"

namespace ry {

namespace {

// In multiples of the font size.
constexpr qreal buttonGap = 0.3;
constexpr qreal narrowestBox = 12;
constexpr qreal widestBox = 20;

} // namespace

MessageSkin::MessageSkin()
    : PopUpFrameSkin({})
{
    _scroller = body()->add<RyScroller>(With::fullWidth, Style::horizontalScrollPolicy(ScrollPolicy::Off));
    _message = _scroller->addViewport<VGroup>()->add<RyLabel>("message", With::fullWidth);

    _buttonGroup = body()->add<HGroup>("buttonGroup", With::fullWidth);
    addButtonCancel(*_buttonGroup)->setPercentWidth(100);
    _buttonClose = addButtonClose(*_buttonGroup);
}

void MessageSkin::applySizes(const Sizes& sizes)
{
    innerGroup()->setMinWidth(sizes.times(narrowestBox));
    innerGroup()->setMaxWidth(sizes.times(widestBox));
    _message->setPadding(sizes.margin());
    _buttonGroup->setGap(sizes.times(buttonGap));
    _buttonGroup->setPadding(sizes.margin(), _buttonGroup->gap(), sizes.margin(), sizes.margin());
    buttonCancel()->setHeight(sizes.button());
    _buttonClose->setHeight(sizes.button());
}

void MessageSkin::layOut(QSizeF size)
{
    // Without this limit a long message would be scaled down until nobody could read it.
    const qreal room = roomForBody().height() - _buttonGroup->preferredSize().height();
    _scroller->setMaxHeight(std::max(room, sizes().button()));
    PopUpFrameSkin::layOut(size);
}

} // namespace ry
