#pragma once

#include "ryToolkit/display/UIComponent.h"
#include "ryToolkit/skins/SkinPart.h"
#include "ryToolkit/skins/State.h"

namespace ry {

/// A component whose look is a `Skin` of the class in its style `skinClass`, and whose size is that skin's.
///
/// The first skin is attached in `createChildren`, a later one in `commitProperties`. A skin that lacks a required part
/// is refused with a trace, and the component wears the class in `defaultSkin` in its place.
class Skinnable : public UIComponent {
public:
    Skin* skin() const;
    /// Whether the next commit attaches another skin.
    bool isSkinChangePending() const;

    State currentState() const { return _state; }
    /// Stores the state and calls `updateSkinState`.
    virtual void setCurrentState(State state);

    /// Whether a `FocusSkin` marks the component: one of the class in the style `focusSkin`, or else a `FocusRing`.
    /// The stage switches this on when the Tab key brings the focus here, and off when the focus goes.
    bool showsFocus() const { return _focusSkin != nullptr; }
    void setShowsFocus(bool shows);

    void setEnabled(bool enabled) override;

protected:
    /// The state to put the skin in; the current state unless overridden. None leaves the skin in its own.
    virtual State skinState() const { return _state; }
    /// Hands `skinState` to the skin at once, if there is one. A new skin and `setEnabled` do so too.
    void updateSkinState();

    /// Each part is bound when this runs, and has its own skin. They come in the order of their declaration.
    virtual void partAdded(const Part& part);
    /// The part is still bound. Listeners on it need no removing: the old skin is deleted.
    virtual void partRemoved(const Part& part);
    /// A new skin has all its parts and its state.
    virtual void skinAttached() {}
    /// Drops the skin. There is none until the skin class changes.
    void detachSkin();

    void createChildren() override;
    void commitProperties() override;
    void measure() override;
    void layOut(QSizeF size) override;
    void styleSet(const StyleId& style) override;
    void childLayoutChanged() override;

private:
    friend class Part;
    friend class Skin;
    class Offer;

    void updateSkin();
    std::unique_ptr<Skin> createSkin(Class<Skin> skinClass) const;
    void attachSkin(std::unique_ptr<Skin> skin);
    void bindParts();
    std::vector<Part*> parts() const;

    Weak<DisplayObject> _skin;
    Weak<DisplayObject> _focusSkin;
    Class<Skin> _requestedSkin;
    Part* _lastPart = nullptr;
    State _state;
};

} // namespace ry
