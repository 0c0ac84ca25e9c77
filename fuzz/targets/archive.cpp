// An input that begins with "PK" is an archive. Any other is lines of entry names, which are packed into a sound one.

#include "Targets.h"
#include "ryPlatform/files/Files.h"
#include "ryPlatform/zip/ZipArchive.h"
#include "support/Archives.h"

#include <QDirIterator>
#include <QTemporaryDir>

namespace ry::fuzz {
namespace {

/// A destination with a neighbour of a like name, a file beside it, and links that lead to those and to nothing.
class Surroundings {
public:
    Surroundings()
    {
        require(QDir().mkpath(destination()) && QDir().mkpath(path("target2"))
                    && files::replace(path("victim"), untouched) && QFile::link("../target2", path("target/folderLink"))
                    && QFile::link("../victim", path("target/fileLink"))
                    && QFile::link("../new", path("target/deadLink")),
                "the surroundings can be made");
        _before = outside();
    }

    QString destination() const { return path("target"); }

    void requireUntouched() const
    {
        const Result<QByteArray> victim = files::read(path("victim"));
        require(outside() == _before && victim && *victim == untouched, "nothing is written outside the destination");
    }

private:
    static constexpr char untouched[] = "untouched";

    /// It lies deep enough that a few steps up still end where they are seen.
    QString path(const QString& name) const { return _root.filePath("a/b/c/" + name); }

    QSet<QString> outside() const
    {
        QSet<QString> found;
        const auto everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
        for (QDirIterator entries(_root.path(), everything, QDirIterator::Subdirectories); entries.hasNext();) {
            if (const QString entry = entries.next(); !entry.startsWith(destination() + u'/'))
                found << entry;
        }
        return found;
    }

    QTemporaryDir _root;
    QSet<QString> _before;
};

QByteArray archiveNaming(QByteArrayView lines)
{
    QStringList names = QString::fromUtf8(lines).remove(QChar::Null).split(u'\n', Qt::SkipEmptyParts) << "last";
    names.removeDuplicates();
    std::vector<test::ZipEntry> entries;
    for (const QString& name : names)
        entries.push_back({name, "content"});
    return test::zipOf(entries);
}

} // namespace

void archive(QByteArrayView input)
{
    const Result<ZipArchive> zip =
        ZipArchive::fromBytes(input.startsWith("PK") ? input.toByteArray() : archiveNaming(input));
    if (!zip)
        return;

    const Surroundings surroundings;
    const Status extracted = zip->extractTo(surroundings.destination());
    surroundings.requireUntouched();

    // Only the last entry cannot have been overwritten by another spelling of its name.
    const qint64 count = zip->entryCount();
    if (!extracted || count == 0 || zip->entryName(count - 1) != u"last")
        return;
    const Result<QByteArray> written = files::read(surroundings.destination() + "/last");
    require(bool(written), "an archive that reports success is unpacked to its end");
    if (const Result<QByteArray> read = zip->read("last"); count == 1)
        require(read && *read == *written, "reading and unpacking give the same bytes");
}

} // namespace ry::fuzz
