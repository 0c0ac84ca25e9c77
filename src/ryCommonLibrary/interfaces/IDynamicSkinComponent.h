#pragma once

#include "ryPlatform/events/EventDispatcher.h"

#include <functional>

namespace ry {

class DisplayObject;
class IDynamicSkinManager;

/// Gives an element, and everything below it, the current theme.
using RefreshSkinFunction = std::function<void(DisplayObject&)>;

/// A component that takes its colours, fonts and skin class from the current theme.
class IDynamicSkinComponent : public virtual EventDispatcher {
public:
    /// A refresh has attached a skin or kept the one there was; the skin's children can be themed now.
    static constexpr EventType<Event> SKIN_CLASS_UPDATED{"skinClassUpdated"};

    /// Turns the theme-key styles into values and attaches the skin class that the theme names, or else the default.
    virtual void refreshSkin(IDynamicSkinManager& manager) = 0;

    /// The refresh walk of the region that last refreshed this component; empty before the first. The component calls
    /// it with each child that it creates later.
    virtual RefreshSkinFunction refreshSkinFunction() const = 0;
    virtual void setRefreshSkinFunction(RefreshSkinFunction function) = 0;
};

} // namespace ry
