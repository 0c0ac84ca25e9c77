#pragma once

#include <QByteArray>
#include <QImage>

namespace ry {

/// Refers to a picture that a library carries, or to none. It is a cheap value; the pixels are decoded on request.
class EmbeddedImage {
public:
    EmbeddedImage() = default;
    /// `encoded` is the content of a picture file, such as a PNG or JPEG.
    explicit EmbeddedImage(QByteArray encoded)
        : _encoded(std::move(encoded))
    {
    }

    explicit operator bool() const { return !_encoded.isEmpty(); }
    bool operator==(const EmbeddedImage&) const = default;

    /// Null when this refers to none, or to something that is no picture.
    QImage create() const { return QImage::fromData(_encoded); }

private:
    QByteArray _encoded;
};

} // namespace ry
