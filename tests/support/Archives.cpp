#include "support/Archives.h"

#include "ryPlatform/files/Files.h"

#include <QTemporaryDir>
#include <QtEndian>

#include <zip.h>

namespace ry::test {

QByteArray zipOf(const std::vector<ZipEntry>& entries)
{
    // libzip writes no file for an archive without entries, which is just an end record.
    constexpr qsizetype endRecordSize = 22;
    if (entries.empty())
        return QByteArray("PK\5\6").leftJustified(endRecordSize, '\0');

    const QTemporaryDir folder;
    const QString path = folder.filePath("archive.zip");
    zip_t* archive = zip_open(path.toLocal8Bit(), ZIP_CREATE, nullptr);
    for (const auto& [name, content, compressed] : entries) {
        zip_source_t* source = zip_source_buffer(archive, content.constData(), content.size(), 0);
        const zip_int64_t index = zip_file_add(archive, name.toUtf8(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0)
            zip_source_free(source);
        else
            zip_set_file_compression(archive, index, compressed ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
    }
    zip_close(archive);
    return *files::read(path);
}

QByteArray claimingSize(QByteArray archive, quint32 realSize, quint32 claimedSize)
{
    // The sizes stand in each entry's header and again in the central directory, the uncompressed one second.
    const auto littleEndian = [](quint32 value) {
        QByteArray bytes(sizeof value, '\0');
        qToLittleEndian(value, bytes.data());
        return bytes;
    };
    const QByteArray real = littleEndian(realSize);
    return archive.replace(real + real, real + littleEndian(claimedSize));
}

} // namespace ry::test
