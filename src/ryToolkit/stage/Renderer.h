#pragma once

#include "ryToolkit/display/DisplayObject.h"
#include "ryToolkit/display/Surface.h"

#include <QPointer>
#include <QQuickItem>

namespace ry {

/// The items between an element's own and its children's, and what was last done to them.
struct Surface::Layers {
    std::unique_ptr<QQuickItem> clip;
    std::unique_ptr<QQuickItem> content;
    std::vector<QPointer<QQuickItem>> children;
    std::optional<QRectF> areaInView;
    bool hasFilter = false;
    bool hasMask = false;
};

/// Keeps a window's Qt Quick items in step with a display tree. Only what is in view has its item in the window, and
/// only the paths to what has changed are visited.
class Renderer {
public:
    /// The items become children of the root, which has the coordinates of the stage.
    explicit Renderer(QQuickItem& root);

    void render(DisplayObject& stage, const DisplayObject::Elements& floating, qreal pixelScale);

private:
    /// What an element takes over from its parent.
    struct Context {
        qreal pixelScale;
        std::optional<QRgb> tint;
        std::optional<QRectF> areaInView; ///< None when all is in view.
    };

    static void attach(const DisplayObject::Elements& elements, QQuickItem& parent,
                       std::vector<QPointer<QQuickItem>>& attached);
    static void update(DisplayObject& element, const Context& outer);
    static bool place(DisplayObject& element, qreal scale, qreal outerPixelScale);
    static void applyFilter(DisplayObject& element);
    static QQuickItem& childHolder(DisplayObject& element);
    static void updateChildren(DisplayObject& element);

    QQuickItem& _root;
    std::vector<QPointer<QQuickItem>> _attached;
};

} // namespace ry
