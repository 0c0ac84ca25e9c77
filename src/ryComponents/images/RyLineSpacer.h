#pragma once

#include "ryCommonLibrary/interfaces/IDynamicSkinComponent.h"
#include "ryToolkit/graphics/Line.h"

namespace ry {

/// A separator line whose colour and length come from the theme. It is a graphic, which the refresh walk passes over,
/// so its owner calls `refreshSkin`.
class RyLineSpacer : public Line, public virtual IDynamicSkinComponent {
public:
    RyLineSpacer();

    QRgb color() const { return stroke().value_or(Stroke()).color; }
    void setColor(QRgb color) { setStroke(color); }

    /// A colour key and two lengths in theme units. A refresh passes over each that is empty or 0.
    const QString& dynamicColor() const { return _dynamicColor; }
    void setDynamicColor(const QString& key) { _dynamicColor = key; }
    qreal dynamicWidth() const { return _dynamicWidth; }
    void setDynamicWidth(qreal units) { _dynamicWidth = units; }
    qreal dynamicHeight() const { return _dynamicHeight; }
    void setDynamicHeight(qreal units) { _dynamicHeight = units; }

    void refreshSkin(IDynamicSkinManager& manager) override;
    RefreshSkinFunction refreshSkinFunction() const override { return _refresh; }
    void setRefreshSkinFunction(RefreshSkinFunction function) override { _refresh = std::move(function); }

private:
    QString _dynamicColor;
    qreal _dynamicWidth = 0;
    qreal _dynamicHeight = 0;
    RefreshSkinFunction _refresh;
};

} // namespace ry
