#include "CommonWorkers/PictureKind.h"

#include <QBuffer>
#include <QImageReader>

namespace ry::pictureKind {
namespace {

struct Kind {
    const char* format;
    const char* name;
    QStringList suffixes;
    QList<QByteArrayView> signatures;
    /// Where the second signature, if any, begins.
    qsizetype secondAt = 0;
};

/// A camera's own kinds first, since a dialog may show only the start of the list. A file of a kind begins with one
/// of its first signatures, and then has its second one, if any.
const Kind kinds[] = {
    {"jpeg", "JPEG", {"jpg", "jpeg", "jpe"}, {"\xFF\xD8\xFF"}},
    {"png", "PNG", {"png"}, {"\x89PNG\r\n\x1A\n"}},
    {"webp", "WebP", {"webp"}, {"RIFF", "WEBP"}, 8},
    // Classic and BigTIFF, in either byte order.
    {"tiff",
     "TIFF",
     {"tif", "tiff"},
     {QByteArrayView("II*\0", 4), QByteArrayView("MM\0*", 4), QByteArrayView("II+\0", 4), QByteArrayView("MM\0+", 4)}},
    {"bmp", "BMP", {"bmp"}, {"BM"}},
    {"gif", "GIF", {"gif"}, {"GIF87a", "GIF89a"}},
};

bool begins(QByteArrayView file, const Kind& kind)
{
    if (kind.secondAt > 0) {
        return file.startsWith(kind.signatures[0]) && file.size() > kind.secondAt
            && file.sliced(kind.secondAt).startsWith(kind.signatures[1]);
    }
    return std::ranges::any_of(kind.signatures,
                               [file](QByteArrayView signature) { return file.startsWith(signature); });
}

} // namespace

QByteArray of(QByteArrayView file)
{
    for (const Kind& kind : kinds) {
        if (begins(file, kind))
            return kind.format;
    }
    return {};
}

QImage read(const QByteArray& file)
{
    const QByteArray format = of(file);
    if (format.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

FileBrowser::Filter fileFilter(const QString& name)
{
    const QList<QByteArray> decoders = QImageReader::supportedImageFormats();
    QStringList names;
    QStringList patterns;
    for (const Kind& kind : kinds) {
        // JPEG files are decoded by libjpeg itself.
        if (qstrcmp(kind.format, "jpeg") != 0 && !decoders.contains(kind.format))
            continue;
        names << kind.name;
        for (const QString& suffix : kind.suffixes)
            patterns << "*." + suffix;
    }
    return {.description = QStringLiteral("%1 (%2)").arg(name, names.join(", ")), .patterns = patterns.join(u';')};
}

} // namespace ry::pictureKind
