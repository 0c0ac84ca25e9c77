#pragma once

#include "ryDynamicSkins/Default/skinClasses/scrolling/ScrollBarPartSkin.h"

namespace ry {

/// The track of a horizontal scroll bar. It is a class of its own so that a theme can replace it by name.
class RyHScrollBarTrackSkin : public ScrollBarPartSkin {};

} // namespace ry
