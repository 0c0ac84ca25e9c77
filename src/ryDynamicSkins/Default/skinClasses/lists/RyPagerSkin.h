#pragma once

#include "ryToolkit/skins/Skin.h"

namespace ry {

class HGroup;
class Rect;
class RyButton;
class RyLabel;

/// A bar twice as high as its text, with the page in the middle and two buttons on either side.
class RyPagerSkin : public Skin {
public:
    RyPagerSkin();

protected:
    void layOut(QSizeF size) override;

private:
    void addButton(const QString& id, const QString& icon, qreal rotation);

    Rect* _background;
    HGroup* _mainGroup;
    RyLabel* _label;
    std::vector<RyButton*> _buttons;
};

} // namespace ry
