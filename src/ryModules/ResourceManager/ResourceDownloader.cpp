#include "ryModules/ResourceManager/ResourceDownloader.h"

#include "ryCommonLibrary/interfaces/IUIController.h"
#include "ryModules/ResourceManager/ResourceFileDownloader.h"
#include "ryPlatform/classes/Package.h"
#include "ryPlatform/device/Device.h"
#include "ryPlatform/events/CallLater.h"
#include "ryPlatform/events/ErrorEvent.h"
#include "ryPlatform/events/ProgressEvent.h"
#include "ryPlatform/translation/LanguagePack.h"

#include <ranges>

namespace ry {
namespace {

bool isWorkers(const XML& category)
{
    return category.name() == u"workers";
}

/// On iOS the application carries its packages and language packs itself.
bool isCarried(const XML& category)
{
    const QString type = category.attribute("fileType");
    return Device::current().isIOS() && !isWorkers(category)
        && (type == package::suffix || type == LanguagePack::suffix);
}

QString versionIn(const std::optional<AppStructure>& structure, const XML& category, const XML& resource)
{
    const XML entry = structure ? structure->content().child(category.name()).child(resource.name()) : XML();
    return entry ? entry.text() : "noData";
}

} // namespace

ResourceDownloader::ResourceDownloader(const std::optional<AppStructure>& cached, AppStructure online,
                                       IDataController* dataController, IUIController* uiController)
    : _online(std::move(online))
    , _uiController(uiController)
{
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
    const QString stem = category.name() + u'/' + category.attribute("prefix") + resource.name();
    const QString version = resource.text().isEmpty() ? QString() : "_v" + resource.text();
    const QString type = category.attribute("fileType");

    // A resource that is listed twice would find its temporary file gone the second time.
    if (_destinations.contains(stem + type))
        return;
    _destinations.insert(stem + type);

    auto file = std::make_unique<ResourceFileDownloader>(_online.serverURL(), stem + version + type, stem + type,
                                                         resource.flag("extract"), dataController);
    file->addEventListener(Event::COMPLETE, this, &ResourceDownloader::onStepComplete);
    file->addEventListener(
        ErrorEvent::ERROR, this,
        [this, failed = file.get(), label = resource.name() + " (" + category.name() + ')'](ErrorEvent error) {
            _failedResource = label;
            _failureCause = failed->failureCause();
            dispatchEvent(error);
        });
    file->addEventListener(ProgressEvent::PROGRESS, this, [this](const ProgressEvent& event) {
        dispatchEvent(ProgressEvent(_finishedBytes + event.bytesLoaded, _totalBytes));
    });

    if (isWorkers(category) || category.attribute("default") == resource.name()) {
        _files.push_front(std::move(file));
        ++_preloadCount;
    } else {
        _files.push_back(std::move(file));
    }
}

void ResourceDownloader::start()
{
    using enum Step::Action;
    const auto plan = [this](Step::Action action, auto&& files) {
        for (const auto& file : files)
            _steps.push_back({action, file.get()});
    };
    const auto preloaded = _files | std::views::take(_preloadCount);
    const auto others = _files | std::views::drop(_preloadCount);

    plan(Resolve, _files);
    plan(Download, preloaded);
    plan(Finalize, preloaded | std::views::reverse);
    _steps.push_back({SwitchToDefaults});
    plan(Download, others);
    plan(Finalize, others);
    runStep();
}

void ResourceDownloader::runStep()
{
    if (_steps.empty()) {
        dispatchEvent(Event::COMPLETE);
        return;
    }
    switch (const Step step = _steps.front(); step.action) {
    case Step::Action::Resolve:
        return step.file->init();
    case Step::Action::Download:
        return step.file->download();
    case Step::Action::Finalize:
        return step.file->finalize();
    case Step::Action::SwitchToDefaults:
        _uiController->setLanguage(_online.defaultLanguage());
        _uiController->setSkin(_online.defaultSkin());
        _steps.pop_front();
        return runStep();
    }
}

void ResourceDownloader::onStepComplete()
{
    const Step step = _steps.front();
    _steps.pop_front();
    if (step.action == Step::Action::Resolve)
        _totalBytes += step.file->fileSize();
    else if (step.action == Step::Action::Download)
        _finishedBytes += step.file->fileSize();

    // Moving a file completes at once, so a direct call would nest as deep as the list is long.
    callLater(this, [this] { runStep(); });
}

} // namespace ry
