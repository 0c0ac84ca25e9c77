#pragma once

#include "ryToolkit/layout/Group.h"
#include "ryToolkit/skins/Skinnable.h"

namespace ry {

class Rect;

/// An outline that takes the size and the `focusColor` of the component that it marks.
class RyFocusSkinSimpleStroke : public Group {
public:
    RyFocusSkinSimpleStroke();

    /// The outline follows the updates of the skin that the target has when it is set.
    Skinnable* target() const { return _target; }
    void setTarget(Skinnable* target);

protected:
    void layOut(QSizeF size) override;

private:
    void followTarget();

    Rect* _focusGroup;
    Weak<Skinnable> _target;
};

} // namespace ry
