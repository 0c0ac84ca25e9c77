#include "ryToolkit/skins/Skin.h"

#include "ryPlatform/classes/ClassRegistry.h"
#include "ryToolkit/skins/Skinnable.h"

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
    _state = state;
    if (_dimsWhenDisabled)
        setAlpha(isIn(State::disabled, State::disabledWithPrompt) ? dimmed : 1);
    invalidateLayout();
    stateChanged();
}

bool Skin::accepts(const Skinnable&) const
{
    return true;
}

void Skin::partsAdded()
{
    if (Skinnable* host = hostComponent())
        host->bindParts();
}

} // namespace ry
