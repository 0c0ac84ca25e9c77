#pragma once

#include "ryDynamicSkins/Default/skinClasses/fields/FormRowSkin.h"

namespace ry {

class RyTextInput;

/// A row with buttons at its right end that are as high as a text input, and a label in the room that they leave.
class ToggleRowSkin : public FormRowSkin {
public:
    ToggleRowSkin();

protected:
    /// Covers the row and holds the label. The buttons go in here too.
    Group& body() const { return *_body; }
    qreal buttonHeight() const;

    /// Sizes an element and puts it the given distance before the right padding.
    void placeAtEnd(DisplayObject& element, qreal width, qreal distance = 0) const;
    /// Places the buttons, and returns how much of the row's width they take.
    virtual qreal placeButtons() = 0;

    void placeParts(QSizeF size) override;

private:
    RyTextInput* _sizerText;
    Group* _body;
};

} // namespace ry
