#include "ryModules/ResourceManager/ResourceManagerController.h"

#include "ryCommonLibrary/events/DamagedFileEvent.h"
#include "ryCommonLibrary/tools/files/XMLManager.h"
#include "ryComponents/indicators/RyLoadingIndicator.h"
#include "ryModules/ResourceManager/DownloadCause.h"
#include "ryModules/ResourceManager/FileCleaner.h"
#include "ryModules/ResourceManager/InternetConnectionMonitor.h"
#include "ryModules/ResourceManager/LocalSettings.h"
#include "ryModules/ResourceManager/ResourceDownloader.h"
#include "ryModules/ResourceManager/ResourceFileDownloader.h"
#include "ryModules/ResourceManager/ResourceManagerUIController.h"
#include "ryModules/ResourceManager/ResourceManagerView.h"
#include "ryModules/ResourceManager/UpdateJournal.h"
#include "ryPlatform/Trace.h"
#include "ryPlatform/device/Device.h"
#include "ryPlatform/events/Outcome.h"
#include "ryPlatform/events/ProgressEvent.h"
#include "ryPlatform/files/Storage.h"
#include "ryPopUps/RyPopUpAutorisation.h"
#include "ryPopUps/RyPopUpOK.h"
#include "ryToolkit/events/MouseEvent.h"
#include "ryToolkit/layout/VGroup.h"

#include <QFile>
#include <QFileInfo>

