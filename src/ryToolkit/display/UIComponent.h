#pragma once

#include "ryToolkit/display/DisplayObject.h"
#include "ryToolkit/display/With.h"
#include "ryToolkit/styles/Style.h"
#include "ryToolkit/styles/StyleSheet.h"

#include <QMarginsF>

namespace ry {

/// An element with styles that takes part in validation.
///
/// Setters store and invalidate. Once a frame the stage runs `commitProperties` (parents first), `measure` (children
/// first) and `layOut` (parents first) on what is invalid, and repeats that until all is valid.
class UIComponent : public DisplayObject {
public:
    static constexpr qreal defaultFontSize = 16;

    UIComponent();

    UIComponent* asComponent() final { return this; }

    /// A disabled component and all within it take neither pointer nor keys; a press on it goes to its parent.
    bool enabled() const { return _enabled; }
    virtual void setEnabled(bool enabled);

    /// The component's own value or, for an inherited style, that of the nearest ancestor that has one.
    template<typename T>
    std::optional<T> style(const StyleKey<T>& key) const
    {
        const StyleValue* value = styleValue(key);
        return value ? std::optional<T>(key.load(*value)) : std::nullopt;
    }

    /// The style, or the fallback (0, false, empty) when it is unset.
    template<typename T>
    T styleOr(const StyleKey<T>& key, std::type_identity_t<T> fallback = {}) const
    {
        const StyleValue* value = styleValue(key);
        return value ? key.load(*value) : std::move(fallback);
    }

    /// Only what is set on the component itself.
    template<typename T>
    std::optional<T> ownStyle(const StyleKey<T>& key) const
    {
        const StyleValue* value = _styles.find(key);
        return value ? std::optional<T>(key.load(*value)) : std::nullopt;
    }

    /// Setting the value that is set already invalidates nothing, so `layOut` may do it on every pass.
    template<typename T>
    void setStyle(const StyleKey<T>& key, std::type_identity_t<T> value)
    {
        setStyleValue(key, key.store(std::move(value)));
    }
    void clearStyle(const StyleId& style);
    /// Sets the style to what the other component has for `from`, or clears it when that is unset.
    template<typename T>
    void copyStyle(const StyleKey<T>& key, const UIComponent& other, const StyleKey<T>& from)
    {
        assignStyle(key, other.styleValue(from));
    }
    void copyStyle(const StyleId& style, const UIComponent& other) { assignStyle(style, other.styleValue(style)); }

    const StyleValue* styleValue(const StyleId& style) const;
    void setStyleValue(const StyleId& style, StyleValue value);

    qreal fontSize() const { return styleOr(Style::fontSize, defaultFontSize); }
    /// The four padding styles.
    QMarginsF padding() const;
    void setPadding(qreal all) { setPadding(all, all, all, all); }
    void setPadding(qreal horizontal, qreal vertical) { setPadding(horizontal, vertical, horizontal, vertical); }
    void setPadding(qreal left, qreal top, qreal right, qreal bottom);

    void invalidateProperties();
    /// Asks for a `measure` and a `layOut`.
    void invalidateSize();
    void invalidateLayout();
    /// Validates this component and all within it at once, on a stage or not. It may be called during a validation.
    void validateNow();

    /// Whether `createChildren` has begun.
    bool isInitialized() const { return _lifeStage != LifeStage::Constructed; }
    bool isCreationComplete() const { return _lifeStage == LifeStage::Complete; }

    /// Ends the component's subscriptions before its owner drops it. It may be called twice.
    virtual void destroy() {}

    /// Anywhere in its box.
    bool containsPoint(QPointF point) const override;

protected:
    /// Runs once, as soon as the component is on a stage, when it inherits its styles and the children that it has
    /// already are initialised.
    virtual void createChildren() {}
    virtual void commitProperties() {}
    /// Calls `setMeasuredSize`.
    virtual void measure() {}
    /// Sizes, places and colours what lies within.
    virtual void layOut(QSizeF size);

    /// The style has been set or cleared on this very component, even if to the value that it had.
    virtual void styleSet(const StyleId& style);
    /// The value that `style` gives may have changed. The base invalidates what the style has an effect on.
    virtual void styleChanged(const StyleChange& change);
    /// Makes the parent's styles count as this component's, the ones that are not inherited too.
    void shareParentStyles() { _sharesParentStyles = true; }

    /// Dispatches a `PropertyChangeEvent`. Returns false when a listener has deleted this component.
    bool dispatchPropertyChange(std::string_view property, const QVariant& oldValue, const QVariant& newValue);

    void arriving() override;
    void arrived() override;
    void layoutWishChanged() override;
    void resized() override;

private:
    friend class Validator;
    enum class LifeStage : std::uint8_t { Constructed, Initialized, Complete };

    void assignStyle(const StyleId& style, const StyleValue* value);
    static void passStyleChangeDown(DisplayObject& from, const StyleId& style);

    StyleSheet _styles;
    LifeStage _lifeStage = LifeStage::Constructed;
    bool _enabled = true;
    bool _sharesParentStyles = false;
};

} // namespace ry
