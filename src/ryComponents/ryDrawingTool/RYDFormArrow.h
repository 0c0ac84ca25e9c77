#pragma once

#include "ryComponents/ryDrawingTool/RYDForm.h"

namespace ry {

/// An arrow from its first handle to its second.
class RYDFormArrow final : public RYDForm {
public:
    explicit RYDFormArrow(const Pen& pen);

protected:
    QList<Area> areas() const override;
};

} // namespace ry
