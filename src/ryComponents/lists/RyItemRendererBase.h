#pragma once

#include "ryComponents/theming/Themed.h"
#include "ryToolkit/lists/ItemRenderer.h"

namespace ry {

/// The base of the rows and cells of lists. At each layout it takes the first of the states `disabled`, `down`,
/// `hovered`, `selected` and `normal` that applies and, with `alternateBackgroundColors`, its `backgroundColor` by its
/// item index.
///
/// One that is made after the theme was applied has itself themed through its parent, once, when it gets an item. Any
/// other item puts it in `normal` until the next layout.
class RyItemRendererBase : public Themed<ItemRenderer> {
public:
    RyItemRendererBase();

    /// Whether the renderer has asked its parent to theme it.
    bool skinUpdated() const { return _skinUpdated; }
    void setSkinUpdated(bool updated) { _skinUpdated = updated; }

    /// When on, the owner sets the state; only `disabeld` still overrules it.
    bool manualStates() const { return _manualStates; }
    void setManualStates(bool manual) { _manualStates = manual; }

    /// Shows the state `disabled` at once. Unlike with `enabled`, the renderer still takes the pointer.
    bool disabeld() const { return _disabled; }
    void setDisabeld(bool disabled);

    /// The skin is told even when the state stays the same, as it does at most layouts.
    void setCurrentState(State state) override;
    /// Stops following the pointer.
    void destroy() override;

protected:
    void dataChanged() override;
    void layOut(QSizeF size) override;

private:
    void followPointer(const Event& event);
    void evaluateState();
    void alternateBackground();

    bool _skinUpdated = false;
    bool _manualStates = false;
    bool _disabled = false;
    bool _hovered = false;
    bool _held = false;
};

} // namespace ry
