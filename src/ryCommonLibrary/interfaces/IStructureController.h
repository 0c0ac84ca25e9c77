#pragma once

#include "ryPlatform/events/EventDispatcher.h"
#include "ryPlatform/xml/XML.h"

namespace ry {

/// The list of modules.
class IStructureController : public virtual EventDispatcher {
public:
    /// Registers the module that the structure node describes. A placeholder stands in until its package has loaded.
    virtual void addModule(const XML& structure) = 0;
    /// Destroys the module and deletes its data node.
    virtual void removeModule(const QString& name) = 0;
    /// The `label` attribute of the module's structure node; "" when no module has that name.
    virtual QString getMoudleLabel(const QString& name) const = 0;
};

} // namespace ry
