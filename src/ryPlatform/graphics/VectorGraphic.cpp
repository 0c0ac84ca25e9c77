/*
 * Paints SVG artwork into images and keeps the latest few. A call to `render` goes to the shared
 * artwork, which looks for a kept image of the same size and tint, and paints one only when there
 * is none. The SVG is parsed by the first call that needs the renderer, be it for the size or for
 * a painting.
 */
#include "ryPlatform/graphics/VectorGraphic.h"

#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <deque>

namespace ry {

class VectorGraphic::Artwork {
public:
    explicit Artwork(QByteArray svg)
        : _svg(std::move(svg))
    {
    }

    QSizeF size() { return renderer().viewBoxF().size(); }

    QImage rendering(QSize pixels, std::optional<QRgb> tint)
    {
        const auto kept = std::ranges::find_if(
            _renderings, [&](const Rendering& each) { return each.image.size() == pixels && each.tint == tint; });
        if (kept != _renderings.end())
            return kept->image;

        // The rendering painted longest ago goes first, even if it was just used, since a hit does
        // not move it.
        if (_renderings.size() == keptRenderings)
            _renderings.pop_front();
        return _renderings.emplace_back(Rendering{paint(pixels, tint), tint}).image;
    }

private:
    struct Rendering {
        QImage image;
        std::optional<QRgb> tint;
    };

    // Enough for the few sizes and state colours in which one screen shows an icon.
    static constexpr size_t keptRenderings = 8;

    QSvgRenderer& renderer()
    {
        // An SVG that cannot be parsed fills the optional too, so it is not parsed again.
        if (!_renderer)
            _renderer.emplace(_svg);
        return *_renderer;
    }

    QImage paint(QSize pixels, std::optional<QRgb> tint)
    {
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        if (image.isNull())
            return image;
        image.fill(Qt::transparent);

        QPainter painter(&image);
        renderer().render(&painter, image.rect());
        // Source-in scales the fill by the opacity already painted: a half-opaque pixel ends as
        // the tint at half opacity. `fromRgb` ignores the tint's own alpha.
        if (tint) {
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(image.rect(), QColor::fromRgb(*tint));
        }
        painter.end();
        return image;
    }

    QByteArray _svg;
    std::optional<QSvgRenderer> _renderer;
    std::deque<Rendering> _renderings;
};

VectorGraphic::VectorGraphic(std::shared_ptr<Artwork> artwork)
    : _artwork(std::move(artwork))
{
}

std::shared_ptr<VectorGraphic::Artwork> VectorGraphic::makeArtwork(QByteArray svg)
{
    return std::make_shared<Artwork>(std::move(svg));
}

QSizeF VectorGraphic::size() const
{
    return _artwork->size();
}

QImage VectorGraphic::render(QSize pixels, std::optional<QRgb> tint) const
{
    return _artwork->rendering(pixels, tint);
}

} // namespace ry
