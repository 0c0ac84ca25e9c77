/*
 * Registers a theme's fonts, colours, images and icons under names built from the theme's name,
 * and looks them up again by the same names. addFolder() reads whatever a folder holds and passes
 * it to the setters, which store it in the registry. The theme itself keeps only its name and a
 * pointer to that registry, so the registry must outlive it, and two themes with the same name and
 * registry see the same entries.
 */
#include "ryDynamicSkins/Theme.h"

#include "ryPlatform/Trace.h"
#include "ryPlatform/files/Files.h"

#include <QDir>

namespace ry {

namespace {

template<typename Value>
std::optional<Value> find(const ClassRegistry& registry, const QString& name)
{
    const auto* found = registry.findValue<Value>(name);
    return found ? std::optional(*found) : std::nullopt;
}

// A file that can't be read is traced and gives empty content, so its entry is still registered,
// only without data.
QByteArray contentOf(const QFileInfo& file)
{
    const auto content = files::read(file.filePath());
    if (!content)
        trace(content.error());
    return content ? *content : QByteArray();
}

QFileInfoList filesIn(const QString& folder, const QStringList& patterns = {})
{
    return QDir(folder).entryInfoList(patterns, QDir::Files, QDir::Name);
}

/// Every face twice: first for drawing, then under the name that text is measured with.
QList<FontFace> facesIn(const QString& folder)
{
    QList<FontFace> drawing;
    QList<FontFace> measuring;
    for (const QFileInfo& file : filesIn(folder, {"*.ttf", "*.otf"})) {
        drawing.append({contentOf(file)});
        // Reuses the bytes just read, so each font file is read once for its two faces.
        measuring.append({drawing.last().file, FontFace::measuringSuffix});
    }
    return drawing + measuring;
}

} // namespace

Theme::Theme(QString name, ClassRegistry& registry)
    : _name(std::move(name))
    , _registry(&registry)
{
}

void Theme::addFolder(const QString& folder) const
{
    if (const QFileInfo table(folder + "/colors/colors.xml"); table.exists())
        setColorClass({contentOf(table)});
    // Faces are registered only together with the table: a fonts folder without fonts.xml adds
    // nothing.
    if (const QFileInfo table(folder + "/fonts/fonts.xml"); table.exists())
        setFontClass({contentOf(table), facesIn(table.path())});

    ImageClass holder;
    // The key drops only the last suffix. Files that then share a name replace each other in name
    // order: of logo.jpg and logo.png, the latter stays.
    for (const QFileInfo& file : filesIn(folder + "/images"))
        holder.images.insert(file.completeBaseName(), EmbeddedImage(contentOf(file)));
    // Without pictures no entry is made, so an empty folder does not register an empty holder.
    if (!holder.images.isEmpty())
        setImageClass(std::move(holder));

    for (const QFileInfo& file : filesIn(folder + "/icons", {"*.svg"}))
        addIcon(file.completeBaseName(), IconClass(contentOf(file)));
}

void Theme::setFontClass(FontClass holder) const
{
    _registry->addValue(entry("fonts", "FontClass"), std::move(holder));
}

void Theme::setColorClass(ColorClass holder) const
{
    _registry->addValue(entry("colors", "ColorClass"), std::move(holder));
}

void Theme::setImageClass(ImageClass holder) const
{
    _registry->addValue(entry("images", "ImageClass"), std::move(holder));
}

void Theme::addIcon(const QString& name, IconClass icon) const
{
    _registry->addValue(entry("icons", name), std::move(icon));
}

std::optional<FontClass> Theme::fontClass() const
{
    return find<FontClass>(*_registry, entry("fonts", "FontClass"));
}

std::optional<ColorClass> Theme::colorClass() const
{
    return find<ColorClass>(*_registry, entry("colors", "ColorClass"));
}

std::optional<ImageClass> Theme::imageClass() const
{
    return find<ImageClass>(*_registry, entry("images", "ImageClass"));
}

IconClass Theme::icon(const QString& name) const
{
    return find<IconClass>(*_registry, entry("icons", name)).value_or(IconClass());
}

Class<Skin> Theme::skin(const QString& name) const
{
    return _registry->find<Skin>(skinEntry(name));
}

// Setters and getters must both build their names here, or lookups miss. For the theme Ocean, the
// font entry is "ryDynamicSkins.Ocean.fonts::FontClass".
QString Theme::entry(const QString& package, const QString& name) const
{
    return "ryDynamicSkins." + _name + '.' + package + "::" + name;
}

} // namespace ry
