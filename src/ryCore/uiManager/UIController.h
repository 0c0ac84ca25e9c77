/*
 * Joins the screen regions, the dialog layer, the theme and the language behind one interface.
 * Calls about skin, scale and touch control go straight to the skin manager, whose `change` comes
 * back through `refreshUI`. The skin manager and the language loader are owned; the regions and
 * the dialog layer are only borrowed.
 */
#pragma once

#include "ryCommonLibrary/interfaces/IUIController.h"
#include "ryCommonLibrary/tools/PopUpOpener.h"
#include "ryCore/uiManager/DynamicSkinManager.h"

namespace ry {

// A forward declaration is enough for the `unique_ptr` member because the constructor and
// destructor are defined in the source file, where the class is complete.
class LanguageLoader;
class RyModuleView;
class RyModuleViewContainer;
class RyPopUpContainer;
class StructureController;

/// The one way to the screen. A view name or a region index that stands for nothing changes nothing and is traced.
class UIController final : public IUIController {
public:
    using Regions = std::vector<RyModuleViewContainer*>;

    /// Themes the regions and the layer, all of which must outlive it.
    UIController(Regions regions, RyPopUpContainer& popUpContainer);
    ~UIController() override;

    /// From now on views are found among this controller's modules.
    void init(StructureController* structureController);

    /// Null for an index that names no region.
    IRyModuleViewContainer* getViewContainer(int index) const override;

    XML currentViewXML() const override { return _currentView; }
    XML lastViewXML() const override { return _lastView; }
    XML currentLanguageXML() const override { return _currentLanguage; }
    XML currentLanguageShortXML() const override { return _currentLanguageShort; }

    IDynamicSkinManager* dynamicSkinManager() const override { return _skinManager.get(); }
    void setDpiScale(double scale) override { _skinManager->setDpiScale(scale); }
    void setTouchControl(bool touchControl) override { _skinManager->setTouchControl(touchControl); }
    void setSkin(const QString& name) override { _skinManager->setSkin(name); }
    void addLibrary(std::unique_ptr<Library> library);
    // Null when no library has that path. The skin manager keeps ownership of the result.
    Library* getLibrary(const QString& path) const { return _skinManager->getLibrary(path); }

    void setLanguage(const QString& locale) override;
    // The locale given counts only if the user's remembered choice has no pack at hand;
    // `languageChoice::toSpeak` sets the order.
    void setDefaultLanguage(const QString& locale) override;

    void showView(const QString& moduleName, int regionIndex = ownRegion) override;
    void hideView(const QString& moduleName) override;
    void clearView(const QString& moduleName) override;

    IRyPopUp* showPopUp(Class<RyPopUp> dialogClass) override;
    IRyPopUp* hidePopUp(Class<RyPopUp> dialogClass) override;
    bool activePopUps() const override;
    void closeAllPopUps() override;
    IRyPopUp* showError(const QString& message, ServerRequest* failedRequest = nullptr) override;

    void refreshUI() override;

private:
    void switchLanguage(const QString& locale);
    RyModuleViewContainer* region(int index) const;
    RyModuleView* findView(const QString& moduleName) const;
    void tellCurrentViewToHide(const RyModuleViewContainer& target);
    void moveView(RyModuleView& view, RyModuleViewContainer& target);
    void restoreModules();
    void finishHiding();
    void updateBlur();

    // Never replaced, so the pointer from `dynamicSkinManager` holds as long as this controller.
    // Being declared first, it is also the last member to be destroyed.
    const std::unique_ptr<DynamicSkinManager> _skinManager = std::make_unique<DynamicSkinManager>();
    // Fixed at construction, so an index names the same region throughout.
    const Regions _regions;
    RyPopUpContainer& _popUpContainer;
    Weak<StructureController> _structureController;
    // The latest switch, null until a language is first set. It stays after its switch has ended,
    // until the next one replaces it.
    std::unique_ptr<LanguageLoader> _languageLoader;
    /// The views whose `hideView` is running.
    std::vector<const RyModuleView*> _leavingViews;
    PopUpOpener _errorOpener;

    // `const` fixes which node each of these members stands for, not its content: the constructor
    // appends to the first two, and `switchLanguage` sets the text of the others.
    const XML _currentView{QStringLiteral("currentView")};
    const XML _lastView{QStringLiteral("lastView")};
    const XML _currentLanguage{QStringLiteral("currentLanguage")};
    const XML _currentLanguageShort{QStringLiteral("currentLanguageShort")};
};

} // namespace ry
