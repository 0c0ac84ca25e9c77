/*
 * Applies what skins share: colours from styles at each layout, dimming and a change of elements
 * by state, and the capture of a silhouette. The host is simply the parent element, so without a
 * skinnable parent there is none.
 */
#include "ryToolkit/skins/Skin.h"

#include "ryPlatform/classes/ClassRegistry.h"
#include "ryToolkit/graphics/Shape.h"
#include "ryToolkit/skins/Skinnable.h"
#include "ryToolkit/stage/Silhouette.h"

namespace ry {

Class<Skin> Skin::builtIn(const QString& name)
{
    return ClassRegistry::instance().find<Skin>(QStringLiteral("ryDynamicSkins.Default.skinClasses::") + name);
}

Skin::Skin(State initialState)
    : _state(initialState)
{
    shareParentStyles();
}

Skinnable* Skin::hostComponent() const
{
    return dynamic_cast<Skinnable*>(parentElement());
}

void Skin::setCurrentState(State state)
{
    constexpr qreal dimmed = 0.5;
    // Stored before the rest, since `isIn` and `stateChanged` read it.
    _state = state;
    if (_dimsWhenDisabled)
        setAlpha(isIn(State::disabled, State::disabledWithPrompt, State::inactive) ? dimmed : 1);
    invalidateLayout();
    stateChanged();
}

QImage Skin::capture(qreal pixelScale)
{
    // The hooks enclose the capture, so that what the first one changes for it can be undone by
    // the second.
    beginCapture();
    QImage image = Silhouette::of(*this, pixelScale, _uncaptured);
    endCapture();
    return image;
}

bool Skin::accepts(const Skinnable&) const
{
    return true;
}

void Skin::useContentBackground(Shape& shape)
{
    _contentBackgrounds.emplace_back(&shape);
}

void Skin::include(DisplayObject& element, bool included)
{
    // An element that is already here is not added again and keeps its place.
    if (!included)
        removeElement(&element);
    else if (element.parentElement() != this)
        addElement(&element);
}

void Skin::layOut(QSizeF size)
{
    constexpr QRgb white = 0xffffff;
    for (const auto& element : _contentBackgrounds) {
        // The references are weak, so a shape that is gone is skipped. Only shapes get into this
        // list, which makes the cast valid.
        if (auto* shape = static_cast<Shape*>(element.get()))
            shape->setFill(styleOr(Style::contentBackgroundColor, white), styleOr(Style::contentBackgroundAlpha, 1));
    }
    if (_usesChromeColor)
        setTint(style(Style::chromeColor));
    Group::layOut(size);
}

void Skin::partsAdded()
{
    // Without a host there is nothing to bind yet, so the call does nothing.
    if (Skinnable* host = hostComponent())
        host->bindParts();
}

} // namespace ry
