#include "ryClasses/StructureVocabulary.h"

#include "ryClasses/RyDynamicComponent.h"
#include "ryPlatform/Trace.h"

#include <QSet>

#include <vector>

namespace ry {
namespace {

struct Entry {
    std::function<bool(const RyDynamicComponent*)> isOfClass;
    QStringList names;
};

struct Registry {
    std::vector<Entry> entries;
    QSet<QString> known;
    QSet<QString> traced;
};

Registry& registry()
{
    static Registry instance;
    return instance;
}

// Every field reads these, through its base.
[[maybe_unused]] const bool common =
    StructureVocabulary::add<RyDynamicComponent>({"editable", "required", "value", "label", "visibleExp", "validExp"});

/// The names that this field reads, those of its bases first.
QStringList namesReadBy(const RyDynamicComponent& field)
{
    QStringList names;
    for (const Entry& entry : registry().entries) {
        if (entry.isOfClass(&field))
            names += entry.names;
    }
    names.removeDuplicates();
    return names;
}

} // namespace

bool StructureVocabulary::add(std::function<bool(const RyDynamicComponent*)> isOfClass,
                              std::initializer_list<const char*> names)
{
    Entry& entry = registry().entries.emplace_back(Entry{std::move(isOfClass), {}});
    for (const char* name : names) {
        entry.names << QString::fromLatin1(name);
        registry().known.insert(entry.names.back());
    }
    return true;
}

void StructureVocabulary::traceUnknownNames(const RyDynamicComponent& field, const XML& structure)
{
    Registry& known = registry();
    const auto check = [&](QLatin1StringView kind, const QString& name) {
        if (known.known.contains(name))
            return;
        const QString item = kind + u' ' + name;
        if (const QString key = structure.name() + u' ' + item; !known.traced.contains(key)) {
            known.traced.insert(key);
            trace(QStringLiteral("The structure node %1 has the %2, which no field reads; %3 reads %4")
                      .arg(structure.name(), item, field.className(), namesReadBy(field).join(QStringLiteral(", "))));
        }
    };
    for (const XML::Attribute& attribute : structure.attributes())
        check(QLatin1StringView("attribute"), attribute.name);
    for (const XML& child : structure.children())
        check(QLatin1StringView("element"), child.name());
}

} // namespace ry
