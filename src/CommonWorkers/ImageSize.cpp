/*
 * Reads an image size as text from a structure, or the default, and turns such text into a checked
 * QSize.
 */
#include "CommonWorkers/ImageSize.h"

#include "ryPlatform/xml/XML.h"

#include <QStringList>

namespace ry {
namespace {

constexpr int maxSide = 16'384;
constexpr int maxPixels = 64'000'000;

} // namespace

QString imageSizeIn(const XML& structure)
{
    const QString text = structure.child("imageSize").text();
    return text.isEmpty() ? defaultImageSize : text;
}

Result<QSize> parseImageSize(const QString& text)
{
    const QStringList sides = text.split(u'x');
    // toInt gives 0 for what is no number, so "640xabc" becomes 640 by 0, which isEmpty refuses.
    const QSize size = sides.size() == 2 ? QSize(sides[0].toInt(), sides[1].toInt()) : QSize();
    if (size.isEmpty())
        return Failure{QStringLiteral("\"%1\" is no image size such as \"640x480\"").arg(text)};
    // The sides are checked first, which keeps the product within int: at most 16384 * 16384 =
    // 268435456.
    if (size.width() > maxSide || size.height() > maxSide || size.width() * size.height() > maxPixels)
        return Failure{QStringLiteral("The image size \"%1\" is too large").arg(text)};
    return size;
}

} // namespace ry
