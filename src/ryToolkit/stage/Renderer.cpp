/*
 * Brings a tree of Qt Quick items into line with the display tree. From the stage and each
 * floating element, `update` goes down: it places and draws an element where needed, then attaches
 * the items of the children in view and updates those. A branch is skipped when it has no pending
 * work and its pixel scale, tint and visible area are as before. What was last applied is kept in
 * each element's `Surface`, and positions are rounded to whole pixels.
 */
#include "ryToolkit/stage/Renderer.h"

#include "ryToolkit/layout/Geometry.h"
#include "ryToolkit/qml/Effects.h"

namespace ry {
namespace {

QPointF snap(QPointF point, qreal pixelScale)
{
    // Halves are rounded up on both sides of zero, so a row of elements does not shift as it
    // crosses it. At a pixel scale of 2, 1.3 becomes 2.6, then 3 pixels, and so 1.5.
    return QPointF(std::floor(point.x() * pixelScale + 0.5), std::floor(point.y() * pixelScale + 0.5)) / pixelScale;
}

std::unique_ptr<QQuickItem> makeItem(QQuickItem* parent = nullptr)
{
    auto item = std::make_unique<QQuickItem>();
    // Qt scales and rotates about the centre by default, but `place` computes the position of the
    // top left corner.
    item->setTransformOrigin(QQuickItem::TopLeft);
    item->setParentItem(parent);
    return item;
}

} // namespace

Surface::Surface()
    : _item(makeItem())
    , _layers(std::make_unique<Layers>())
{
}

Surface::~Surface() = default;

QPointF Surface::snapped(QPointF point) const
{
    return snap(point, _pixelScale);
}

bool Surface::isAttached() const
{
    return _item->parentItem() != nullptr;
}

Renderer::Renderer(QQuickItem& root)
    : _root(root)
{
}

void Renderer::render(DisplayObject& stage, const DisplayObject::Elements& floating, qreal pixelScale)
{
    // The stage comes first and the floating elements after it, so that `attach` gives them higher
    // levels.
    DisplayObject::Elements layers{&stage};
    layers.insert(layers.end(), floating.begin(), floating.end());
    attach(layers, _root, _attached);

    // The stage limits what is in view to its own area. Floating elements get no limit.
    update(stage, {pixelScale, std::nullopt, QRectF(QPointF(), stage.size())});
    for (DisplayObject* element : floating) {
        // Any of its ancestors may have moved.
        element->_pending |= DisplayObject::Place;
        update(*element, {pixelScale, std::nullopt, std::nullopt});
    }
}

void Renderer::attach(const DisplayObject::Elements& elements, QQuickItem& parent,
                      std::vector<QPointer<QQuickItem>>& attached)
{
    std::vector<QPointer<QQuickItem>> items;
    items.reserve(elements.size());
    for (DisplayObject* element : elements) {
        if (!element->_surface)
            element->_surface = std::make_unique<Surface>();
        QQuickItem* item = items.emplace_back(&element->_surface->item());
        if (item->parentItem() != &parent) {
            item->setParentItem(&parent);
            element->_pending |= DisplayObject::Place;
        }
        // The parent's own drawing keeps the level 0.
        item->setZ(static_cast<qreal>(items.size()));
    }
    // The same items in the same order leave nothing to detach.
    if (items == attached)
        return;
    // `attached` already holds the new list when the loop runs. Items missing from it are taken
    // off, except those deleted or moved to another parent in the meantime.
    for (const auto& item : std::exchange(attached, std::move(items))) {
        if (item && item->parentItem() == &parent && std::ranges::find(attached, item) == attached.end())
            item->setParentItem(nullptr);
    }
}

void Renderer::update(DisplayObject& element, const Context& outer)
{
    Surface& surface = *element._surface;
    // A floating item hangs directly on the root, so its scale must include that of its ancestors.
    // Doubling both sides gives a determinant of 4, whose root is 2.
    const qreal scale = element._floating ? std::sqrt(element.stageTransform().determinant()) : element.scale();
    const qreal pixelScale = outer.pixelScale * scale;
    const auto tint = outer.tint ? outer.tint : element.tint();
    std::optional<QRectF> areaInView;
    // An element wholly in view gets no area, which stands for no limit. Scrolling it about within
    // the view then changes nothing here and lets the branch be skipped.
    if (outer.areaInView && !geometry::encloses(*outer.areaInView, element.extent()))
        areaInView = element.transform().inverted().mapRect(*outer.areaInView);

    const bool looksDifferent = pixelScale != surface._pixelScale || tint != surface._tint;
    const bool hasWork = element.pendingWithin() & DisplayObject::renderingWork;
    if (!looksDifferent && !hasWork && areaInView == surface._layers->areaInView)
        return;

    const bool mustDraw = looksDifferent || (element._pending & DisplayObject::Draw);
    const bool mustPlace = mustDraw || (element._pending & DisplayObject::Place);
    // The flags are cleared before the work is done, so what drawing itself requests stays
    // pending. The surface takes its new scale first, because `snapped` depends on it.
    element._pending &= ~DisplayObject::renderingWork;
    element._pendingBelow &= ~DisplayObject::renderingWork;
    surface._pixelScale = pixelScale;
    surface._tint = tint;
    surface._layers->areaInView = areaInView;

    // `place` stands first so that a full redraw cannot skip it. A mere move leads to drawing only
    // if it changes the size.
    if ((mustPlace && place(element, scale, outer.pixelScale)) || mustDraw)
        element.draw(surface);
    updateChildren(element);
}

/// Returns whether the size on screen has changed, as a mere move by part of a pixel can make it.
bool Renderer::place(DisplayObject& element, qreal scale, qreal outerPixelScale)
{
    Surface& surface = *element._surface;
    const QPointF exact = element._floating ? element.mapToStage(QPointF()) : element.position();
    const QPointF origin = snap(exact, outerPixelScale);
    // Both corners are rounded, not the size, so neighbours that share an edge show no gap. At a
    // scale of 1, a width of 10.4 covers 10 pixels from 0, but 11 from 0.3.
    const QPointF corner = snap(exact + QPointF(element.width(), element.height()) * scale, outerPixelScale);
    const QSizeF size = QRectF(origin, corner).size() / scale;

    QQuickItem& item = surface.item();
    item.setPosition(origin);
    item.setSize(size);
    item.setScale(scale);
    item.setRotation(element._rotation);
    item.setOpacity(element._alpha);
    applyFilter(element);
    return std::exchange(surface._size, size) != size;
}

void Renderer::applyFilter(DisplayObject& element)
{
    const Surface& surface = *element._surface;
    const Filter filter = element.filter();
    const bool hasFilter = !std::holds_alternative<std::monostate>(filter);
    // The call is also made once after a filter has gone, to take it off, and not at all for
    // elements that never had one.
    if (std::exchange(surface._layers->hasFilter, hasFilter) || hasFilter)
        effects::setFilter(surface.item(), filter, surface.pixelScale());
}

QQuickItem& Renderer::childHolder(DisplayObject& element)
{
    const Surface& surface = *element._surface;
    Surface::Layers& layers = *surface._layers;
    const auto clip = element.childClip();
    // Children hang directly on the element's item until a clip is first needed. The two layers
    // made then are kept, and without a clip they merely stop clipping.
    if (!clip && !layers.clip)
        return surface.item();
    if (!layers.clip) {
        layers.clip = makeItem(&surface.item());
        layers.clip->setZ(1);
        layers.content = makeItem(layers.clip.get());
        // Children attached earlier move into the new layer, which spares `attach` from treating
        // them as new.
        for (const auto& child : layers.children) {
            if (child && child->parentItem() == &surface.item())
                child->setParentItem(layers.content.get());
        }
    }

    const QRectF area =
        clip ? QRectF(surface.snapped(clip->topLeft()), surface.snapped(clip->bottomRight())) : QRectF();
    layers.clip->setClip(clip.has_value());
    layers.clip->setPosition(area.topLeft());
    layers.clip->setSize(area.size());
    // The content moves back by the clip's corner, so children keep the element's coordinates, and
    // then by the scroll offset. A clip at (10, 20) and an offset of (0, 50) put it at (-10, -70).
    layers.content->setPosition(-area.topLeft() - surface.snapped(element.viewportOffset().value_or(QPointF())));

    const qreal radius = element.mask().value_or(Mask()).cornerRadius;
    if (std::exchange(layers.hasMask, radius > 0) || radius > 0)
        effects::setRoundedCorners(*layers.clip, radius, surface.pixelScale());
    return *layers.content;
}

void Renderer::updateChildren(DisplayObject& element)
{
    const Surface& surface = *element._surface;
    // An element that has just lost its last child still goes on, so that the old items are
    // detached.
    if (element._children.empty() && surface._layers->children.empty())
        return;

    std::optional<QRectF> area = surface._layers->areaInView;
    if (const auto clip = element.childClip())
        area = (area ? *area & *clip : *clip).translated(element.viewportOffset().value_or(QPointF()));

    const auto children = element.childrenIn(area);
    attach(children, childHolder(element), surface._layers->children);
    for (DisplayObject* child : children)
        update(*child, {surface.pixelScale(), surface.tint(), area});
}

} // namespace ry
