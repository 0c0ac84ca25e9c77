/*
 * Makes an update of stored files reversible, even when the run dies in the middle. Before new
 * files are written, `setAside` records their names on disk and renames the former versions with a
 * suffix. `commit` then deletes those copies, while `takeBack` or the destructor puts them back.
 * After a run that was cut off, `recover` does one or the other at the next start, judging by the
 * versions in the cached structure. All of this depends on the cache being saved after the
 * resources and before `commit`.
 */
#include "ryModules/ResourceManager/UpdateJournal.h"

#include "ryCommonLibrary/tools/files/ArchiveRules.h"
#include "ryCommonLibrary/tools/files/XMLManager.h"
#include "ryPlatform/Trace.h"
#include "ryPlatform/files/Files.h"
#include "ryPlatform/files/Storage.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <ranges>

namespace ry {
namespace {

constexpr QLatin1String entryName("file");

// `QFileInfo::exists` follows a link and is false when its target is missing, so the link itself
// is asked for as well.
bool exists(const QString& path)
{
    const QFileInfo file(path);
    return file.exists() || file.isSymLink();
}

/// Puts one file back as it was before the update, as far as the update got with it.
void restore(const QString& path, bool hadPredecessor)
{
    const QString kept = path + UpdateJournal::keptSuffix;
    // A file without a predecessor was brought by the update and is deleted. One with a
    // predecessor but no kept copy was never moved, or is already back, so what is there is the
    // former version and must stay.
    if (!hadPredecessor) {
        QFile::remove(path);
    } else if (exists(kept)) {
        if (const Status moved = files::move(kept, path); !moved)
            trace("Cannot put back the former version: " + moved.error());
    }
}

/// Whether the entry names a place that its resource may have written: the one file that the resource's name, its
/// category's name and its category's prefix and file type give, or any that no archive is kept from. A record of an
/// earlier version holds no prefix and file type, which the structure that the update was installing then gives.
bool isOwnPlace(const XML& entry, const std::optional<AppStructure>& installing)
{
    const QString name = entry.attribute("path");
    const QString path = storage::path(name);
    // The names inside an archive cannot be derived from the resource, so such an entry is only
    // checked against the places that archives are kept from.
    if (entry.flag("archive"))
        return !archiveRules::inStorage().covers(storage::directory(), path);
    const QString category = entry.attribute("category");
    const XML named = installing ? installing->content().child(category) : XML();
    const auto recorded = [&](const char* attribute) { return entry.attribute(attribute, named.attribute(attribute)); };
    // Category `images`, prefix `img_`, resource `logo` and file type `.png` give
    // `images/img_logo.png`, and the recorded path must equal this exactly.
    const QString own = category + u'/' + recorded("prefix") + entry.attribute("resource") + recorded("fileType");
    // Equality is not enough, as the parts may themselves contain `..`: a resource `../x` without
    // prefix gives `images/../x`, which cleans to `x` and is refused for lying outside its
    // category's folder.
    return name == own && QDir::cleanPath(name).startsWith(category + u'/')
        && !archiveRules::shellsOwn().covers(storage::directory(), path);
}

/// Whether the cached structure names the version of every resource of the other one.
bool namesVersionsOf(const AppStructure& cached, const AppStructure& other)
{
    // The comparison goes one way. Resources that only the cached structure has do not matter, and
    // an `other` without resources gives true.
    for (const XML& category : other.content().children()) {
        for (const XML& resource : category.children()) {
            const XML named = cached.content().child(category.name()).child(resource.name());
            if (!named || named.text() != resource.text())
                return false;
        }
    }
    return true;
}

} // namespace

// A journal that goes away without `commit` undoes its update. After `commit` the record is empty,
// and nothing happens here.
UpdateJournal::~UpdateJournal()
{
    takeBack();
}

void UpdateJournal::recover(const std::optional<AppStructure>& cached)
{
    const QString path = storage::path(fileName);
    const Result<XML> record = XMLManager::getXML(path);
    // Success without a document means that there is no record, and so no update to settle.
    if (record && !*record)
        return;
    // A record that cannot be read at the moment may still be whole, so it and the kept files stay
    // for a later start. Only a malformed one is given up below.
    if (!record && record.failure().code != XMLManager::malformedCode) {
        trace("Leaving the record of an earlier update for later: " + record.error());
        return;
    }
    if (!record) {
        trace("Settling the files that an earlier update kept without its broken record: " + record.error());
        settleKeptFiles(cached);
        QFile::remove(path);
        return;
    }

    trace("Settling an update that was cut off");
    settle(
        *record,
        [&cached](const XML& entry) {
            const XML named =
                cached ? cached->content().child(entry.attribute("category")).child(entry.attribute("resource"))
                       : XML();
            // The entry holds the version being installed. If that is `7` and the cache names `7`,
            // the update got as far as saving the cache, and only the kept copy goes. If the cache
            // names `6`, or lacks the resource, the former file returns.
            return named && named.text() == entry.attribute("version") ? Outcome::Keep : Outcome::Restore;
        },
        [installing = AppStructure::read(AppStructure::onlineFileName)](const XML& entry) {
            return isOwnPlace(entry, installing);
        });
}

void UpdateJournal::settleKeptFiles(const std::optional<AppStructure>& cached)
{
    const std::optional<AppStructure> online = AppStructure::read(AppStructure::onlineFileName);
    // Without a record there are no single versions to compare, so the structures decide for all
    // files at once. If either is missing, the update counts as unfinished and the former files
    // are put back.
    const bool committed = cached && online && namesVersionsOf(*cached, *online);
    // The names are collected before any file is touched, because renaming and deleting during the
    // walk could disturb the iterator.
    QStringList kept;
    QDirIterator all(storage::directory(), {"*" + keptSuffix}, QDir::Files | QDir::Hidden | QDir::System,
                     QDirIterator::Subdirectories);
    while (all.hasNext())
        kept << all.next();

    const ProtectedNames shellsOwn = archiveRules::shellsOwn();
    for (const QString& file : kept) {
        const QString path = file.chopped(keptSuffix.size());
        if (QFileInfo(file).isSymLink() || shellsOwn.covers(storage::directory(), path)) {
            trace("Leaving " + file + ": no update keeps a file there");
        } else if (committed) {
            // The cache already names the new versions, so the former one is no longer needed.
            QFile::remove(file);
        } else if (const Status moved = files::move(file, path); !moved) {
            trace("Cannot put back the former version: " + moved.error());
        }
    }
}

// Must be called before the new files are written. It returns a failure if a name leads out of the
// storage directory, the record cannot be saved or a file cannot be moved; the caller then has to
// take the update back.
Status UpdateJournal::setAside(const QStringList& names, const XML& category, const XML& resource)
{
    std::vector<std::pair<QString, bool>> moves;
    for (const QString& name : names) {
        const Result<QString> path = files::resolveInside(storage::directory(), name);
        if (!path)
            return path.failure();
        // A name is set aside once per update. A second time, the file there could already be the
        // new one, and moving it would put it in the place of the former version.
        if (const QString folded = ProtectedNames::folded(name); !_names.contains(folded)) {
            _names.insert(folded);
            // Whether there is a predecessor has to be asked now, since after the move the place
            // is empty either way.
            moves.emplace_back(*path, exists(*path));
            _record.append(XML(entryName))
                .with("path", name)
                .with("category", category.name())
                .with("resource", resource.name())
                .with("version", resource.text())
                .with("prefix", category.attribute("prefix"))
                .with("fileType", category.attribute("fileType"))
                .with("archive", resource.flag("extract") ? "true" : "false")
                .with("kept", moves.back().second ? "true" : "false");
        }
    }

    // The record comes first: a run that dies at any later moment leaves what the next start needs.
    if (const Status saved = save(); !saved)
        return saved;
    for (const auto& [path, hadPredecessor] : moves) {
        // A file that is new has nothing to move, but its entry is in the record, so that taking
        // back deletes it.
        if (!hadPredecessor)
            continue;
        // Stopping halfway leaves a state that can be settled: the entries not yet moved have no
        // kept copy, and `restore` leaves their files alone.
        if (const Status moved = files::move(path, path + keptSuffix); !moved)
            return moved;
    }
    return {};
}

void UpdateJournal::commit()
{
    // The record is exchanged for an empty one before settling, so a later `commit`, `takeBack` or
    // destructor finds nothing to do.
    if (_record.childCount())
        settle(
            std::exchange(_record, XML("update")), [](const XML&) { return Outcome::Keep; },
            [](const XML&) { return true; });
    // A following update may set the same names aside again.
    _names.clear();
}

void UpdateJournal::takeBack()
{
    if (_record.childCount())
        settle(
            std::exchange(_record, XML("update")), [](const XML&) { return Outcome::Restore; },
            [](const XML&) { return true; });
    _names.clear();
}

void UpdateJournal::settle(const XML& record, const std::function<Outcome(const XML& entry)>& outcome,
                           const std::function<bool(const XML& entry)>& isFollowed)
{
    // Backwards, so that the state before the update is what remains.
    const std::vector<XML> entries = record.children(entryName);
    for (const XML& entry : entries | std::views::reverse) {
        const Result<QString> path = files::resolveInside(storage::directory(), entry.attribute("path"));
        // An entry that is not followed is left entirely as it is, its kept copy included, and
        // does not stop the others.
        if (!path || !isFollowed(entry)) {
            trace("Not following an entry of the update's record: " + entry.toXMLString());
            continue;
        }
        if (outcome(entry) == Outcome::Restore)
            restore(*path, entry.flag("kept"));
        else if (entry.flag("kept"))
            QFile::remove(*path + keptSuffix);
    }
    // The record goes last. If the run dies while settling, the next start goes through the
    // entries again, which does no harm where a file is already back or a copy already deleted.
    QFile::remove(storage::path(fileName));
}

// Writes the whole record each time, so the file covers everything set aside so far and not just
// the latest names.
Status UpdateJournal::save() const
{
    return files::replace(storage::path(fileName), _record.toUtf8());
}

} // namespace ry
