#pragma once

#include <QImage>

#include <memory>
#include <optional>

namespace ry {

/// One icon, made by an `IconClass`. Icons of one class share the parsed drawing and its recent renderings, so a
/// thousand rows with the same icon cost one. For the user-interface thread.
class VectorGraphic {
public:
    /// The view box; empty when the artwork cannot be parsed.
    QSizeF size() const;

    /// The drawing stretched over that many pixels. With a tint it is a silhouette: each pixel keeps only its opacity.
    QImage render(QSize pixels, std::optional<QRgb> tint = {}) const;

private:
    friend class IconClass;
    class Artwork;

    explicit VectorGraphic(std::shared_ptr<Artwork> artwork);
    static std::shared_ptr<Artwork> makeArtwork(QByteArray svg);

    std::shared_ptr<Artwork> _artwork;
};

} // namespace ry
