#pragma once

#include "ryToolkit/styles/Style.h"

namespace ry {

class IDynamicSkinManager;
class UIComponent;

/// One row of a control's key table: the style that holds a theme key, the style that a refresh fills from it, and the
/// key that a new control starts with, if any. The types of the two styles choose the lookup.
class ThemeKey {
public:
    constexpr ThemeKey(const StyleKey<QString>& key, const StyleKey<QRgb>& color, const char* initialKey = nullptr)
        : ThemeKey(key, color, Lookup::Color, initialKey)
    {
    }
    constexpr ThemeKey(const StyleKey<QStringList>& keys, const StyleKey<QList<QRgb>>& colors)
        : ThemeKey(keys, colors, Lookup::Colors, nullptr)
    {
    }
    constexpr ThemeKey(const StyleKey<QString>& key, const StyleKey<QString>& family, const char* initialKey = nullptr)
        : ThemeKey(key, family, Lookup::Font, initialKey)
    {
    }
    constexpr ThemeKey(const StyleKey<qreal>& units, const StyleKey<qreal>& pixels, qreal initialUnits = 0)
        : ThemeKey(units, pixels, Lookup::FontSize, nullptr)
    {
        _initialUnits = initialUnits;
    }

    void setInitialKey(UIComponent& control) const;
    /// A key that is unset, empty or 0 leaves the resolved style as it is.
    void resolve(UIComponent& control, IDynamicSkinManager& manager) const;

private:
    enum class Lookup { Color, Colors, Font, FontSize };

    constexpr ThemeKey(const StyleId& key, const StyleId& resolved, Lookup lookup, const char* initialKey)
        : _key(&key)
        , _resolved(&resolved)
        , _lookup(lookup)
        , _initialKey(initialKey)
    {
    }

    const StyleId* _key;
    const StyleId* _resolved;
    Lookup _lookup;
    const char* _initialKey;
    qreal _initialUnits = 0;
};

} // namespace ry
