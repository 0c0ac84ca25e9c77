#include "ryClasses/StructureVocabulary.h"

#include "ryClasses/RyDynamicComponent.h"
#include "ryPlatform/Trace.h"

#include <QSet>

#include <array>
#include <vector>

namespace ry {
namespace {

struct Entry {
    std::function<bool(const RyDynamicComponent*)> isOfClass;
    QStringList names;
};

/// What every field reads, through its base. Constant, since the fields add theirs in static initialisers.
constexpr std::array commonNames{"editable", "required", "value", "label", "visibleExp", "validExp"};

QStringList common()
{
    QStringList names;
    for (const char* name : commonNames)
        names << QString::fromLatin1(name);
    return names;
}

struct Registry {
    Registry()
    {
        for (const QString& name : common())
            known.insert(name);
    }

    std::vector<Entry> entries;
    QSet<QString> known;
    QSet<QString> traced;
};

Registry& registry()
{
    static Registry instance;
    return instance;
}

/// The names that this field reads, the common ones first.
QStringList namesReadBy(const RyDynamicComponent& field)
{
    QStringList names = common();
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
