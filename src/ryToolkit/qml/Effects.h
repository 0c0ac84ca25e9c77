#pragma once

#include "ryToolkit/display/Filter.h"

class QQuickItem;

/// Shader effects on an item in a window. Where the window has no shaders they leave the item as it is.
namespace ry::effects {

void setFilter(QQuickItem& item, const Filter& filter, qreal pixelScale);
/// A radius of 0 takes the effect off.
void setRoundedCorners(QQuickItem& item, qreal radius, qreal pixelScale);

} // namespace ry::effects
