#pragma once

#include <QPointF>

namespace ry {

class DisplayObject;

/// Finds the element that the pointer is aimed at.
class HitTest {
public:
    /// The topmost target within the root, itself included; null when the pointer passes through.
    static DisplayObject* targetIn(DisplayObject& root, QPointF stagePoint);

private:
    /// A hit without a target is left to the parent.
    struct Hit {
        bool isHit = false;
        DisplayObject* target = nullptr;
    };

    static Hit test(DisplayObject& element, QPointF point);
    static Hit testChildren(DisplayObject& element, QPointF point, bool mayBeTargets);
};

} // namespace ry
