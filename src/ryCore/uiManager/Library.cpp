/*
 * Holds the theme entries of one package or of the application and answers lookups in them. The
 * constructor reads the entries at once where there is no package to load; otherwise `load` starts
 * a `PackageLoader` and `packageLoaded` reads them after a success. `_applicationDomain` marks a
 * library as loaded: `load` then only reports, and icons and skins are found from then on.
 */
#include "ryCore/uiManager/Library.h"

#include "ryCommonLibrary/tools/files/PackageLoader.h"
#include "ryPlatform/Trace.h"
#include "ryPlatform/device/Device.h"
#include "ryPlatform/events/Outcome.h"
#include "ryPlatform/xml/XML.h"
#include "ryToolkit/graphics/SvgGraphic.h"

namespace ry {

Library::Library(QString path, QString name)
    : _path(std::move(path))
    , _theme(std::move(name))
{
    if (_path.isEmpty() || Device::current().isIOS())
        readThemeEntries();
}

Library::~Library() = default;

void Library::load()
{
    if (_applicationDomain) {
        dispatchEvent(Event::COMPLETE);
        return;
    }
    _loader = std::make_unique<PackageLoader>(_path);
    listenForOutcome(*_loader, this, &Library::packageLoaded);
    _loader->load();
}

void Library::packageLoaded(const Status& outcome)
{
    // The loader is dropped before the outcome goes out. Dropping it afterwards would also drop
    // the new one that a listener starts by calling `load` again after a failure.
    _registered = std::exchange(_loader, nullptr)->registered();
    if (outcome)
        readThemeEntries();
    // Comes last, so that listeners of `complete` find the entries in place.
    dispatchOutcome(*this, outcome);
}

void Library::readThemeEntries()
{
    _applicationDomain = &ClassRegistry::instance();
    if (const std::optional<FontClass> holder = _theme.fontClass()) {
        _fonts = readTable(holder->xmlFile);
        for (const FontFace& face : holder->skinFonts)
            face.install();
    }
    if (const std::optional<ColorClass> holder = _theme.colorClass())
        _colors = readTable(holder->xmlFile);
    _imageClass = _theme.imageClass().value_or(ImageClass());
}

Library::Table Library::readTable(const QByteArray& xmlFile) const
{
    // A table that does not parse counts as empty, and the library goes on with its other entries.
    const Result<XML> root = XML::parse(xmlFile);
    if (!root) {
        trace(QStringLiteral("Ignoring a theme table of the library \"%1\": %2").arg(_path, root.error()));
        return {};
    }

    Table table;
    // The first of several entries with the same name wins; without the test, `insert` would let
    // the last one replace it.
    for (const XML& entry : root->children()) {
        if (!table.contains(entry.name()))
            table.insert(entry.name(), entry.text().trimmed());
    }
    return table;
}

QRgb Library::getColor(const QString& key) const
{
    const QString text = _colors.value(key);
    // "0xFF0000" is read in base 16 and gives 16711680, "255" in base 10 gives 255. A missing key
    // or text that is no number gives 0.
    return text.toUInt(nullptr, text.startsWith(u"0x", Qt::CaseInsensitive) ? 16 : 10);
}

std::unique_ptr<DisplayObject> Library::getIcon(const QString& key) const
{
    const IconClass icon = iconClass(key);
    return icon ? std::make_unique<SvgGraphic>(icon) : nullptr;
}

} // namespace ry
