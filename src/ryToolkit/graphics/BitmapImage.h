#pragma once

#include "ryToolkit/graphics/Graphic.h"

#include <QImage>

namespace ry {

/// A picture, shown whole and centred in its box. It measures one unit per pixel, and only a copy at the size on screen
/// is ever drawn.
class BitmapImage : public Graphic {
public:
    const QImage& source() const { return _source; }
    void setSource(const QImage& source);
    /// Changes the pixels of the copy on screen, as a brightness preview does. They are in `QImage::Format_ARGB32`.
    void setColorFilter(std::function<void(QImage&)> filter);

    /// Where the whole picture lies, in the element's coordinates.
    QRectF pictureRect() const;

    void paint(QPainter& painter) const override;

private:
    QImage _source;
    mutable QImage _reduced;
    std::function<void(QImage&)> _colorFilter;
};

} // namespace ry
