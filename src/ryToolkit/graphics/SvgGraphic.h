#pragma once

#include "ryPlatform/graphics/IconClass.h"
#include "ryToolkit/graphics/Graphic.h"

namespace ry {

/// An icon as an element, stretched over its box. Its size is that of its view box until it is given another, and
/// `setTint` makes it a silhouette.
class SvgGraphic : public Graphic {
public:
    SvgGraphic() = default;
    explicit SvgGraphic(const IconClass& source) { setSource(source); }

    const IconClass& source() const { return _source; }
    void setSource(const IconClass& source);

    void paint(QPainter& painter) const override;

protected:
    void draw(const Surface& surface) override;

private:
    IconClass _source;
    std::unique_ptr<VectorGraphic> _drawing;
};

} // namespace ry
