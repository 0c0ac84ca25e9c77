/*
 * Answers skin lookups from tables that a test may edit. Fonts and colours are copied from the
 * built-in theme at construction, icons and skin classes fall back to it at each lookup, and
 * images come straight from it.
 */
#include "support/TestSkinManager.h"

#include "ryDynamicSkins/Theme.h"
#include "ryPlatform/xml/XML.h"
#include "ryToolkit/graphics/SvgGraphic.h"

namespace ry::test {
namespace {

Theme builtIn()
{
    return Theme("Default");
}

} // namespace

TestSkinManager::TestSkinManager()
{
    const FontClass fontClass = builtIn().fontClass().value();
    for (const FontFace& face : fontClass.skinFonts)
        face.install();

    const auto fontTable = XML::parse(fontClass.xmlFile);
    for (const XML& entry : fontTable->children())
        fonts.insert(entry.name(), entry.text());
    const auto colorTable = XML::parse(builtIn().colorClass().value().xmlFile);
    // Base 0 lets the prefix choose the base, so "0xff" gives 255; text that is no number gives 0.
    for (const XML& entry : colorTable->children())
        colors.insert(entry.name(), entry.text().toUInt(nullptr, 0));
}

double TestSkinManager::getFontSize(double size) const
{
    // At scale 1 a size of 18 becomes 18 * 280 / 360 = 14; at 1.5 it stays 18.
    return size * (160 * dpiScale + 120) / 360;
}

std::unique_ptr<DisplayObject> TestSkinManager::getIcon(const QString& name) const
{
    const IconClass icon = icons.value(name, builtIn().icon(name));
    return icon ? std::make_unique<SvgGraphic>(icon) : nullptr;
}

QImage TestSkinManager::getImage(const QString& name) const
{
    return builtIn().imageClass().value().images.value(name).create();
}

Class<Skin> TestSkinManager::getSkinClass(const QString& name) const
{
    return skins.value(name, builtIn().skin(name));
}

} // namespace ry::test
