#pragma once

#include "ryToolkit/skins/Skin.h"

namespace ry {

class RyButtonScroller;

/// Two square end buttons, the track between them and the thumb. With touch only the thumb shows.
class ScrollBarSkin : public Skin {
protected:
    explicit ScrollBarSkin(Axis axis);

    void layOut(QSizeF size) override;
    void stateChanged() override;

private:
    RyButtonScroller* addPart(const QString& id, const QString& skinName);
    RyButtonScroller* addEndButton(const QString& id, qreal iconRotation);

    Axis _axis;
    RyButtonScroller* _track;
    RyButtonScroller* _thumb;
    RyButtonScroller* _decrementButton;
    RyButtonScroller* _incrementButton;
};

} // namespace ry
