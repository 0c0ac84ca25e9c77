/*
 * Turns a filter or a corner radius into QML source and sets the compiled component as the effect
 * of the item's layer. An empty source, an item without pixels or a component that is not ready
 * switches the layer off instead. Both public functions use the item's one layer, so the later
 * call replaces what the earlier one set.
 */
#include "ryToolkit/qml/Effects.h"

#include "ryToolkit/qml/QmlItem.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>

namespace ry::effects {
namespace {

QString sourceOf(std::monostate)
{
    return {};
}

QString sourceOf(const BlurFilter& blur)
{
    // One box of this length spreads a point as far as the repeated shorter one does.
    const qreal stretch = std::sqrt(std::max(blur.quality, 1));
    // A size of 4 at quality 4 is stretched by 2, which gives a length of 8 and 9 samples.
    const auto pass = [stretch](qreal size) {
        return QString("length: %1; samples: %2").arg(size * stretch).arg(std::ceil(size * stretch) + 1);
    };
    return QString(R"(Item {
        id: effect
        property var source
        DirectionalBlur { id: across; anchors.fill: parent; visible: false; source: effect.source; angle: 90; %1 }
        DirectionalBlur { anchors.fill: parent; source: across; angle: 0; %2
            layer.enabled: true; layer.textureSize: effect.source.textureSize }
    })")
        .arg(pass(blur.blurX), pass(blur.blurY));
}

QString sourceOf(const GlowFilter& glow)
{
    QColor color = QColor::fromRgb(glow.color);
    color.setAlphaF(static_cast<float>(glow.alpha));
    // A blur of 6 takes 13 samples, the centre and 6 to each side. A strength of 2 gives a spread
    // of 0.5, and one of 1 or less gives 0.
    return QString(R"(Glow { color: "%1"; radius: %2; samples: %3; spread: %4; transparentBorder: true })")
        .arg(color.name(QColor::HexArgb))
        .arg(glow.blur)
        .arg(2 * std::ceil(glow.blur) + 1)
        .arg(1 - 1 / std::max<qreal>(glow.strength, 1));
}

bool hasShaders(const QQuickItem& item)
{
    return item.window() && QSGRendererInterface::isApiRhiBased(item.window()->rendererInterface()->graphicsApi());
}

void setEffect(QQuickItem& item, const QString& source, qreal pixelScale)
{
    if (!hasShaders(item))
        return;
    auto* layer = item.property("layer").value<QObject*>();
    const QSize pixels = (item.size() * pixelScale).toSize();
    QQmlComponent* effect = nullptr;
    if (!source.isEmpty() && !pixels.isEmpty())
        effect = &qmlComponent("import QtQuick\nimport Qt5Compat.GraphicalEffects\n" + source.toUtf8());

    const bool isUsable = effect && effect->isReady();
    // The layer is set up before it is enabled below. Its texture has the size in screen pixels,
    // so that the item stays sharp when scaled.
    if (isUsable) {
        layer->setProperty("effect", QVariant::fromValue(effect));
        layer->setProperty("textureSize", pixels);
        layer->setProperty("smooth", true);
    }
    layer->setProperty("enabled", isUsable);
}

} // namespace

void setFilter(QQuickItem& item, const Filter& filter, qreal pixelScale)
{
    setEffect(item, std::visit([](const auto& kind) { return sourceOf(kind); }, filter), pixelScale);
}

void setRoundedCorners(QQuickItem& item, qreal radius, qreal pixelScale)
{
    // The mask is drawn enlarged by the scale rounded up: at 1.5, a radius of 8 becomes 16 in a
    // rectangle of twice the size.
    const QString source = QString(R"(OpacityMask {
        id: effect
        maskSource: Rectangle { width: effect.width * %2; height: effect.height * %2; radius: %1 * %2 }
    })")
                               .arg(radius)
                               .arg(std::ceil(pixelScale));
    setEffect(item, radius > 0 ? source : QString(), pixelScale);
}

} // namespace ry::effects
