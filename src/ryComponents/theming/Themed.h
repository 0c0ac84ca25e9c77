#pragma once

#include "ryCommonLibrary/interfaces/IDynamicSkinComponent.h"
#include "ryCommonLibrary/interfaces/IDynamicSkinManager.h"
#include "ryComponents/theming/ThemeKey.h"
#include "ryToolkit/skins/Skin.h"
#include "ryToolkit/skins/Skinnable.h"

#include <span>

namespace ry {

namespace theming {

/// Makes the built-in skin of that name the control's default, and its skin until a refresh finds one in the theme.
void useSkin(UIComponent& control, const QString& name);
/// Sets the control's skin class to the theme's class of that name, or else to its default.
void chooseSkin(UIComponent& control, const IDynamicSkinManager& manager, const QString& name);

} // namespace theming

/// Lets a toolkit component follow the theme. Its constructor says what differs from one control to the next:
///
///     constexpr ThemeKey keys[] = {{Style::dynamicBackgroundColor, Style::backgroundColor, "pagerColorBackground"}};
///
///     RyPager::RyPager()
///     {
///         useKeys(keys);
///         useSkin("RyPagerSkin");
///     }
///
/// A refresh resolves the keys. A skinnable control then picks its skin class, and dispatches `SKIN_CLASS_UPDATED` at
/// once if its skin stays, and in any case after it has created its children and after each commit. A group only
/// dispatches the event, and any other component does neither.
template<std::derived_from<UIComponent> Base>
class Themed : public Base, public virtual IDynamicSkinComponent {
public:
    using Base::Base;

    void refreshSkin(IDynamicSkinManager& manager) override
    {
        for (const auto table : _keyTables) {
            for (const ThemeKey& key : table)
                key.resolve(*this, manager);
        }
        if constexpr (hasSkin) {
            theming::chooseSkin(*this, manager, skinName(manager));
            if (this->skin() && !this->isSkinChangePending())
                this->dispatchEvent(SKIN_CLASS_UPDATED);
        } else if constexpr (std::derived_from<Base, Group>) {
            this->dispatchEvent(SKIN_CLASS_UPDATED);
        }
    }

    RefreshSkinFunction refreshSkinFunction() const override { return _refresh; }
    void setRefreshSkinFunction(RefreshSkinFunction function) override { _refresh = std::move(function); }

protected:
    /// Adds a table, which must outlive the control, and sets its initial keys. A subclass's table is resolved before
    /// its base's.
    void useKeys(std::span<const ThemeKey> table)
    {
        _keyTables.insert(_keyTables.begin(), table);
        for (const ThemeKey& key : table)
            key.setInitialKey(*this);
    }

    /// Sets `dynamicSkin` to the name, and `defaultSkin` and `skinClass` to the built-in skin of that name.
    void useSkin(const QString& name) { theming::useSkin(*this, name); }

    /// The name that a refresh asks the theme for.
    virtual QString skinName(const IDynamicSkinManager&) const { return this->styleOr(Style::dynamicSkin); }

    /// Themes an element that was made after the last refresh. Before the first, that refresh will reach it.
    void applyTheme(DisplayObject& element) const
    {
        if (_refresh)
            _refresh(element);
    }

    void createChildren() override
    {
        Base::createChildren();
        if constexpr (hasSkin)
            this->dispatchEvent(SKIN_CLASS_UPDATED);
    }

    void commitProperties() override
    {
        Base::commitProperties();
        if constexpr (hasSkin)
            this->dispatchEvent(SKIN_CLASS_UPDATED);
    }

private:
    static constexpr bool hasSkin = std::derived_from<Base, Skinnable>;

    std::vector<std::span<const ThemeKey>> _keyTables;
    RefreshSkinFunction _refresh;
};

} // namespace ry
