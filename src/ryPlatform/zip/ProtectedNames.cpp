#include "ryPlatform/zip/ProtectedNames.h"

#include <QDir>
#include <QFileInfo>

namespace ry {
namespace {

/// Where the path leads once the links on its way are followed, as far as it exists.
QString placeOf(const QString& path)
{
    QString existing = QDir::cleanPath(path);
    QString rest;
    while (!QFileInfo::exists(existing) && existing != QFileInfo(existing).path()) {
        rest.prepend(u'/' + QFileInfo(existing).fileName());
        existing = QFileInfo(existing).path();
    }
    return QFileInfo(existing).canonicalFilePath() + rest;
}

bool matches(const QString& name, const QString& relativePath)
{
    constexpr Qt::CaseSensitivity anyCase = Qt::CaseInsensitive;
    if (name.endsWith(u'/'))
        return relativePath.startsWith(name, anyCase) || relativePath.compare(name.chopped(1), anyCase) == 0;
    if (name.startsWith(u'*'))
        return relativePath.endsWith(name.sliced(1), anyCase);
    return relativePath.compare(name, anyCase) == 0;
}

} // namespace

ProtectedNames::ProtectedNames(QStringList names)
    : _names(std::move(names))
{
}

bool ProtectedNames::covers(const QString& folder, const QString& path) const
{
    if (_names.isEmpty())
        return false;
    const QString relativePath = QDir(placeOf(folder)).relativeFilePath(placeOf(path));
    return std::ranges::any_of(_names, [&](const QString& name) { return matches(name, relativePath); });
}

} // namespace ry
