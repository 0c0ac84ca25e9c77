#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace ry::test {

struct ZipEntry {
    QString name;
    QByteArray content;
    bool compressed = false;
};

/// The bytes of a zip archive. Its entries are stored uncompressed unless they say otherwise, so a test can find and
/// damage them.
QByteArray zipOf(const std::vector<ZipEntry>& entries);

/// The archive with each entry that holds `realSize` bytes uncompressed claiming `claimedSize` instead.
QByteArray claimingSize(QByteArray archive, quint32 realSize, quint32 claimedSize);

} // namespace ry::test
