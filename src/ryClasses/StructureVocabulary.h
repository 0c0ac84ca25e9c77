#pragma once

#include "ryPlatform/xml/XML.h"

#include <QStringList>

#include <functional>
#include <initializer_list>

namespace ry {

class RyDynamicComponent;

/// The attributes and elements of a structure node that the form fields read. A name that no field reads is most
/// often a misspelling, which would otherwise go unnoticed: `editabel="true"` only leaves a field read-only.
///
/// Each field class adds its names in a static initialiser, so that all are known before the first structure is read:
///
///     [[maybe_unused]] const bool known = StructureVocabulary::add<RyDCNumber>({"allowDecimal", "allowMinus"});
class StructureVocabulary {
public:
    /// Adds the names that the class reads beyond those of its bases. Returns true.
    template<typename Field>
    static bool add(std::initializer_list<const char*> names)
    {
        return add([](const RyDynamicComponent* field) { return dynamic_cast<const Field*>(field) != nullptr; }, names);
    }

    /// Traces each attribute and direct child of the structure node that no field reads, with the names that this field
    /// reads; once for each node and name.
    static void traceUnknownNames(const RyDynamicComponent& field, const XML& structure);

private:
    static bool add(std::function<bool(const RyDynamicComponent*)> isOfClass, std::initializer_list<const char*> names);
};

} // namespace ry
