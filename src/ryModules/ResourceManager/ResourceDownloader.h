#pragma once

#include "ryModules/ResourceManager/AppStructure.h"
#include "ryModules/ResourceManager/DownloadCause.h"
#include "ryModules/ResourceManager/UpdateJournal.h"
#include "ryPlatform/events/EventDispatcher.h"

#include <QSet>

#include <deque>

namespace ry {

class ErrorEvent;
class IDataController;
class IUIController;
class ResourceFileDownloader;

/// Downloads the resources whose versions differ between two structures, one at a time.
///
/// Each category's default and all workers are put in place first, and language and skin are switched to them. The rest
/// is put in place only when all of it has arrived. Dispatches `progress` over the whole run, then `complete`, or
/// `error` at the first failure.
///
/// A resource whose file would land on one of the shell's own places fails the run before anything is downloaded.
///
/// The files that it replaces, also those of archives, are kept until `commit`. Deleting it before then, after a
/// failure or in the middle of the run, puts them all back and removes what it has staged, so the stored files stay
/// those that the cached structure names.
class ResourceDownloader : public virtual EventDispatcher {
public:
    ResourceDownloader(const std::optional<AppStructure>& cached, AppStructure online, IDataController* dataController,
                       IUIController* uiController);
    ~ResourceDownloader() override;

    /// Call it once. With nothing to download it completes before it returns.
    void start();

    /// After `complete`, once the cached structure names the new versions.
    void commit();
    /// Puts the former files back, and language and skin with them when the run has switched them.
    void takeBack();

    /// After `error`: the resource that failed, as its name and category, such as "Blank (modules)".
    const QString& failedResource() const { return _failedResource; }
    DownloadCause failureCause() const { return _failureCause; }

private:
    struct Entry {
        std::unique_ptr<ResourceFileDownloader> file;
        QString name; ///< Below the storage directory.
        XML category;
        XML resource;
    };

    struct Step {
        enum class Action { Resolve, Download, Finalize, SwitchToDefaults };

        Action action;
        Entry* entry = nullptr;
    };

    void add(const XML& category, const XML& resource, IDataController* dataController);
    void runStep();
    void finalize(const Entry& entry);
    void onStepComplete();
    void fail(const XML& category, const XML& resource, ErrorEvent error, DownloadCause cause);
    void switchTo(const AppStructure& structure);

    std::optional<AppStructure> _cached;
    AppStructure _online;
    IUIController* _uiController;
    UpdateJournal _journal;
    std::deque<Entry> _files; ///< Those that go first stand first.
    int _preloadCount = 0;
    QSet<QString> _destinations;
    /// The first resource whose file would land on a place of the shell's own: null, or the resource and its category.
    std::pair<XML, XML> _refused;
    std::deque<Step> _steps; ///< The front one is running.
    qint64 _finishedBytes = 0;
    qint64 _totalBytes = 0;
    bool _hasSwitched = false;
    QString _failedResource;
    DownloadCause _failureCause = DownloadCause::ServerRefused;
};

} // namespace ry
