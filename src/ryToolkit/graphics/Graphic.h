#pragma once

#include "ryToolkit/display/DisplayObject.h"

class QImage;
class QPainter;

namespace ry {

class ImageItem;

/// A primitive that paints itself. It is painted anew at the resolution of the screen whenever it or its scale changes,
/// so it is sharp at any size. A subclass that paints outside its box overrides `drawnBounds`.
class Graphic : public DisplayObject {
public:
    Graphic();
    ~Graphic() override;

    /// Paints in the element's own coordinates, without its children, alpha and tint.
    virtual void paint(QPainter& painter) const = 0;

    /// Anywhere within `drawnBounds`.
    bool containsPoint(QPointF point) const override;

protected:
    void draw(const Surface& surface) override;
    /// For a subclass that overrides `draw`: the first shows an image in place of the painting, the second nothing.
    void showImage(const Surface& surface, const QImage& image, const QRectF& area);
    void dropPainting();

private:
    std::unique_ptr<ImageItem> _painting;
};

} // namespace ry
