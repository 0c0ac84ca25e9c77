#pragma once

#include <QImage>
#include <QQuickItem>

namespace ry {

/// Shows an image that is in memory, stretched over the item, with any of Qt Quick's renderers.
class ImageItem : public QQuickItem {
public:
    ImageItem();

    void setImage(const QImage& image);

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    QImage _image;
    bool _isImageNew = false;
};

} // namespace ry
