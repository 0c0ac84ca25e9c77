#pragma once

#include "ryDynamicSkins/Default/skinClasses/popUps/KeysPopUpSkin.h"

namespace ry {

class RyTextArea;

/// Five lines with 10, 12, 11, 10 and 3 character keys. Enter stands beside the multi-line input, and comes and goes
/// with it.
///
/// On a narrow screen the keys become slim, as on a phone, rather than small, and the caret and accept keys move to a
/// line of their own.
class RyPopUpKeyboardSkin : public KeysPopUpSkin {
public:
    RyPopUpKeyboardSkin();

protected:
    void applySizes(const Sizes& sizes) override;
    void layOut(QSizeF size) override;

private:
    void addInputs();
    void addKeyLines();
    void arrangeKeys();

    RyTextArea* _inputMultiline = nullptr;
    RyButton* _up = nullptr;
    RyButton* _down = nullptr;
    RyButton* _enter = nullptr;
    RyButton* _space = nullptr;
    std::vector<DisplayObject*> _wideKeys;
    /// Left, Right and the accept key.
    std::vector<DisplayObject*> _movingKeys;
    HGroup* _spareLine = nullptr;
    bool _isSlim = false;
};

} // namespace ry
