/*
 * Refreshes a component, hands it this walk for elements it makes later, then goes on to its
 * children. Skin parts are reached by way of `SKIN_CLASS_UPDATED` instead.
 */
#include "ryComponents/theming/RefreshWalk.h"

#include "ryToolkit/skins/Skin.h"
#include "ryToolkit/skins/Skinnable.h"

namespace ry {

void RefreshWalk::refresh(DisplayObject& element)
{
    if (!_manager || !element.asComponent())
        return;
    if (auto* themed = dynamic_cast<IDynamicSkinComponent*>(&element)) {
        const Weak<DisplayObject> alive(&element);
        // Listening must begin before `refreshSkin`, which dispatches the event at once when the
        // skin stays.
        if (dynamic_cast<Skinnable*>(&element))
            themed->addEventListenerOnce(IDynamicSkinComponent::SKIN_CLASS_UPDATED, this,
                                         &RefreshWalk::refreshSkinParts);
        themed->refreshSkin(*_manager);
        // Listeners may have deleted the element during the refresh.
        if (!alive)
            return;
        themed->setRefreshSkinFunction(function());
    }
    refreshElements(element);
}

void RefreshWalk::refreshElements(const DisplayObject& container)
{
    if (container.elements().empty())
        return;
    // A skin has its turn when its host reports it.
    const auto* host = dynamic_cast<const Skinnable*>(&container);
    const Weak<const DisplayObject> alive(&container);
    // The count is read anew each round, since refreshing an element may change or delete the
    // container.
    for (int index = 0; alive && index < container.numElements(); ++index) {
        DisplayObject* element = container.elementAt(index);
        if (!host || element != host->skin())
            refresh(*element);
    }
}

RefreshSkinFunction RefreshWalk::function()
{
    return [walk = Weak<RefreshWalk>(this)](DisplayObject& element) {
        if (walk)
            walk->refresh(element);
    };
}

void RefreshWalk::refreshSkinParts(const Event& skinClassUpdated)
{
    const auto* host = dynamic_cast<Skinnable*>(skinClassUpdated.target());
    const Weak<Skin> skin(host ? host->skin() : nullptr);
    if (skin)
        refreshElements(*skin);
    // A drop-down inside the skin was reached with its elements. The skin is tested again because
    // that walk may have deleted it.
    if (skin && skin->dropDown() && !skin->contains(skin->dropDown()))
        refreshElements(*skin->dropDown());
}

} // namespace ry
