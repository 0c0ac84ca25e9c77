#pragma once

#include "ryComponents/ryDrawingTool/RYDObject.h"

namespace ry {

/// A handle by which a shape is reshaped. Its position counts from its owner's.
class RYDPoint final : public RYDObject {
public:
    static constexpr qreal radius = 25;

    explicit RYDPoint(RYDObject& owner);

    RYDObject& owner() const { return _owner; }
    /// Lets the owner follow.
    void positionChanged(const RYDObject* changed = nullptr) override;

protected:
    QList<Area> areas() const override;
    QPointF origin() const override { return _owner.position(); }

private:
    RYDObject& _owner;
};

} // namespace ry
