#pragma once

#include "ryCommonLibrary/interfaces/IRyModuleViewContainer.h"
#include "ryComponents/theming/RefreshWalk.h"
#include "ryPlatform/xml/XML.h"
#include "ryToolkit/layout/Group.h"

namespace ry {

class RyModuleView;

/// A screen region. It holds the views of the modules placed in it, shows one of them, and themes all that is in it.
class RyModuleViewContainer : public Group, public IRyModuleViewContainer {
public:
    /// Adds the view hidden, and themes it.
    void addView(RyModuleView* view);
    void removeView(RyModuleView* view);

    /// The view on screen, or null. Setting it writes the two records below and runs no hook of any module.
    RyModuleView* currentView() const;
    void setCurrentView(RyModuleView* view);

    /// The elements that hold the name of the current view and of the one before it.
    XML currentViewXML() const { return _currentViewXML; }
    void setCurrentViewXML(const XML& record) { _currentViewXML = record; }
    XML lastViewXML() const { return _lastViewXML; }
    void setLastViewXML(const XML& record) { _lastViewXML = record; }

    /// Themes all elements, and those added later, from the manager if there is one. Then dispatches
    /// `IDynamicSkinComponent::SKIN_CLASS_UPDATED`.
    void refreshSkin(IDynamicSkinManager* manager);
    RefreshSkinFunction refreshSkinFunction() { return _walk.function(); }

    /// Blurs the region, as it is behind a dialog.
    void setPopUpEffect(bool active);

    /// Takes the views off the display and puts them back. They keep their state, and the region its current view.
    void removeModulesFromDisplaylist();
    void addModulesToDisplaylist();

protected:
    void applyTheme(DisplayObject& element) { _walk.refresh(element); }

private:
    RefreshWalk _walk;
    Weak<RyModuleView> _currentView;
    QString _currentViewName;
    XML _currentViewXML;
    XML _lastViewXML;
    std::vector<Weak<DisplayObject>> _keptElements;
};

} // namespace ry
