/*
 * Compares two structures, turns the resources that differ into file downloaders and works through
 * a queue of steps on them. The constructor orders the files, `start` lays out the queue,
 * `runStep` starts its front step, and a file's `complete` pops that step and schedules the next.
 * Sizes are resolved before the first download, so the total for progress is known by then. The
 * journal takes the former files just before new ones replace them, and `commit` or `takeBack`
 * settles what becomes of them.
 */
#include "ryModules/ResourceManager/ResourceDownloader.h"

#include "ryCommonLibrary/interfaces/IUIController.h"
#include "ryCommonLibrary/tools/files/ArchiveRules.h"
#include "ryCore/uiManager/LanguageChoice.h"
#include "ryModules/ResourceManager/ResourceFileDownloader.h"
#include "ryPlatform/Trace.h"
#include "ryPlatform/classes/Package.h"
#include "ryPlatform/device/Device.h"
#include "ryPlatform/events/CallLater.h"
#include "ryPlatform/events/ErrorEvent.h"
#include "ryPlatform/events/ProgressEvent.h"
#include "ryPlatform/files/Storage.h"
#include "ryPlatform/translation/LanguagePack.h"

#include <ranges>

namespace ry {
namespace {

bool isWorkers(const XML& category)
{
    return category.name() == u"workers";
}

/// Whether the resource has to be in place before the switch to the structure's defaults: a worker, the default of its
/// category, or the pack of the language that the switch makes the shell speak, which the user's choice may make
/// another than the default.
bool isNeededForTheSwitch(const XML& category, const XML& resource)
{
    const QString defaultName = category.attribute("default");
    if (isWorkers(category) || defaultName == resource.name())
        return true;
    // With "en" as the default and "de" as the language to speak, both packs go first: "en" by the
    // test above and "de" by this one.
    return category.name() == u"locale" && languageChoice::toSpeak(defaultName) == resource.name();
}

/// On iOS the application carries its packages and language packs itself.
bool isCarried(const XML& category)
{
    const QString type = category.attribute("fileType");
    // Workers are downloaded on iOS too, whatever their file type.
    return Device::current().isIOS() && !isWorkers(category)
        && (type == package::suffix || type == LanguagePack::suffix);
}

// A resource that the structure does not list counts as "noData". That differs from an empty
// version as well, so a new resource is fetched even when the server gives it no version.
QString versionIn(const std::optional<AppStructure>& structure, const XML& category, const XML& resource)
{
    const XML entry = structure ? structure->content().child(category.name()).child(resource.name()) : XML();
    return entry ? entry.text() : "noData";
}

} // namespace

ResourceDownloader::ResourceDownloader(const std::optional<AppStructure>& cached, AppStructure online,
                                       IDataController* dataController, IUIController* uiController)
    : _cached(cached)
    , _online(std::move(online))
    , _uiController(uiController)
{
    // The loop has to read the member, since the parameter has been moved from. Versions are
    // compared for difference, not for order, so a return to an older one is downloaded too.
    for (const XML& category : _online.content().children()) {
        for (const XML& resource : category.children()) {
            if (!isCarried(category) && resource.text() != versionIn(cached, category, resource))
                add(category, resource, dataController);
        }
    }
}

ResourceDownloader::~ResourceDownloader() = default;

void ResourceDownloader::add(const XML& category, const XML& resource, IDataController* dataController)
{
    // Prefix "ry", resource "Blank" and version "12" in "modules" give the stem "modules/ryBlank".
    // With the type ".zip" the server is asked for "modules/ryBlank_v12.zip", while the stored
    // name stays "modules/ryBlank.zip", so that a new version replaces the former one.
    const QString stem = category.name() + u'/' + category.attribute("prefix") + resource.name();
    const QString version = resource.text().isEmpty() ? QString() : "_v" + resource.text();
    const QString type = category.attribute("fileType");

    // A resource that is listed twice would find its temporary file gone the second time.
    if (_destinations.contains(stem + type))
        return;
    if (archiveRules::shellsOwn().covers(storage::directory(), storage::path(stem + type))) {
        // The constructor has no listeners yet to tell, so the refusal is kept for `start` to
        // report.
        if (!_refused.first)
            _refused = {resource, category};
        return;
    }
    _destinations.insert(stem + type);

    Entry entry{std::make_unique<ResourceFileDownloader>(_online.serverURL(), stem + version + type, stem + type,
                                                         resource.flag("extract"), dataController),
                stem + type, category, resource};
    ResourceFileDownloader& file = *entry.file;
    const bool first = isNeededForTheSwitch(category, resource);
    if (first) {
        // Adding at the front turns the order round: A, B, C stand as C, B, A. `start` reverses
        // them again when it puts them in place.
        _files.push_front(std::move(entry));
        ++_preloadCount;
    } else {
        _files.push_back(std::move(entry));
    }

    // A deque leaves references to its elements valid when it grows at either end, so the listener
    // below may keep this one, and the steps may point to entries.
    const Entry& added = first ? _files.front() : _files.back();
    file.addEventListener(Event::COMPLETE, this, &ResourceDownloader::onStepComplete);
    file.addEventListener(ErrorEvent::ERROR, this, [this, &added](const ErrorEvent& error) {
        fail(added.category, added.resource, error, added.file->failureCause());
    });
    // With 300 bytes finished of 1000 in all, an event of 50 is passed on as 350 of 1000. A file
    // without an announced size adds nothing to the total, so the loaded bytes can exceed it.
    file.addEventListener(ProgressEvent::PROGRESS, this, [this](const ProgressEvent& event) {
        dispatchEvent(ProgressEvent(_finishedBytes + event.bytesLoaded, _totalBytes));
    });
}

void ResourceDownloader::start()
{
    if (const auto& [resource, category] = _refused; resource) {
        const QString name = AppStructure::storedName(category, resource);
        trace(QStringLiteral("The server would have %1 land on %2, which belongs to the shell")
                  .arg(resource.name(), name));
        return fail(category, resource, ErrorEvent(name + " belongs to the shell"), DownloadCause::ProtectedPlace);
    }
    using enum Step::Action;
    // The steps point into `_files`, which must not lose entries from here on.
    const auto plan = [this](Step::Action action, auto&& entries) {
        for (Entry& entry : entries)
            _steps.push_back({action, &entry});
    };
    const auto preloaded = _files | std::views::take(_preloadCount);
    const auto others = _files | std::views::drop(_preloadCount);

    plan(Resolve, _files);
    plan(Download, preloaded);
    // Reversed, so that these files are put in place in the order in which the structure lists
    // them.
    plan(Finalize, preloaded | std::views::reverse);
    // Queued even when no file has to be downloaded, so language and skin are set in that case
    // too.
    _steps.push_back({SwitchToDefaults});
    plan(Download, others);
    plan(Finalize, others);
    runStep();
}

void ResourceDownloader::commit()
{
    _journal.commit();
}

void ResourceDownloader::takeBack()
{
    // The files go back first, so that the switch below finds the former language pack and skin in
    // place.
    _journal.takeBack();
    // Clearing the flag keeps a second call from switching again. Without a cached structure there
    // is nothing to switch back to.
    if (std::exchange(_hasSwitched, false) && _cached)
        switchTo(*_cached);
}

void ResourceDownloader::runStep()
{
    if (_steps.empty()) {
        dispatchEvent(Event::COMPLETE);
        return;
    }
    // The file steps end with an event, perhaps much later, and `onStepComplete` removes them from
    // the queue. After an error the step stays at the front and nothing moves on.
    switch (const Step step = _steps.front(); step.action) {
    case Step::Action::Resolve:
        return step.entry->file->init();
    case Step::Action::Download:
        return step.entry->file->download();
    case Step::Action::Finalize:
        return finalize(*step.entry);
    case Step::Action::SwitchToDefaults:
        // Set before the switch, so that `takeBack` undoes it from the moment it begins.
        _hasSwitched = true;
        switchTo(_online);
        // No file reports the end of this step, so it leaves the queue here.
        _steps.pop_front();
        return runStep();
    }
}

void ResourceDownloader::finalize(const Entry& entry)
{
    // Asked for while the temporary file is still there. For an archive this reads the names of
    // its entries, and each of them may replace a stored file.
    const Result<QStringList> names = entry.file->placedNames();
    if (!names)
        return fail(entry.category, entry.resource, ErrorEvent(names.error()), DownloadCause::FileDamaged);
    // The disk catches up before the stored file is set aside, so that a kill finds either version in its place but
    // for the moment of a rename.
    if (const Status safe = entry.file->waitUntilSafe(); !safe)
        return fail(entry.category, entry.resource, ErrorEvent(safe.error()), DownloadCause::StorageFull);
    // This has to come before the file's own `finalize`, which writes to these names; afterwards
    // there would be no former version to keep.
    if (const Status aside = _journal.setAside(*names, entry.category, entry.resource); !aside)
        return fail(entry.category, entry.resource, ErrorEvent(aside.error()), storageCause(aside.failure().remedy));
    entry.file->finalize();
}

void ResourceDownloader::onStepComplete()
{
    // A copy, since `pop_front` destroys the original.
    const Step step = _steps.front();
    _steps.pop_front();
    // The size is known once the file is resolved. It joins the finished bytes only after the
    // download, because until then the file's own progress events count it. Putting a file in
    // place changes neither sum.
    if (step.action == Step::Action::Resolve)
        _totalBytes += step.entry->file->fileSize();
    else if (step.action == Step::Action::Download)
        _finishedBytes += step.entry->file->fileSize();

    // Moving a file completes at once, so a direct call would nest as deep as the list is long.
    callLater(this, [this] { runStep(); });
}

void ResourceDownloader::fail(const XML& category, const XML& resource, ErrorEvent error, DownloadCause cause)
{
    // Name and cause are set before the event, because listeners read them while they handle it.
    _failedResource = resource.name() + " (" + category.name() + ')';
    _failureCause = cause;
    dispatchEvent(error);
}

void ResourceDownloader::switchTo(const AppStructure& structure)
{
    _uiController->setDefaultLanguage(structure.defaultLanguage());
    _uiController->setSkin(structure.defaultSkin());
}

} // namespace ry
