#pragma once

#include "ryToolkit/skins/Skin.h"

namespace ry {

class PopUpAnchor;
class Rect;
class RyButtonScroller;
class RyScroller;
class RyTextInput;

/// A text input with a square open button at its end and, in the state `open`, a list that hangs from both. The list
/// has a border in `borderColor` unless `borderVisible` is false.
class RyComboBoxSkin : public Skin {
public:
    RyComboBoxSkin();

    DisplayObject* dropDown() const override;

protected:
    void layOut(QSizeF size) override;
    void stateChanged() override;

private:
    void styleDropDown();

    RyTextInput* _textInput;
    RyButtonScroller* _openButton;
    PopUpAnchor* _popUp;
    Rect* _border;
    Rect* _background;
    RyScroller* _scroller;
};

} // namespace ry
