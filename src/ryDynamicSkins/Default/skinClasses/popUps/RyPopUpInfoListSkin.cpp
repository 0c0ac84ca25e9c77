/*
 * Shows a list of values in rows, with a call button in the footer that closes the dialog when
 * tapped. The constructor registers one factory for text rows and one for date rows, and both give
 * their rows the same look through styleLine(). The width of the list is bounded again on each
 * layout pass.
 */
#include "ryDynamicSkins/Default/skinClasses/popUps/RyPopUpInfoListSkin.h"

#include "ryComponents/buttons/RyButton.h"
#include "ryDynamicComponents/RyDCDate.h"
#include "ryToolkit/events/DisplayEvent.h"

namespace ry {

namespace {

// In multiples of the font size.
constexpr qreal narrowestList = 20;
// At a font size of 20 the maximum width of the list lies between 400 and 600: room for 350 gives
// 400, 500 stays 500, and 900 gives 600.
constexpr qreal widestList = 30;

constexpr qreal lineFontSize = 25; ///< In theme units.

void styleLine(RyDCInput& line, const QString& icon)
{
    line.setPrompt(false);
    DisplayObject::configure(line, With::fullWidth, With::padding(10, 5), Style::dynamicIcon(icon),
                             Style::dynamicFontSize(lineFontSize), Style::dynamicHoverColor("hoverColor1"),
                             Style::dynamicBackgroundColor({}));
}

// addFactory() is given only a name and a type, so each kind of row styles itself in its
// constructor.
class RyPopUpInfoListSkinInnerClass0 : public RyDCInput {
public:
    RyPopUpInfoListSkinInnerClass0() { styleLine(*this, "Input_Keyboard"); }
};

class RyPopUpInfoListSkinInnerClass1 : public RyDCDate {
public:
    RyPopUpInfoListSkinInnerClass1() { styleLine(*this, "Input_Calendar"); }
};

} // namespace

RyPopUpInfoListSkin::RyPopUpInfoListSkin()
    : PopUpFrameSkin({.titleButton = true})
    , _listGroup(body()->add<VGroup>("listGroup", With::fullWidth, With::gap(0)))
    , _buttonCall(addFooter().add<RyButton>("buttonCall", With::fullWidth, Style::translation(true)))
{
    label()->setText(QStringLiteral("INFO"));
    _buttonCall->addEventListener(MouseEvent::CLICK, this, [this] { hostComponent()->close(); });
    // The button's parent is shown and hidden along with it, so that no empty footer remains.
    for (const auto type : {DisplayEvent::SHOW, DisplayEvent::HIDE})
        _buttonCall->addEventListener(type, this,
                                      [this] { _buttonCall->parentElement()->setShown(_buttonCall->visible()); });
    addFactory<RyPopUpInfoListSkinInnerClass0>("textField");
    addFactory<RyPopUpInfoListSkinInnerClass1>("dateField");
}

void RyPopUpInfoListSkin::applySizes(const Sizes& sizes)
{
    _buttonCall->setHeight(sizes.title());
    _listGroup->setPadding(sizes.margin());
    _listGroup->setMinWidth(sizes.times(narrowestList));
}

void RyPopUpInfoListSkin::layOut(QSizeF size)
{
    // On a phone long values wrap sooner, so that the box is scaled down as little as possible.
    _listGroup->setMaxWidth(std::clamp(roomForBody().width(), sizes().times(narrowestList), sizes().times(widestList)));
    PopUpFrameSkin::layOut(size);
}

} // namespace ry
