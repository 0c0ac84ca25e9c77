#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace ry::test {

struct ZipEntry {
    QString name;
    QByteArray content;
};

/// The bytes of a zip archive. Its entries are stored uncompressed, so a test can find and damage them.
QByteArray zipOf(const std::vector<ZipEntry>& entries);

} // namespace ry::test
