#pragma once

#include "ryDynamicSkins/Default/skinClasses/popUps/PopUpFrameSkin.h"

namespace ry {

class HGroup;
class RyScroller;

/// A message, which scrolls when it is too long for the screen, over a row of the dismiss and the accept button.
class MessageSkin : public PopUpFrameSkin {
protected:
    MessageSkin();

    RyLabel* message() const { return _message; }
    RyButton* buttonClose() const { return _buttonClose; }

    void applySizes(const Sizes& sizes) override;
    void layOut(QSizeF size) override;

private:
    RyScroller* _scroller;
    RyLabel* _message;
    HGroup* _buttonGroup;
    RyButton* _buttonClose;
};

} // namespace ry
