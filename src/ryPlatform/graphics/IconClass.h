#pragma once

#include "ryPlatform/graphics/VectorGraphic.h"

namespace ry {

/// Refers to the artwork of one icon, or to none. It is a cheap value that compares by identity.
class IconClass {
public:
    IconClass() = default;
    /// The artwork is an SVG document, parsed when the first icon made from it is used.
    explicit IconClass(QByteArray svg);

    explicit operator bool() const { return _artwork != nullptr; }
    bool operator==(const IconClass&) const = default;

    /// A new icon; null when this refers to none.
    std::unique_ptr<VectorGraphic> create() const;

private:
    std::shared_ptr<VectorGraphic::Artwork> _artwork;
};

} // namespace ry
