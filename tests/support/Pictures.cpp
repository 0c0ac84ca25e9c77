/*
 * Loads a photo from the Qt resources; one that cannot be opened yields an empty array.
 */
#include "support/Pictures.h"

#include <QFile>

namespace ry::test {

QByteArray orientedPhoto(bool isPortrait, int orientation)
{
    QFile file(QStringLiteral(":/orientations/%1-%2.jpg").arg(isPortrait ? "portrait" : "landscape").arg(orientation));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace ry::test
