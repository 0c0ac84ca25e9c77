#pragma once

#include "ryComponents/theming/Themed.h"
#include "ryToolkit/layout/Group.h"

namespace ry {

class Rect;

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

} // namespace ry
