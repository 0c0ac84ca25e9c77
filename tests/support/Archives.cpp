#include "support/Archives.h"

#include "ryPlatform/files/Files.h"

#include <QTemporaryDir>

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
    for (const auto& [name, content] : entries) {
        zip_source_t* source = zip_source_buffer(archive, content.constData(), content.size(), 0);
        const zip_int64_t index = zip_file_add(archive, name.toUtf8(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0)
            zip_source_free(source);
        else
            zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
    }
    zip_close(archive);
    return *files::read(path);
}

} // namespace ry::test
