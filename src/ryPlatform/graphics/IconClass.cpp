/*
 * Wraps an SVG in shared artwork and hands that same artwork to each icon it creates.
 */
#include "ryPlatform/graphics/IconClass.h"

namespace ry {

IconClass::IconClass(QByteArray svg)
    : _artwork(VectorGraphic::makeArtwork(std::move(svg)))
{
}

std::unique_ptr<VectorGraphic> IconClass::create() const
{
    return std::unique_ptr<VectorGraphic>(_artwork ? new VectorGraphic(_artwork) : nullptr);
}

} // namespace ry
