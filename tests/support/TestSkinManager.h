#pragma once

#include "ryCommonLibrary/interfaces/IDynamicSkinManager.h"
#include "ryPlatform/graphics/IconClass.h"

#include <QHash>

namespace ry::test {

/// Answers from its own tables and then from the built-in theme. Changing a table dispatches nothing.
class TestSkinManager : public IDynamicSkinManager {
public:
    TestSkinManager();

    void setDpiScale(double scale) override { dpiScale = scale; }
    void setSkin(const QString&) override {}
    bool touchControl() const override { return touch; }

    QRgb getColor(const QString& key) const override { return colors.value(key); }
    QString getFont(const QString& key) const override { return fonts.value(key, "Arial"); }
    double getFontSize(double size) const override;
    std::unique_ptr<DisplayObject> getIcon(const QString& name) const override;
    QImage getImage(const QString& name) const override;
    Class<Skin> getSkinClass(const QString& name) const override;

    /// These two start with the built-in theme's entries.
    QHash<QString, QRgb> colors;
    QHash<QString, QString> fonts;
    QHash<QString, IconClass> icons;
    QHash<QString, Class<Skin>> skins;
    double dpiScale = 1;
    bool touch = false;
};

} // namespace ry::test
