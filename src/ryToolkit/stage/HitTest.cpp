/*
 * Searches the display tree from the front to the back, mapping the point into the coordinates of
 * each child on the way down.
 */
#include "ryToolkit/stage/HitTest.h"

#include "ryToolkit/display/UIComponent.h"
#include "ryToolkit/layout/Geometry.h"

#include <QTransform>

namespace ry {

DisplayObject* HitTest::targetIn(DisplayObject& root, QPointF stagePoint)
{
    return test(root, root.mapFromStage(stagePoint)).target;
}

HitTest::Hit HitTest::test(DisplayObject& element, QPointF point)
{
    const UIComponent* component = element.asComponent();
    const bool isEnabled = !component || component->enabled();
    // Children of a disabled component are still tested: they cannot be targets, but their hits
    // count as its own.
    const Hit within = testChildren(element, point, isEnabled && element._mouseChildren);
    if (within.target)
        return within;
    if (element._pointerRole == DisplayObject::PointerRole::Ignored || !(within.isHit || element.containsPoint(point)))
        return {};
    // A disabled element reports a hit without a target, which stops the search behind it and
    // offers the event to its parent.
    return {true, isEnabled && element.mouseEnabled() ? &element : nullptr};
}

HitTest::Hit HitTest::testChildren(DisplayObject& element, QPointF point, bool mayBeTargets)
{
    // The clip is tested before the viewport offset is added, as it does not scroll with the
    // children.
    if (const auto clip = element.childClip(); clip && !geometry::holds(*clip, point))
        return {};
    point += element.viewportOffset().value_or(QPointF());

    const auto candidates = element.childrenIn(QRectF(point, QSizeF(0, 0)));
    for (auto child = candidates.rbegin(); child != candidates.rend(); ++child) {
        const Hit hit = test(**child, (*child)->transform().inverted().map(point));
        if (hit.target && mayBeTargets)
            return hit;
        // An ignored element does not stop here, so siblings further back get their turn.
        if (hit.isHit && element._pointerRole != DisplayObject::PointerRole::Ignored)
            return {true, nullptr};
    }
    return {};
}

} // namespace ry
