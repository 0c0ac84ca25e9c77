/*
 * Turns changes to a component's styles, size or enabled state into pending work, which Validator
 * carries out later. A changed style is reported to the component itself through styleChanged and
 * then to the descendants whose value may depend on it. Arrival on a stage makes up for the
 * changes missed before it, and the first arrival creates the children.
 */
#include "ryToolkit/display/UIComponent.h"

#include "ryToolkit/display/Validator.h"
#include "ryToolkit/events/PropertyChangeEvent.h"
#include "ryToolkit/layout/Geometry.h"
#include "ryToolkit/stage/Stage.h"

namespace ry {

UIComponent::UIComponent()
{
    addPending(Commit | Measure | LayOut);
}

void UIComponent::setEnabled(bool enabled)
{
    if (std::exchange(_enabled, enabled) == enabled)
        return;
    invalidateLayout();
    if (!enabled && hasFocus())
        stage()->setFocusElement(nullptr);
}

const StyleValue* UIComponent::styleValue(const StyleId& style) const
{
    const StyleValue* value = _styles.find(style);
    if (value || !(style.isInherited() || _sharesParentStyles))
        return value;
    // An inherited style climbs until some component has a value. One that is merely shared stops
    // after the direct parent, and only that parent's own sheet counts, so sharing does not chain
    // through several levels.
    for (DisplayObject* ancestor = _parent; ancestor; ancestor = ancestor->_parent) {
        if (const UIComponent* component = ancestor->asComponent())
            value = component->_styles.find(style);
        if (value || !style.isInherited())
            break;
    }
    return value;
}

void UIComponent::setStyleValue(const StyleId& style, StyleValue value)
{
    if (_styles.set(style, std::move(value))) {
        styleChanged(StyleChange(style));
        passStyleChangeDown(*this, style);
    }
    styleSet(style);
}

void UIComponent::clearStyle(const StyleId& style)
{
    if (_styles.clear(style)) {
        styleChanged(StyleChange(style));
        passStyleChangeDown(*this, style);
    }
    styleSet(style);
}

void UIComponent::assignStyle(const StyleId& style, const StyleValue* value)
{
    // setStyleValue takes its value by copy, so the pointer may lead into this component's own
    // sheet.
    if (value)
        setStyleValue(style, *value);
    else
        clearStyle(style);
}

void UIComponent::passStyleChangeDown(DisplayObject& from, const StyleId& style)
{
    // What has not arrived yet hears of all its styles when it does.
    if (!from._hasArrived)
        return;
    // An index, unlike an iterator, stays usable when a styleChanged override changes the list of
    // children.
    for (std::size_t index = 0; index < from._children.size(); ++index) {
        DisplayObject& child = *from._children[index];
        if (UIComponent* component = child.asComponent()) {
            // A component with its own value shields all below it as well, because the recursion
            // is skipped along with the call. Children that are no components are passed through
            // for inherited styles.
            if (!(style.isInherited() || component->_sharesParentStyles) || component->_styles.find(style))
                continue;
            component->styleChanged(StyleChange(style));
        }
        if (style.isInherited())
            passStyleChangeDown(child, style);
    }
}

QMarginsF UIComponent::padding() const
{
    return {styleOr(Style::paddingLeft), styleOr(Style::paddingTop), styleOr(Style::paddingRight),
            styleOr(Style::paddingBottom)};
}

void UIComponent::setPadding(qreal left, qreal top, qreal right, qreal bottom)
{
    setStyle(Style::paddingLeft, left);
    setStyle(Style::paddingTop, top);
    setStyle(Style::paddingRight, right);
    setStyle(Style::paddingBottom, bottom);
}

void UIComponent::invalidateProperties()
{
    addPending(Commit);
}

void UIComponent::invalidateSize()
{
    addPending(Measure | LayOut);
}

void UIComponent::invalidateLayout()
{
    addPending(LayOut);
}

void UIComponent::validateNow()
{
    // Arriving runs createChildren and other overrides, which may delete this component.
    const Weak<UIComponent> alive(this);
    arrive(_stage);
    if (alive)
        Validator::validate(*this);
}

bool UIComponent::containsPoint(QPointF point) const
{
    return geometry::holds({QPointF(), size()}, point);
}

void UIComponent::layOut(QSizeF) {}

void UIComponent::styleSet(const StyleId&) {}

void UIComponent::styleChanged(const StyleChange& change)
{
    if (change.effect() == StyleId::Size)
        invalidateSize();
    else if (change.effect() == StyleId::Look)
        invalidateLayout();
}

bool UIComponent::dispatchPropertyChange(std::string_view property, const QVariant& oldValue, const QVariant& newValue)
{
    return dispatchEvent(PropertyChangeEvent(property, oldValue, newValue));
}

void UIComponent::arriving()
{
    // A StyleChange that names no style stands for all of them.
    styleChanged(StyleChange());
}

void UIComponent::arrived()
{
    if (isInitialized())
        return;
    // Set before createChildren, so that a second arrival, even one from within that call, does
    // not create the children again.
    _lifeStage = LifeStage::Initialized;
    createChildren();
}

void UIComponent::layoutWishChanged()
{
    invalidateLayout();
    DisplayObject::layoutWishChanged();
}

void UIComponent::resized()
{
    invalidateLayout();
    DisplayObject::resized();
}

} // namespace ry
