#pragma once

#include "ryClasses/RyDynamicComponent.h"

namespace ry {

class Rect;

/// What all rows of a form share: the background, the hover highlight, and a label that shows whether the field is
/// valid. A subclass adds the label where it belongs, and its own parts.
class FormRowSkin : public SkinFor<RyDynamicComponent> {
public:
    explicit FormRowSkin(State initialState = State::enabled);

protected:
    /// The least room between the label's text and what stands beside it.
    static constexpr qreal labelGap = 6;

    /// Make the parts `itemLabel` and `itemValue` in a container, which may be the skin itself.
    RyLabel* addLabel(DisplayObject& container);
    RyLabel* addValue(DisplayObject& container);
    RyLabel* itemLabel() const { return _itemLabel; }

    /// Runs on every layout, after the colours are set. The base goes by the elements' edge distances.
    virtual void placeParts(QSizeF size);

    void layOut(QSizeF size) override;

private:
    Rect* _background;
    Rect* _hoverBackground;
    RyLabel* _itemLabel = nullptr;
};

} // namespace ry
