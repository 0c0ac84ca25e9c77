#include "ryDynamicSkins/Default/skinClasses/popUps/MessageSkin.h"

#include "ryComponents/buttons/RyButton.h"
#include "ryComponents/scrolling/RyScroller.h"
#include "ryComponents/text/RyLabel.h"
#include "ryToolkit/layout/HGroup.h"

namespace ry {

namespace {

constexpr qreal narrowestBox = 12;
constexpr qreal widestBox = 20;

} // namespace

MessageSkin::MessageSkin()
    : PopUpFrameSkin({})
{
    _scroller = body()->add<RyScroller>(With::fullWidth, Style::horizontalScrollPolicy(ScrollPolicy::Off));
    _message = _scroller->addViewport<VGroup>()->add<RyLabel>("message", With::fullWidth);

    auto* buttonGroup = body()->add<HGroup>("buttonGroup", With::fullWidth, With::gap(1));
    addButtonCancel(*buttonGroup)->setPercentWidth(100);
    _buttonClose = addButtonClose(*buttonGroup);
}

void MessageSkin::applySizes(const Sizes& sizes)
{
    innerGroup()->setMinWidth(sizes.times(narrowestBox));
    innerGroup()->setMaxWidth(sizes.times(widestBox));
    _message->setPadding(sizes.margin());
    buttonCancel()->setHeight(sizes.button());
    _buttonClose->setHeight(sizes.button());
}

void MessageSkin::layOut(QSizeF size)
{
    // Without this limit a long message would be scaled down until nobody could read it.
    _scroller->setMaxHeight(std::max(roomForBody().height() - sizes().button(), sizes().button()));
    PopUpFrameSkin::layOut(size);
}

} // namespace ry
