#pragma once

#include "ryComponents/ryDrawingTool/RYDForm.h"

namespace ry {

/// An upright rectangle with a handle on each corner. Its record holds two opposite ones.
class RYDFormRect final : public RYDForm {
public:
    explicit RYDFormRect(const Pen& pen);

    /// The corner opposite the moved one stays, and the other two follow.
    void positionChanged(const RYDObject* changed = nullptr) override;

protected:
    QList<Area> areas() const override;
    QList<RYDPoint*> storedHandles() const override { return {points[0], points[2]}; }
};

} // namespace ry
