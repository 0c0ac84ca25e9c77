#pragma once

#include "ryClasses/RyModuleViewContainer.h"
#include "ryPlatform/classes/Class.h"

namespace ry {

class IRyPopUp;
class RyPopUp;

/// The pop-up layer. It keeps one dialog of each class and confines pointer and keys to the front one that is shown.
class RyPopUpContainer : public RyModuleViewContainer {
public:
    /// Makes a hidden dialog of each class now, so that its first showing is quick.
    void setPreDefinedPopUps(const std::vector<Class<RyPopUp>>& dialogClasses);

    /// Shows the dialog of exactly that class in front. Those that are shown already keep their order, unless it is one
    /// of them: then it swaps places with the front one. Null for no class.
    IRyPopUp* showPopUp(Class<RyPopUp> dialogClass);
    /// Calls the dialog's `destroy` and hides it. Null, and no change, when the layer has no such dialog.
    IRyPopUp* hidePopUp(Class<RyPopUp> dialogClass);
    void closeAllPopUps();

    bool activePopUps() const { return frontPopUp() != nullptr; }
    /// The shown dialog that lies over all others, or null.
    RyPopUp* frontPopUp() const;

private:
    std::vector<RyPopUp*> dialogs() const;
    RyPopUp* find(Class<RyPopUp> dialogClass) const;
    RyPopUp* obtain(Class<RyPopUp> dialogClass);
    void hide(RyPopUp& dialog);
    void confineInput();
};

} // namespace ry
