#include "ryModules/ResourceManager/UpdateJournal.h"

#include "ryCommonLibrary/tools/files/XMLManager.h"
#include "ryPlatform/Trace.h"
#include "ryPlatform/files/Files.h"
#include "ryPlatform/files/Storage.h"

#include <QFile>
#include <QFileInfo>

#include <ranges>

namespace ry {
namespace {

constexpr QLatin1String entryName("file");

bool exists(const QString& path)
{
    const QFileInfo file(path);
    return file.exists() || file.isSymLink();
}

/// Puts one file back as it was before the update, as far as the update got with it.
void restore(const QString& path, bool hadPredecessor)
{
    const QString kept = path + UpdateJournal::keptSuffix;
    if (!hadPredecessor) {
        QFile::remove(path);
    } else if (exists(kept)) {
        if (const Status moved = files::move(kept, path); !moved)
            trace("Cannot put back the former version: " + moved.error());
    }
}

} // namespace

UpdateJournal::~UpdateJournal()
{
    takeBack();
}

void UpdateJournal::recover(const std::optional<AppStructure>& cached)
{
    const QString path = storage::path(fileName);
    const Result<XML> record = XMLManager::getXML(path);
    if (record && !*record)
        return;
    if (!record) {
        trace("Ignoring the record of an earlier update: " + record.error());
        QFile::remove(path);
        return;
    }
    trace("Settling an update that was cut off");
    settle(*record, [&cached](const XML& entry) {
        const XML named =
            cached ? cached->content().child(entry.attribute("category")).child(entry.attribute("resource")) : XML();
        return named && named.text() == entry.attribute("version") ? Outcome::Keep : Outcome::Restore;
    });
}

Status UpdateJournal::setAside(const QString& name, const XML& category, const XML& resource)
{
    const Result<QString> path = files::resolveInside(storage::directory(), name);
    if (!path)
        return path.failure();
    const bool hadPredecessor = exists(*path);

    // The record comes first: a run that dies at any later moment leaves what the next start needs.
    _record.append(XML(entryName))
        .with("path", name)
        .with("category", category.name())
        .with("resource", resource.name())
        .with("version", resource.text())
        .with("kept", hadPredecessor ? "true" : "false");
    if (const Status saved = save(); !saved)
        return saved;
    return hadPredecessor ? files::move(*path, *path + keptSuffix) : Status();
}

void UpdateJournal::commit()
{
    if (_record.childCount())
        settle(std::exchange(_record, XML("update")), [](const XML&) { return Outcome::Keep; });
}

void UpdateJournal::takeBack()
{
    if (_record.childCount())
        settle(std::exchange(_record, XML("update")), [](const XML&) { return Outcome::Restore; });
}

void UpdateJournal::settle(const XML& record, const std::function<Outcome(const XML& entry)>& outcome)
{
    // Backwards, so that the state before the update is what remains, even of a file that was listed twice.
    const std::vector<XML> entries = record.children(entryName);
    for (const XML& entry : entries | std::views::reverse) {
        const Result<QString> path = files::resolveInside(storage::directory(), entry.attribute("path"));
        if (!path)
            continue;
        if (outcome(entry) == Outcome::Keep)
            QFile::remove(*path + keptSuffix);
        else
            restore(*path, entry.flag("kept"));
    }
    QFile::remove(storage::path(fileName));
}

Status UpdateJournal::save() const
{
    return files::replace(storage::path(fileName), _record.toUtf8());
}

} // namespace ry
