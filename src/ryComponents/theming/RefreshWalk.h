#pragma once

#include "ryCommonLibrary/interfaces/IDynamicSkinComponent.h"
#include "ryCommonLibrary/interfaces/IDynamicSkinManager.h"

namespace ry {

/// Carries the theme down a display tree: to a component, then to its elements and, once its skin is in place, to the
/// parts of that skin. It keeps no list of what it has visited.
class RefreshWalk : public virtual Trackable {
public:
    /// Without a manager, as at first, the walk does nothing.
    void setSkinManager(IDynamicSkinManager* manager) { _manager = manager; }

    /// Themes one component and all within it. Graphic primitives are passed over.
    void refresh(DisplayObject& element);
    /// Themes what lies within the container, but not the container itself.
    void refreshElements(const DisplayObject& container);

    /// `refresh` as the function that each themed component is given. It does nothing once the walk is deleted.
    RefreshSkinFunction function();

private:
    void refreshSkinParts(const Event& skinClassUpdated);

    Weak<IDynamicSkinManager> _manager;
};

} // namespace ry
