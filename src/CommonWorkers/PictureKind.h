#pragma once

#include "ryPlatform/device/FileBrowser.h"

#include <QByteArrayView>
#include <QImage>

/// The kinds of picture that are read here: JPEG, PNG, WebP, TIFF, BMP and GIF, and no other. A file's kind is judged
/// from its first bytes, never from its name, and only the decoder of that kind may see it. So no picture of another
/// kind, such as an SVG that names a file or a pipe, brings in another file or waits on one.
namespace ry::pictureKind {

/// The name of Qt's decoder for the kind that the file's first bytes tell, such as "png"; empty when they tell none of
/// the six. The first dozen bytes suffice.
QByteArray of(QByteArrayView file);

/// The picture that the file holds, read by the decoder of its kind as it is stored; a null picture for a file of
/// none of the six kinds, or one that its decoder cannot read.
QImage read(const QByteArray& file);

/// For a file dialog: the kinds that a decoder here reads, in words, such as "Pictures (JPEG, PNG, WebP, …)" for the
/// name "Pictures", and as patterns, such as "*.jpg;*.jpeg;*.png".
FileBrowser::Filter fileFilter(const QString& name);

} // namespace ry::pictureKind
