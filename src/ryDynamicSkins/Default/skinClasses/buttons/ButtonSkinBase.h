#pragma once

#include "ryToolkit/skins/Skin.h"

namespace ry {

class RyIconImage;
class RyLabel;
class Shape;

/// What the button skins share: the parts `buttonIcon` and `buttonLabel`, the size that they ask for, and the rule by
/// which a state picks its colours.
///
/// Icon and label each take the whole button. When there are both they stand side by side, unless the host has moved
/// the icon itself with an offset.
class ButtonSkinBase : public Skin {
protected:
    static constexpr qreal cornerRadius = 4;

    ButtonSkinBase();

    /// Call it once the shapes are added. The first is filled and the second, which may be the same, is stroked.
    void addContent(Shape& background, Shape& border);

    /// Whether the host names an icon.
    bool hostHasIcon() const;

    void measure() override;
    void layOut(QSizeF size) override;
    void styleChanged(const StyleChange& change) override;

    RyIconImage* _icon = nullptr;

private:
    bool hasCaption() const;
    bool showsIconBesideLabel() const;
    qreal naturalHeight() const;
    void applyColors();
    void placeContent(QSizeF size);

    Shape* _background = nullptr;
    Shape* _border = nullptr;
    RyLabel* _label = nullptr;
};

} // namespace ry
