#pragma once

#include "ryClasses/RyDynamicComponent.h"

#include <array>

namespace ry {

class Rect;
class RyButton;
class RyIconImage;

/// The shown page within a border that has the colour of the host's validity, and the buttons over the page's edges.
class RyDCImageCarouselSkin : public SkinFor<RyDynamicComponent> {
public:
    RyDCImageCarouselSkin();

protected:
    void stateChanged() override;
    void measure() override;
    void layOut(QSizeF size) override;

private:
    Rect* _border;
    RyIconImage* _iconEmpty;
    Group* _container;
    std::array<RyButton*, 4> _buttons;
};

} // namespace ry
