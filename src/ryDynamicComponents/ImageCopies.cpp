/*
 * Builds file names by appending a suffix to the storage path, and has `storage::resolve` turn
 * each into a native path or a failure. An annotated copy gets `_edit`, a time in milliseconds and
 * `.jpg`, and the other methods recognise their files by that pattern. No file is created here.
 */
#include "ryDynamicComponents/ImageCopies.h"

#include "ryPlatform/Trace.h"
#include "ryPlatform/clock/Clock.h"
#include "ryPlatform/files/Files.h"
#include "ryPlatform/files/Storage.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace ry {
namespace {

constexpr QLatin1String editMark("_edit");

} // namespace

ImageCopies::ImageCopies(QString storagePath)
    : _storagePath(std::move(storagePath))
{
}

Result<ImageCopies::File> ImageCopies::nextEdited() const
{
    // Counts up from the present millisecond until a name is free. A failure also ends the loop.
    for (qint64 time = Clock::instance().currentDateTime().toMSecsSinceEpoch();; ++time) {
        Result<File> candidate = file(editMark + QString::number(time) + ".jpg");
        if (!candidate || !QFile::exists(candidate->path))
            return candidate;
    }
}

void ImageCopies::removeEdited(const QString& url) const
{
    const QString path = existingFile(url);
    if (path.isEmpty())
        return;
    const Result<File> stem = file(editMark);
    // For a storage path ending in `b_2`, `b_2_edit17.jpg` is its own, but `b_2_edit/x.jpg` is
    // not, as it lies in another folder.
    const bool isOwn = stem && path.startsWith(stem->path) && !path.sliced(stem->path.size()).contains(u'/');
    if ((isOwn || files::isInside(storage::directory(), path)) && !QFile::remove(path))
        trace("Cannot delete " + path);
}

QString ImageCopies::existingFile(const QString& url)
{
    const Result<QString> path = storage::resolve(url);
    return path && QFileInfo(*path).isFile() ? *path : QString();
}

std::optional<int> ImageCopies::numberIn(const QString& url)
{
    // Both `x_12.jpg` and `x_12_edit1700.jpg` give 12, while `x_edit1700.jpg` gives nothing. At
    // most nine digits are taken, so the number fits an `int`.
    static const QRegularExpression ending(QStringLiteral(R"(_(\d{1,9})(?:%1\d+)?\.jpg$)").arg(editMark));
    const QRegularExpressionMatch match = ending.match(url);
    return match.hasMatch() ? std::optional(match.captured(1).toInt()) : std::nullopt;
}

Result<ImageCopies::File> ImageCopies::file(const QString& suffix) const
{
    const QString url = _storagePath + suffix;
    const Result<QString> path = storage::resolve(url);
    if (!path)
        return path.failure();
    // Values of the data layer go into a storage path, and must not lead it out of the folder that it names.
    if (path->contains(u"/../"))
        return Failure{QStringLiteral("\"%1\" leaves its folder").arg(url)};
    return File{url, *path};
}

} // namespace ry
