#pragma once

#include "ryModules/ResourceManager/AppStructure.h"
#include "ryModules/ResourceManager/DownloadCause.h"
#include "ryPlatform/events/EventDispatcher.h"

#include <QSet>

#include <deque>

namespace ry {

class IDataController;
class IUIController;
class ResourceFileDownloader;

/// Downloads the resources whose versions differ between two structures, one at a time.
///
/// Each category's default and all workers are put in place first, and language and skin are switched to them. The rest
/// is put in place only when all of it has arrived. Dispatches `progress` over the whole run, then `complete`, or
/// `error` at the first failure.
class ResourceDownloader : public virtual EventDispatcher {
public:
    ResourceDownloader(const std::optional<AppStructure>& cached, AppStructure online, IDataController* dataController,
                       IUIController* uiController);
    ~ResourceDownloader() override;

    /// Call it once. With nothing to download it completes before it returns.
    void start();

    /// After `error`: the resource that failed, as its name and category, such as "Blank (modules)".
    const QString& failedResource() const { return _failedResource; }
    DownloadCause failureCause() const { return _failureCause; }

private:
    struct Step {
        enum class Action { Resolve, Download, Finalize, SwitchToDefaults };

        Action action;
        ResourceFileDownloader* file = nullptr;
    };

    void add(const XML& category, const XML& resource, IDataController* dataController);
    void runStep();
    void onStepComplete();

    AppStructure _online;
    IUIController* _uiController;
    std::deque<std::unique_ptr<ResourceFileDownloader>> _files; ///< Those that go first stand first.
    int _preloadCount = 0;
    QSet<QString> _destinations;
    std::deque<Step> _steps; ///< The front one is running.
    qint64 _finishedBytes = 0;
    qint64 _totalBytes = 0;
    QString _failedResource;
    DownloadCause _failureCause = DownloadCause::ServerRefused;
};

} // namespace ry
