#pragma once

#include "ryToolkit/skins/Skin.h"
#include "ryToolkit/skins/Skinnable.h"

namespace ry {

/// Marks a component as the one with the focus. It takes its target's size and lets the pointer through.
///
/// It is a skin so that a theme can offer it by name. A component's style `focusSkin` says which one marks it.
class FocusSkin : public Skin {
public:
    FocusSkin();

    /// It follows the updates of the skin that the target has when it is set.
    Skinnable* target() const { return _target; }
    void setTarget(Skinnable* target);

protected:
    /// The target's skin has been committed, measured and laid out.
    virtual void targetUpdated(Skinnable& target) = 0;

    void layOut(QSizeF size) override;

private:
    void followTarget();

    Weak<Skinnable> _target;
};

} // namespace ry
