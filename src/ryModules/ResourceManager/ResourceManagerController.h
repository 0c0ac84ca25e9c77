#pragma once

#include "ryClasses/RyModuleController.h"
#include "ryCommonLibrary/tools/PopUpOpener.h"
#include "ryModules/ResourceManager/AppStructure.h"

#include <QSet>

namespace ry {

class DamagedFileEvent;
class InternetConnectionMonitor;
class ProgressEvent;
class ResourceDownloader;
class ResourceFileDownloader;
class ResourceManagerUIController;
class ResourceManagerView;

/// The one module that the application carries itself, named `resources`. Its build is the start-up: it finds the
/// server, brings structure and resources up to date or falls back on the cached ones, and adds the other modules.
///
/// A failed attempt is followed by another, but never before the user has answered a dialog. Whenever a cached
/// structure is there, the user may start from it instead, also while the server is tested or the update is on its way.
///
/// A stored file that proves damaged or refused, the cached structure included, is forgotten in the cache, so that the
/// next update downloads it again, and named in the error dialog at each start until then.
/// The structure node's child `domain` names the server for as long as no cached structure does.
class ResourceManagerController : public RyModuleController {
public:
    ResourceManagerController();
    ~ResourceManagerController() override;

    /// Ends the start-up with this structure. With `offline`, no download has applied its language, skin and connection
    /// settings yet.
    void initView(const AppStructure& structure, bool offline);

protected:
    /// Runs one attempt.
    void build(const XML& structure) override;
    void destroy() override;

private:
    void chooseServer();
    void askForDomain();
    void connectTo(const QString& protocol, const QString& domain);
    void onConnectionTested();
    QString connectionFailure() const;
    void askToStartOffline(const QString& label, const QString& message);

    void downloadStructure();
    void openStructure(const Status& downloaded);
    void updateLoadingData(const ProgressEvent& progress);
    void downloadReady(const Status& downloaded);

    void offerStoredApp(bool offered);
    void startStoredApp();

    Status cache(const AppStructure& structure) const;
    void forgetDamagedCache(const QString& reason);
    void forgetDamaged(const DamagedFileEvent& damaged);

    void writeRecords(const AppStructure& structure);
    void failUpdate(const QString& message);
    void failWith(const QString& message);
    void retry() { build(structureXML); }

    const AppStructure* cacheNamingServer() const;
    QString givenDomain() const { return structureXML.child("domain").text(); }
    ResourceManagerView& ownView() const;

    QString _protocol;
    QString _domain;
    std::optional<AppStructure> _cached;
    std::optional<AppStructure> _online;
    std::unique_ptr<InternetConnectionMonitor> _monitor;
    std::unique_ptr<ResourceFileDownloader> _structureDownloader;
    std::unique_ptr<ResourceDownloader> _resourceDownloader;
    std::unique_ptr<ResourceManagerUIController> _maintenance;
    PopUpOpener _question;
    /// The stored files that the error dialog has named as unusable in this run.
    QSet<QString> _namedFiles;
};

} // namespace ry
