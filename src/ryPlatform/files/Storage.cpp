#include "ryPlatform/files/Storage.h"

#include "ryPlatform/files/Files.h"
#include "ryPlatform/text/Encodings.h"

#include <QDir>
#include <QStandardPaths>
#include <QUrl>

namespace ry::storage {
namespace {

constexpr QLatin1String storageScheme("storage:");
constexpr QLatin1String fileScheme("file:");

QString encode(const QString& path)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(path, "/"));
}

/// What follows the scheme and its slashes. These URLs have no query or fragment, so "?" and "#" belong to the name.
QString decode(QStringView url, QLatin1String scheme)
{
    QStringView name = url.sliced(scheme.size());
    while (name.startsWith(u'/'))
        name = name.sliced(1);
    return QUrl::fromPercentEncoding(escapeStrayPercents(name.toString()).toUtf8());
}

} // namespace

QString directory()
{
    QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Qt passes on a relative XDG_DATA_HOME, which the XDG base directory rules call invalid and have ignored.
    if (QDir::isRelativePath(data))
        data = QDir::homePath() + "/.local/share";
    return QDir::cleanPath(data + "/Qelvo");
}

QString path(const QString& name)
{
    return directory() + u'/' + name;
}

QString urlOf(const QString& nativePath)
{
    const QString root = directory();
    const QString absolute = QDir::cleanPath(QFileInfo(nativePath).absoluteFilePath());
    if (absolute.startsWith(root + u'/'))
        return storageScheme + encode(absolute.sliced(root.size()));
    return fileScheme + "//" + encode(absolute);
}

Result<QString> resolve(const QString& location)
{
    if (location.startsWith(storageScheme))
        return files::resolveInside(directory(), decode(location, storageScheme));
    if (location.startsWith(fileScheme))
        return QString(u'/' + decode(location, fileScheme));
    if (location.startsWith(u'/'))
        return location;
    return Failure{QStringLiteral("\"%1\" is neither a storage or file URL nor an absolute path").arg(location)};
}

Result<std::optional<QByteArray>> readIfPresent(const QString& location)
{
    const Result<QString> path = resolve(location);
    if (!path)
        return path.failure();
    // A link that leads nowhere counts as nothing, as the file that it names is missing.
    if (!QFileInfo::exists(*path))
        return {};
    const Result<QByteArray> content = files::read(*path);
    if (!content)
        return content.failure();
    return std::optional(*content);
}

} // namespace ry::storage
