#include "ryDynamicSkins/Default/skinClasses/lists/RyComboBoxSkin.h"

#include "ryComponents/lists/RyDataGroup.h"
#include "ryComponents/scrolling/RyButtonScroller.h"
#include "ryComponents/scrolling/RyScroller.h"
#include "ryComponents/text/RyTextInput.h"
#include "ryDynamicSkins/Default/skinClasses/lists/RyComboBoxRenderer.h"
#include "ryToolkit/graphics/Rect.h"
#include "ryToolkit/lists/PopUpAnchor.h"

namespace ry {

namespace {

constexpr qreal emptyListHeight = 24;

} // namespace

RyComboBoxSkin::RyComboBoxSkin()
    : Skin(State::normal)
{
    dimWhenDisabled();
    _textInput = add<RyTextInput>("textInput", With::edges(0), With::minWidth(0), Style::translation(true));
    _openButton =
        add<RyButtonScroller>("openButton", With::includeInLayout(false), Style::dynamicIcon("ComboBox_Arrow"));
    theming::useSkin(*_openButton, "RyScrollBarButtonSkin");

    _popUp = make<PopUpAnchor>("popUp", With::edges(0));
    Group* list = _popUp->popUp();
    configure(*list, "dropDown", With::minHeight(emptyListHeight));
    _border = list->add<Rect>("border", With::edges(0));
    _background = list->add<Rect>("background", With::edges(1));
    useContentBackground(*_background);
    // Without a size from the theme, the scroll bar takes that of the open button above it.
    _scroller = list->add<RyScroller>("scroller", With::edges(0), Style::dynamicScrollbarSize(0),
                                      Style::horizontalScrollPolicy(ScrollPolicy::Off));
    _scroller->addViewport<RyDataGroup>("dataGroup", Style::translation(true))
        ->setItemRenderer(Class<ItemRenderer>::of<RyComboBoxRenderer>());
}

DisplayObject* RyComboBoxSkin::dropDown() const
{
    return _popUp->popUp();
}

void RyComboBoxSkin::layOut(QSizeF size)
{
    styleDropDown();
    const qreal side = size.height();
    _openButton->setLayoutBounds({size.width() - side, 0, side, side});
    _textInput->setRight(side);
    _scroller->setStyle(Style::scrollbarSize, side);
    Skin::layOut(size);
}

void RyComboBoxSkin::styleDropDown()
{
    const bool hasBorder = styleOr(Style::borderVisible, true);
    const qreal inset = hasBorder ? 1 : 0;
    _border->setVisible(hasBorder);
    _border->setStroke(styleOr(Style::borderColor), 1, styleOr(Style::borderAlpha, 1));
    _background->setEdges(inset);
    _scroller->setMinViewportInset(inset);
}

void RyComboBoxSkin::stateChanged()
{
    _textInput->setEnabled(!isIn(State::disabled));
    if (isIn(State::open))
        addElementAt(_popUp, 0);
    else if (_popUp->parentElement())
        removeElement(_popUp);
}

} // namespace ry
