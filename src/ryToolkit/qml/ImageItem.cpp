/*
 * Draws an image through a scene graph node. Setting an image only stores it and asks for an
 * update; the texture is made when the node is next updated, and a mere resize keeps it.
 */
#include "ryToolkit/qml/ImageItem.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace ry {

ImageItem::ImageItem()
{
    setFlag(ItemHasContents);
}

void ImageItem::setImage(const QImage& image)
{
    if (image.cacheKey() == _image.cacheKey())
        return;
    _image = image;
    _isImageNew = true;
    update();
}

QSGNode* ImageItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    std::unique_ptr<QSGImageNode> node(static_cast<QSGImageNode*>(oldNode));
    // Returning null takes the image off, and the unique pointer deletes the old node.
    if (_image.isNull())
        return nullptr;
    if (std::exchange(_isImageNew, false) || !node) {
        node.reset(window()->createImageNode());
        node->setTexture(window()->createTextureFromImage(_image));
        // The texture goes when its node is replaced or deleted.
        node->setOwnsTexture(true);
        node->setSourceRect(_image.rect());
        node->setFiltering(QSGTexture::Linear);
    }
    node->setRect(boundingRect());
    return node.release();
}

void ImageItem::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        update();
}

} // namespace ry
