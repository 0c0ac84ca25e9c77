#pragma once

#include "ryDynamicComponents/RyDCImage.h"
#include "ryPlatform/files/Files.h"
#include "ryPlatform/files/Storage.h"
#include "support/Shell.h"

#include <QBuffer>

namespace ry::test {

constexpr QRgb blue = 0x4070c0;
constexpr QRgb green = 0x30a050;

/// The file of a picture in one colour.
inline QByteArray plainPicture(QRgb color, QSize size = {800, 600})
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(QColor(color));
    QBuffer file;
    picture.save(&file, "PNG");
    return file.data();
}

/// Writes a file into the storage directory and gives its native path.
inline QString storeFile(const QString& name, const QByteArray& content)
{
    EXPECT_TRUE(files::replace(storage::path(name), content));
    return storage::path(name);
}

inline QImage pictureAt(const QString& url)
{
    return QImage(ImageCopies::existingFile(url));
}

/// Waits for the state that the field's work ends in.
inline State outcomeOf(const RyDCImage* field)
{
    EXPECT_TRUE(waitUntil([field] { return field->currentState() != State::loading; }));
    return field->currentState();
}

/// As near as JPEG leaves a colour.
MATCHER_P(LooksLike, color, "")
{
    constexpr int tolerance = 24;
    *result_listener << std::hex << arg;
    return std::abs(qRed(arg) - qRed(color)) <= tolerance && std::abs(qGreen(arg) - qGreen(color)) <= tolerance
        && std::abs(qBlue(arg) - qBlue(color)) <= tolerance;
}

} // namespace ry::test
