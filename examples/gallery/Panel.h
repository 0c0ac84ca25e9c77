#pragma once

#include "ryComponents/theming/Themed.h"

namespace ry {
class Rect;
}

namespace ry::gallery {

/// A group on a face in the theme's colour for the style `dynamicOverlayColor`.
class Panel : public Themed<Group> {
public:
    Panel();

    Rect& face() const { return *_face; }

protected:
    void layOut(QSizeF size) override;

private:
    Rect* _face;
};

} // namespace ry::gallery
