#include "ryDynamicSkins/Default/skinClasses/popUps/RyPopUpNumpadSkin.h"

#include "ryComponents/buttons/RyButton.h"
#include "ryComponents/text/RyTextInput.h"

namespace ry {

namespace {

/// The same in every language, since it ends up in the stored data.
constexpr auto decimalSeparator = ".";
constexpr int keysAcross = 4;

} // namespace

RyPopUpNumpadSkin::RyPopUpNumpadSkin()
{
    lineInput().add<RyTextInput>("input", With::fullWidth, With::minWidth(0), Style::borderFocus(true));

    auto& lines = *keyboardGroup().add<VGroup>("keyboardLineGroup", With::gap(keyGap));
    for (int line = 0; line < 3; ++line)
        addCharacterKeys(addLine(lines), 3);

    // The zero spreads over the room of the two keys beside it while they are hidden.
    const auto bold = Style::fontWeight(FontWeight::Bold);
    HGroup& last = addLine(lines);
    last.add<RyButton>("buttonMinus", bold, With::label("-"));
    last.add<RyButton>(bold, With::fullWidth);
    last.add<RyButton>("buttonDecimal", bold, With::label(decimalSeparator));

    _column = keyboardGroup().add<VGroup>("keyboardColumnGroup", With::gap(keyGap));
    addDeleteKey(*_column);
    addCaretKeys(*_column);
    addButtonClose(*_column);
}

void RyPopUpNumpadSkin::applySizes(const Sizes& sizes)
{
    KeysPopUpSkin::applySizes(sizes);
    for (DisplayObject* key : _column->elements())
        key->setSize(sizes.button(), sizes.button());
}

void RyPopUpNumpadSkin::layOut(QSizeF size)
{
    // The keys keep their width, and stand in the middle of a box that a long title widens.
    const Sizes sizes = this->sizes();
    const qreal keysWidth = keysAcross * sizes.button() + (keysAcross - 1) * keyGap + 2 * sizes.margin();
    innerGroup()->setWidth(std::max(keysWidth, titleWidth()));
    KeysPopUpSkin::layOut(size);
}

} // namespace ry
