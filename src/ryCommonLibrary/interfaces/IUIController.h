#pragma once

#include "ryPlatform/classes/Class.h"
#include "ryPlatform/events/EventDispatcher.h"
#include "ryPlatform/xml/XML.h"

namespace ry {

class IDynamicSkinManager;
class IRyModuleViewContainer;
class IRyPopUp;
class RyPopUp;
class ServerRequest;

/// Screen regions, views, dialogs, errors, theme and language. Dispatches `PopUpEvent::OPEN` and `PopUpEvent::CLOSE`,
/// and `DamagedFileEvent::DAMAGED` for a stored file that a module or a language could not be loaded from.
/// The regions and dialogs that it hands out stay the window's.
class IUIController : public virtual EventDispatcher {
public:
    /// As a region index: the region that the module's structure node names.
    static constexpr int ownRegion = -1;

    /// Region 0 is the main one, 1 the menu bar and 2 the info bar.
    virtual IRyModuleViewContainer* getViewContainer(int index) const = 0;

    /// The element `currentView`, whose children `container0` and so on name the view shown in each region.
    virtual XML currentViewXML() const = 0;
    /// The element `lastView`, which has the same shape and names the views shown before.
    virtual XML lastViewXML() const = 0;
    /// The element `currentLanguage`, which holds the locale.
    virtual XML currentLanguageXML() const = 0;
    /// The element `currentLanguageShort`, which holds the locale's first two characters.
    virtual XML currentLanguageShortXML() const = 0;

    virtual IDynamicSkinManager* dynamicSkinManager() const = 0;
    /// These three are passed on to the theme.
    virtual void setDpiScale(double scale) = 0;
    virtual void setTouchControl(bool touchControl) = 0;
    virtual void setSkin(const QString& name) = 0;
    /// The user's choice: records the locale in the two language elements and loads its language pack. The next start
    /// speaks it from its first screen on.
    virtual void setLanguage(const QString& locale) = 0;
    /// A language for when the user has chosen none, such as the structure's. It gives way to the user's last choice,
    /// and a locale without a pack at hand to the system's language, where the application carries a pack for that,
    /// else to English. Otherwise as `setLanguage`.
    virtual void setDefaultLanguage(const QString& locale) = 0;

    /// Shows the module's view in place of the region's current one, unless it is shown already.
    virtual void showView(const QString& moduleName, int regionIndex = ownRegion) = 0;
    /// Hides the module's view if it is its region's current one.
    virtual void hideView(const QString& moduleName) = 0;
    /// Asks the module to clear itself. A name that no module has is reported in the error dialog.
    virtual void clearView(const QString& moduleName) = 0;

    /// Shows the one instance of the class, made on first use, on top of the other dialogs.
    virtual IRyPopUp* showPopUp(Class<RyPopUp> dialogClass) = 0;
    /// Calls the dialog's `destroy` and hides it.
    virtual IRyPopUp* hidePopUp(Class<RyPopUp> dialogClass) = 0;
    /// Whether any dialog is visible.
    virtual bool activePopUps() const = 0;
    virtual void closeAllPopUps() = 0;

    /// Adds a message (a translation key or a server's text) to the one error dialog, together with the request to
    /// retry. The dialog dispatches `Event::CANCEL` when the user dismisses it.
    virtual IRyPopUp* showError(const QString& message, ServerRequest* failedRequest = nullptr) = 0;

    /// Gives every region and the pop-up layer the current theme.
    virtual void refreshUI() = 0;
};

} // namespace ry
