#pragma once

#include "ryCommonLibrary/interfaces/IDynamicSkinComponent.h"
#include "ryPlatform/xml/XML.h"

namespace ry {

class IDataController;
class IUIController;

/// A dialog. Dispatches `Event::CLOSE` when the user accepts and `Event::CANCEL` when the user dismisses it.
class IRyPopUp : public virtual IDynamicSkinComponent {
public:
    /// Describes the dialog's content. It is applied as soon as the skin's parts exist.
    virtual XML structureXML() const = 0;
    virtual void setStructureXML(const XML& structure) = 0;

    /// For a dialog that binds form components or opens further dialogs. Call it before `setStructureXML`.
    virtual void initControllers(IDataController* dataController, IUIController* uiController) = 0;

    /// The edited value, which the opener reads on `Event::CLOSE`.
    virtual QString getValueAsText() const = 0;

    /// Releases what one showing has set up. It runs each time the dialog is hidden, and the instance is used again.
    virtual void destroy() = 0;

    /// Whether the module views are taken off the screen while the dialog is shown.
    virtual bool fpsBoost() const = 0;
};

} // namespace ry