namespace ry {
namespace {

constexpr QLatin1String secureProtocol("https://");
constexpr QLatin1String noConnection("ERROR_NO_INTERNET_OR_WRONG_DOMAIN");
constexpr QLatin1String notTrusted("ERROR_SERVER_NOT_TRUSTED");
/// The title and the message of the question whether to start from the stored structure.
struct Question {
    QLatin1String label;
    QLatin1String message;
};
constexpr Question serverUnreachable{QLatin1String("USERMESSAGE_START_OFFLINE_LABEL"),
                                     QLatin1String("USERMESSAGE_START_OFFLINE_MESSAGE")};
/// The server has answered, so the title must not blame the connection.
constexpr Question updateFailed{QLatin1String("USERMESSAGE_UPDATE_FAILED_LABEL"),
                                QLatin1String("USERMESSAGE_UPDATE_FAILED_MESSAGE")};
constexpr QLatin1String damagedFile("ERROR_STORED_FILE_DAMAGED ");

/// The dialog translates a line word by word, so the key stands alone and the cause has a line of its own.
QString failure(const QString& what, DownloadCause cause)
{
    return what + u'\n' + causeLines(cause);
}
constexpr int mainRegion = 0;

} // namespace

ResourceManagerController::ResourceManagerController() = default;
ResourceManagerController::~ResourceManagerController() = default;

void ResourceManagerController::build(const XML& /*structure*/)
{
    uiController->showView(name());
    setLoading(true);
    ownView().mainGroup->setShown(false);
    ownView().setLoadingPercent(RyLoadingIndicator::noProgress);
    ownView().buttonStartStored->addEventListener(MouseEvent::CLICK, this, &ResourceManagerController::startStoredApp);

    _monitor = std::make_unique<InternetConnectionMonitor>(createNode("internetConnection", /*noSave=*/true));
    applyLocalSettings(*uiController);
    uiController->addEventListener(DamagedFileEvent::DAMAGED, this, &ResourceManagerController::forgetDamaged);
    const Result<std::optional<AppStructure>> cached = AppStructure::load(AppStructure::fileName);
    if (cached && *cached)
        _cached = *cached;
    UpdateJournal::recover(_cached);
    // Before the first dialog. Online, the structure from the server may name another default.
    uiController->setDefaultLanguage(_cached ? _cached->defaultLanguage() : QString());
    chooseServer();
    // After the dialog that the start may show, so that this is read first. A file that could not be read may be
    // whole, and is left for a start that can read it.
    if (!cached && cached.failure().code == XMLManager::malformedCode)
        forgetDamagedCache(cached.error());
    else if (!cached)
        trace(QStringLiteral("Cannot read %1: %2").arg(AppStructure::fileName, cached.error()));
}

void ResourceManagerController::destroy()
{
    stopListening();
    _question.hide();
    _maintenance.reset();
    _resourceDownloader.reset();
    _structureDownloader.reset();
    _monitor.reset();
}

void ResourceManagerController::chooseServer()
{
    if (_cached && _cached->forceOffline()) {
        // The test only keeps `internetConnection` true to the facts; nothing waits for it.
        _monitor->setDomainURL(_cached->serverURL());
        initView(*_cached, /*offline=*/true);
    } else if (const AppStructure* cache = cacheNamingServer()) {
        connectTo(cache->protocol(), cache->domain());
    } else if (!givenDomain().isEmpty()) {
        connectTo(secureProtocol, givenDomain());
    } else {
        askForDomain();
    }
}

void ResourceManagerController::askForDomain()
{
    auto* dialog = _question.show<RyPopUpAutorisation>(
        *uiController, [this](RyPopUpAutorisation& answered) { connectTo(secureProtocol, answered.urlString()); });
    dialog->initControllers(dataController, uiController);
    dialog->setStructureXML(XML("structure"));
}

void ResourceManagerController::connectTo(const QString& protocol, const QString& domain)
{
    _protocol = protocol;
    _domain = domain;
    offerStoredApp(true);
    _monitor->addEventListenerOnce(Event::COMPLETE, this, &ResourceManagerController::onConnectionTested);
    _monitor->setDomainURL(protocol + domain);
}

void ResourceManagerController::onConnectionTested()
{
    if (_monitor->connection()) {
        downloadStructure();
    } else if (_cached) {
        askToStartOffline(serverUnreachable.label, serverUnreachable.message);
        uiController->showError(connectionFailure());
    } else if (givenDomain().isEmpty()) {
        // Asking again starts a new test, which forgets why the last one failed.
        const QString failure = connectionFailure();
        retry();
        uiController->showError(failure);
    } else {
        failWith(connectionFailure());
    }
}

/// A server whose certificate is refused has been reached, and the user should hear that it is no matter of the
/// network.
QString ResourceManagerController::connectionFailure() const
{
    if (_monitor->refusal().isEmpty())
        return noConnection;
    trace("The connection to " + _monitor->domainURL() + " is refused: " + _monitor->refusal());
    return notTrusted;
}

void ResourceManagerController::askToStartOffline(const QString& label, const QString& message)
{
    offerStoredApp(false);
    auto* dialog = _question.show<RyPopUpOK>(
        *uiController, [this](RyPopUpOK&) { initView(*_cached, /*offline=*/true); }, [this] { retry(); });
    dialog->setStructureXML(XML("structure", {XML("label", label), XML("message", message)}));
}

void ResourceManagerController::downloadStructure()
{
    _structureDownloader = std::make_unique<ResourceFileDownloader>(
        _monitor->domainURL(), AppStructure::fileName, AppStructure::onlineFileName, /*extract=*/false, dataController,
        /*autoload=*/true);
    _structureDownloader->setMaxSize(AppStructure::maxFileSize);
    listenForOutcome(*_structureDownloader, this, &ResourceManagerController::openStructure);
}

void ResourceManagerController::openStructure(const Status& downloaded)
{
    const DownloadCause cause = downloaded ? DownloadCause::FileDamaged : _structureDownloader->failureCause();
    _structureDownloader.reset();
    _online = downloaded ? AppStructure::read(AppStructure::onlineFileName) : std::nullopt;
    if (!_online)
        return failUpdate(failure("ERROR_DOWNLOADING_APPSTRUCTURE", cause));
    _online->setServer(_protocol, _domain);
    _online->configureLoaders();

    _resourceDownloader = std::make_unique<ResourceDownloader>(_cached, *_online, dataController, uiController);
    _resourceDownloader->addEventListener(ProgressEvent::PROGRESS, this, &ResourceManagerController::updateLoadingData);
    listenForOutcome(*_resourceDownloader, this, &ResourceManagerController::downloadReady);
    _resourceDownloader->start();
}

void ResourceManagerController::updateLoadingData(const ProgressEvent& progress)
{
    // The total is only what the server has announced, which may be too little or nothing.
    if (progress.bytesTotal > 0)
        ownView().setLoadingPercent(100 * std::min(1.0, qreal(progress.bytesLoaded) / qreal(progress.bytesTotal)));
}

void ResourceManagerController::downloadReady(const Status& downloaded)
{
    const std::unique_ptr<ResourceDownloader> download = std::move(_resourceDownloader);
    if (!downloaded) {
        trace("The resources are not up to date: " + download->failedResource() + ": " + downloaded.error());
        download->takeBack();
        return failUpdate(
            failure("ERROR_DOWNLOADING_RESOURCES " + download->failedResource(), download->failureCause()));
    }
    // The download only starts once the structure from the server has been read.
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access)
    const AppStructure& online = *_online;

    // The cache comes last, so that it never names a version that is not in place.
    const Status cached = cache(online);
    if (!cached) {
        trace("The structure cannot be kept: " + cached.error());
        download->takeBack();
        return failUpdate("ERROR_SAVING_FILE " + QString(AppStructure::fileName) + u'\n' + cached.failure().reason());
    }
    download->commit();
    initView(online, /*offline=*/false);
}

