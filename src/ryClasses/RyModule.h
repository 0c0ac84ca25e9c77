#pragma once

#include "ryClasses/RyModuleController.h"
#include "ryClasses/RyModuleView.h"
#include "ryPlatform/classes/ClassRegistry.h"

namespace ry {

/// A module: a view and its controller, both of which end with it.
class RyModule {
public:
    /// Registers the two classes of the module that a structure node names in `moduleID`. A package does so in
    /// `qelvoRegisterClasses`; an application for iOS, which loads no packages, at start.
    template<typename View, typename Controller>
    static void registerClasses(ClassRegistry& registry, const QString& moduleID)
    {
        registry.add<RyModuleView, View>(viewClassName(moduleID));
        registry.add<RyModuleController, Controller>(controllerClassName(moduleID));
    }
    /// For "Damage": "ryModules.Damage::DamageView" and "ryModules.Damage::DamageController".
    static QString viewClassName(const QString& moduleID);
    static QString controllerClassName(const QString& moduleID);

    template<typename View, typename Controller>
    static std::unique_ptr<RyModule> create()
    {
        return std::make_unique<RyModule>(Class<RyModuleView>::of<View>(), Class<RyModuleController>::of<Controller>());
    }

    /// Without both classes the module stays empty, and its operations do nothing.
    explicit RyModule(Class<RyModuleView> viewClass = {}, Class<RyModuleController> controllerClass = {});
    RyModule(const RyModule&) = delete;
    RyModule& operator=(const RyModule&) = delete;
    /// Destroys the module if that has not been done, and leaves its data.
    virtual ~RyModule();

    /// Places the view in the region that `viewParentIndex` names, or else in the main one, and initialises the
    /// controller.
    RyModule* init(IDataController* dataController, IStructureController* structureController,
                   IUIController* uiController, const XML& structure);

    QString name() const;
    QString label() const;
    /// Both are null in a module that is empty or destroyed.
    RyModuleController* moduleController() const;
    RyModuleView* moduleView() const;

    void clear();
    /// Ends the module but deletes nothing, so it may be called from the module's own code.
    void destroy(bool deleteData = true);

protected:
    std::unique_ptr<RyModuleController> controller;
    /// Its region adopts it, and takes it along should the window go first.
    Weak<RyModuleView> view;
};

} // namespace ry
