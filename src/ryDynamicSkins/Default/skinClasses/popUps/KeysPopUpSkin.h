#pragma once

#include "ryDynamicSkins/Default/skinClasses/popUps/PopUpFrameSkin.h"
#include "ryToolkit/layout/HGroup.h"

namespace ry {

/// What the skins of the keyboard and the numeric pad share: an input line above lines of square keys.
class KeysPopUpSkin : public PopUpFrameSkin {
protected:
    static constexpr qreal keyGap = 4;

    KeysPopUpSkin();

    HGroup& lineInput() const { return *_lineInput; }
    HGroup& keyboardGroup() const { return *_keyboardGroup; }
    const std::vector<HGroup*>& lines() const { return _lines; }

    /// Adds the next key line to a column of the key area. All that it holds gets the size of a key, though a width in
    /// percent stays.
    HGroup& addLine(Group& column);
    /// Adds keys for the host to label.
    static void addCharacterKeys(Group& line, int count);
    static RyButton* addKey(Group& parent, const QString& id, const QString& icon, qreal rotation = 0);
    /// Adds `buttonLeft` and `buttonRight`.
    static void addCaretKeys(Group& line);
    static RyButton* addDeleteKey(Group& parent);

    void applySizes(const Sizes& sizes) override;

private:
    HGroup* _lineInput;
    HGroup* _keyboardGroup;
    std::vector<HGroup*> _lines;
};

} // namespace ry
