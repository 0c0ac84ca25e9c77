#include "ryCore/uiManager/DynamicSkinManager.h"

#include "ryCommonLibrary/events/DamagedFileEvent.h"

#include "ryCore/uiManager/Library.h"
#include "ryPlatform/Trace.h"
#include "ryPlatform/classes/Package.h"
#include "ryPlatform/device/Device.h"
#include "ryPlatform/events/ErrorEvent.h"
#include "ryPlatform/files/Files.h"
#include "ryPlatform/files/Storage.h"
#include "ryToolkit/display/DisplayObject.h"

#include <QFileInfo>

namespace ry {
namespace {

constexpr QLatin1String skinFolder("skins");
constexpr QLatin1String skinPrefix("Qelvo_DynamicSkin_");
constexpr QLatin1String fallbackFont("Arial");

/// A theme unit is one pixel at this density, and grows more slowly than the density does.
constexpr double unitDensity = 240;
constexpr double densityDamping = 120;

} // namespace

DynamicSkinManager::DynamicSkinManager()
{
    addLibrary(std::make_unique<Library>());
    setDpiScale(1);
}

DynamicSkinManager::~DynamicSkinManager() = default;

void DynamicSkinManager::setDpiScale(double scale)
{
    const Device& device = Device::current();
    _dpi = device.densityClass() * scale / (device.isIOS() ? 2 : 1);
    dispatchEvent(Event::CHANGE);
}

double DynamicSkinManager::getFontSize(double size) const
{
    return size * (_dpi + densityDamping) / (unitDensity + densityDamping);
}

void DynamicSkinManager::setSkin(const QString& name)
{
    if (name.isEmpty())
        skinSettled(_skins.emplace_back().get());
    else
        loadSkin(name);
}

void DynamicSkinManager::loadSkin(const QString& name)
{
    const Result<QString> path = files::resolveInside(storage::path(skinFolder), skinPrefix + name + package::suffix);
    if (!path) {
        trace("Cannot load the skin: " + path.error());
        return;
    }

    Library* library = _skins.emplace_back(std::make_unique<Library>(*path, name)).get();
    library->addEventListenerOnce(Event::COMPLETE, this, [this, library] { skinSettled(library); });
    library->addEventListenerOnce(ErrorEvent::ERROR, this, [this, library, path = *path](const ErrorEvent& error) {
        skinFailed(library);
        if (QFileInfo::exists(path))
            dispatchEvent(DamagedFileEvent(skinFolder + u'/' + QFileInfo(path).fileName(), error.text,
                                           error.code == package::refusalCode));
    });
    library->load();
}

void DynamicSkinManager::skinSettled(const Library* library)
{
    // Nothing can fall back past this one any more. Those that still load stay until they have reported.
    const auto settled = std::ranges::find(_skins.rbegin(), _skins.rend(), library, &std::unique_ptr<Library>::get);
    const auto earlier = std::ranges::subrange(_skins.begin(), std::prev(settled.base()));
    const auto obsolete =
        std::ranges::remove_if(earlier, [](const auto& skin) { return !skin || skin->applicationDomain(); });
    _skins.erase(obsolete.begin(), obsolete.end());
    dispatchEvent(Event::CHANGE);
}

void DynamicSkinManager::skinFailed(const Library* library)
{
    const bool wasCurrent = library == skin();
    std::erase_if(_skins, [library](const auto& skin) { return skin.get() == library; });

    // Whatever was skinned in the meantime got the built-in theme, and has to follow the earlier skin back.
    if (wasCurrent && skin() && skin()->applicationDomain())
        dispatchEvent(Event::CHANGE);
}

template<typename Test>
Library* DynamicSkinManager::firstLibrary(Test test) const
{
    if (skin() && test(*skin()))
        return skin();
    const auto found = std::ranges::find_if(_libraries, [&](const auto& library) { return test(*library); });
    return found == _libraries.end() ? nullptr : found->get();
}

template<typename Value>
Value DynamicSkinManager::lookUp(const QString& key, bool (Library::*has)(const QString&) const,
                                 Value (Library::*get)(const QString&) const, Value fallback) const
{
    const Library* library = firstLibrary([&](const Library& candidate) { return (candidate.*has)(key); });
    return library ? (library->*get)(key) : std::move(fallback);
}

QRgb DynamicSkinManager::getColor(const QString& key) const
{
    return lookUp(key, &Library::hasColor, &Library::getColor);
}

QString DynamicSkinManager::getFont(const QString& key) const
{
    return lookUp<QString>(key, &Library::hasFont, &Library::getFont, fallbackFont);
}

std::unique_ptr<DisplayObject> DynamicSkinManager::getIcon(const QString& name) const
{
    return lookUp(name, &Library::hasIcon, &Library::getIcon);
}

QImage DynamicSkinManager::getImage(const QString& name) const
{
    return lookUp(name, &Library::hasImage, &Library::getImage);
}

Class<Skin> DynamicSkinManager::getSkinClass(const QString& name) const
{
    return lookUp(name, &Library::hasSkin, &Library::getSkin);
}

void DynamicSkinManager::addLibrary(std::unique_ptr<Library> library)
{
    if (library)
        _libraries.push_back(std::move(library));
}

Library* DynamicSkinManager::getLibrary(const QString& path) const
{
    return firstLibrary([&path](const Library& library) { return library.path() == path; });
}

} // namespace ry
