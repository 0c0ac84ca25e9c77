#pragma once

#include "ryComponents/ryDrawingTool/RYDForm.h"

namespace ry {

/// A circle around its first handle and through its second.
class RYDFormCircle final : public RYDForm {
public:
    explicit RYDFormCircle(const Pen& pen);

    /// The centre takes the whole circle along; the rim handle sets the radius.
    void positionChanged(const RYDObject* changed = nullptr) override;

protected:
    QList<Area> areas() const override;

private:
    qreal _radius = 10;
    qreal _angle = 0;
};

} // namespace ry