void ResourceManagerController::initView(const AppStructure& structure, bool offline)
{
    offerStoredApp(false);
    if (offline) {
        uiController->setDefaultLanguage(structure.defaultLanguage());
        uiController->setSkin(structure.defaultSkin());
        structure.configureLoaders();
    }
    FileCleaner::timeClean(structure.daysToKeepOldFiles());
    ownView().mainGroup->setShown(true);
    writeRecords(structure);

    for (const XML& module : structure.modules())
        structureController->addModule(module);
    if (const XML first = structure.firstMainModule())
        uiController->showView(first.name(), mainRegion);
    _maintenance = std::make_unique<ResourceManagerUIController>(ownView(), *uiController, *dataController);
    setLoading(false);
}

void ResourceManagerController::writeRecords(const AppStructure& structure)
{
    const XML connection = dataXML.append(structure.connection().copy());
    dataXML.append(uiController->currentViewXML());
    dataXML.append(uiController->currentLanguageXML());
    dataXML.append(uiController->currentLanguageShortXML());
    dataXML.setChildText("appVersion", "v " + Device::current().applicationVersion());
    dataXML.setChildText("os", Device::current().platformCode());
    connection.append(XML("sessionTimeout"));
    connection.append(XML("sessionTimeoutTimestamp"));
}

Status ResourceManagerController::cache(const AppStructure& structure) const
{
    return dataController->saveFile(storage::path(AppStructure::fileName), structure.root().toUtf8());
}

/// Nothing can be started from it, and nothing tells which versions are stored, so all comes anew. What is no file,
/// such as a folder in its place, is for saving to report.
void ResourceManagerController::forgetDamagedCache(const QString& reason)
{
    const QString path = storage::path(AppStructure::fileName);
    if (!QFileInfo(path).isFile()) {
        trace(QStringLiteral("Ignoring %1: %2").arg(AppStructure::fileName, reason));
        return;
    }
    trace(QStringLiteral("Removing %1: %2").arg(AppStructure::fileName, reason));
    QFile::remove(path);
    uiController->showError(damagedFile + AppStructure::fileName);
}

/// The cache would keep the file's version, and so the file, for good. Each start that finds the file still there says
/// so again, until an update has replaced it; once a run, since several loaders may find the same file.
void ResourceManagerController::forgetDamaged(const DamagedFileEvent& damaged)
{
    trace(QStringLiteral("Forgetting the %1 %2: %3")
              .arg(damaged.refused ? QStringLiteral("refused") : QStringLiteral("damaged"), damaged.name,
                   damaged.reason));
    if (_online)
        _online->forget(damaged.name);
    if (const std::optional<AppStructure> structure = AppStructure::read(AppStructure::fileName);
        structure && structure->forget(damaged.name)) {
        if (const Status saved = cache(*structure); !saved)
            trace("The damaged file stays in the cache: " + saved.error());
    }
    if (!_namedFiles.contains(damaged.name)) {
        _namedFiles.insert(damaged.name);
        uiController->showError(damaged.notice());
    }
}

/// With a cached structure, the user chooses between it and another attempt, as when the server cannot be reached.
void ResourceManagerController::failUpdate(const QString& message)
{
    if (!_cached)
        return failWith(message);
    askToStartOffline(updateFailed.label, updateFailed.message);
    uiController->showError(message);
}

/// Shows the error, and starts over when the user has dismissed it.
void ResourceManagerController::failWith(const QString& message)
{
    offerStoredApp(false);
    uiController->showError(message)->addEventListenerOnce(Event::CANCEL, this, &ResourceManagerController::retry);
}

/// While the server is tested or the update is on its way, the user need not wait for it.
void ResourceManagerController::offerStoredApp(bool offered)
{
    ownView().offerStoredStart(offered && _cached);
}

/// Ends the update where it is, which puts back what it has replaced, and starts as after a failed one.
void ResourceManagerController::startStoredApp()
{
    _monitor->removeEventListeners(this);
    _structureDownloader.reset();
    _resourceDownloader.reset();
    initView(*_cached, /*offline=*/true);
}

/// The cached structure, if it names a server. One that has been edited by hand may not.
const AppStructure* ResourceManagerController::cacheNamingServer() const
{
    return _cached && !_cached->protocol().isEmpty() && !_cached->domain().isEmpty() ? &*_cached : nullptr;
}

ResourceManagerView& ResourceManagerController::ownView() const
{
    return static_cast<ResourceManagerView&>(*view());
}

} // namespace ry
