#pragma once

#include "ryToolkit/graphics/Shape.h"

#include <QPainterPath>

namespace ry {

/// Any outline, in the element's own coordinates. It measures up to the outline's far edges and is not stretched.
class Path : public Shape {
public:
    const QPainterPath& path() const { return _path; }
    void setPath(const QPainterPath& path);

protected:
    QPainterPath outline() const override { return _path; }
    QRectF drawnBounds() const override;

private:
    QPainterPath _path;
};

} // namespace ry
