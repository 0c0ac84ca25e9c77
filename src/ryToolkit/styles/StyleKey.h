#pragma once

#include "ryPlatform/classes/Class.h"
#include "ryPlatform/graphics/IconClass.h"

#include <QRgb>
#include <QStringList>

#include <cstdint>
#include <string_view>
#include <variant>

namespace ry {

class RyPopUp;
class Skin;

/// What a style can hold. Enumerations are stored as `int`.
using StyleValue =
    std::variant<bool, int, QRgb, qreal, QString, QStringList, QList<QRgb>, Class<Skin>, IconClass, Class<RyPopUp>>;

/// Identifies a style by its name, whatever its type.
class StyleId {
public:
    enum Scope : bool { Own, Inherited };
    /// What a component has to redo when the style changes.
    enum Effect : std::uint8_t { Nothing, Look, Size };

    constexpr StyleId(std::string_view name, Scope scope, Effect effect)
        : _name(name)
        , _scope(scope)
        , _effect(effect)
    {
        for (const char letter : name)
            _hash = (_hash ^ static_cast<unsigned char>(letter)) * 0x100000001b3; // FNV-1a
    }

    constexpr std::string_view name() const { return _name; }
    constexpr std::uint64_t hash() const { return _hash; }
    constexpr bool isInherited() const { return _scope == Inherited; }
    constexpr Effect effect() const { return _effect; }
    constexpr bool operator==(const StyleId& other) const { return _hash == other._hash; }

private:
    std::string_view _name;
    std::uint64_t _hash = 0xcbf29ce484222325;
    Scope _scope;
    Effect _effect;
};

/// A style with its value, as an argument of `DisplayObject::add` and `configure`.
struct StyleSetting {
    StyleId style;
    StyleValue value;

    void operator()(auto& component) const { component.setStyleValue(style, value); }
};

/// A style that holds a `T`. A module may declare keys of its own, like those in `Style`.
template<typename T>
class StyleKey : public StyleId {
public:
    using Value = T;
    using StyleId::StyleId;

    StyleSetting operator()(T value) const { return {*this, store(std::move(value))}; }

    static StyleValue store(T value) { return StyleValue(std::in_place_type<Stored>, Stored(std::move(value))); }
    static T load(const StyleValue& value) { return T(std::get<Stored>(value)); }

private:
    using Stored = std::conditional_t<std::is_enum_v<T>, int, T>;
};

/// Says which styles of a component may have a new value: one, or all when it has come to a new place in the tree.
class StyleChange {
public:
    StyleChange() = default;
    explicit StyleChange(const StyleId& style)
        : _style(&style)
    {
    }

    bool affects(const auto&... styles) const { return !_style || ((*_style == styles) || ...); }
    StyleId::Effect effect() const { return _style ? _style->effect() : StyleId::Size; }

private:
    const StyleId* _style = nullptr;
};

} // namespace ry
