#include "ryDynamicSkins/Default/skinClasses/popUps/KeysPopUpSkin.h"

#include "ryComponents/buttons/RyButton.h"

namespace ry {

KeysPopUpSkin::KeysPopUpSkin()
    : PopUpFrameSkin({.titleButton = true, .passesTaps = false})
    , _lineInput(body()->add<HGroup>("lineInput", With::fullWidth, With::gap(keyGap)))
    , _keyboardGroup(body()->add<HGroup>("keyboardGroup", With::fullWidth, With::gap(keyGap),
                                         With::align(HorizontalAlign::Center)))
{
}

HGroup& KeysPopUpSkin::addLine(Group& column)
{
    _lines.push_back(column.add<HGroup>(QString("line%1").arg(_lines.size()), With::fullWidth, With::gap(keyGap)));
    return *_lines.back();
}

void KeysPopUpSkin::addCharacterKeys(Group& line, int count)
{
    for (int made = 0; made < count; ++made)
        line.add<RyButton>(Style::fontWeight(FontWeight::Bold));
}

RyButton* KeysPopUpSkin::addKey(Group& parent, const QString& id, const QString& icon, qreal rotation)
{
    return parent.add<RyButton>(id, Style::dynamicIcon(icon), Style::iconRotation(rotation));
}

void KeysPopUpSkin::addCaretKeys(Group& line)
{
    addKey(line, "buttonLeft", "PopUp_Keyboard_Arrow", 180);
    addKey(line, "buttonRight", "PopUp_Keyboard_Arrow");
}

RyButton* KeysPopUpSkin::addDeleteKey(Group& parent)
{
    return addKey(parent, "buttonDelete", "PopUp_Keyboard_Delete");
}

void KeysPopUpSkin::applySizes(const Sizes& sizes)
{
    _lineInput->setPadding(sizes.margin(), sizes.margin(), sizes.margin(), 0);
    _keyboardGroup->setPadding(sizes.margin());
    for (const HGroup* line : _lines) {
        for (DisplayObject* key : line->elements()) {
            key->setHeight(sizes.button());
            key->percentWidth() ? key->setMinWidth(sizes.button()) : key->setWidth(sizes.button());
        }
    }
}

} // namespace ry
