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

/// Both are folded.
bool matches(const QString& name, const QString& relativePath)
{
    if (name.endsWith(u'/'))
        return relativePath.startsWith(name) || relativePath == name.chopped(1);
    if (name.startsWith(u'*'))
        return relativePath.endsWith(name.sliced(1));
    return relativePath == name;
}

} // namespace

ProtectedNames::ProtectedNames(QStringList names)
    : _names(std::move(names))
{
    for (const QString& name : _names)
        _foldedNames << folded(name);
}

QString ProtectedNames::folded(const QString& name)
{
    // Upper case maps "ß" to "SS" where simple folding keeps it; compatibility forms split ligatures and long s.
    constexpr auto compatible = QString::NormalizationForm_KC;
    return name.normalized(compatible).toUpper().toLower().normalized(compatible).toCaseFolded();
}

bool ProtectedNames::covers(const QString& folder, const QString& path) const
{
    if (_names.isEmpty())
        return false;
    const QString relativePath = folded(QDir(placeOf(folder)).relativeFilePath(placeOf(path)));
    return std::ranges::any_of(_foldedNames, [&](const QString& name) { return matches(name, relativePath); });
}

} // namespace ry
