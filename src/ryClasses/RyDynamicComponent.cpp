/*
 * Binds a form field to one data node and keeps the two in step. `init` stores the node and the
 * structure; `applyStructure` runs once the skin is complete too, whichever comes last, and reads
 * the rules, writes the default value, lets the subclass build and loads the value. Later text
 * changes in the node arrive through `xmlNotification` and load it again, while the field's own
 * writes go through `runUnwatched`, so that they do not come back as news. Listeners may destroy
 * or rebind the field at many of these steps, hence the repeated checks of `_dataStructure` and
 * `Weak`.
 */
#include "ryClasses/RyDynamicComponent.h"

#include "ryClasses/StructureVocabulary.h"

#include "ryCommonLibrary/dataStructures/DValue.h"
#include "ryCommonLibrary/interfaces/IDataController.h"
#include "ryCommonLibrary/interfaces/IUIController.h"
#include "ryCommonLibrary/tools/DynamicWatcher.h"
#include "ryCommonLibrary/tools/RegExpWatcher.h"
#include "ryCommonLibrary/tools/XMLMultipleNotifier.h"
#include "ryToolkit/events/MouseEvent.h"

#include <algorithm>

namespace ry {

namespace {

constexpr ThemeKey keys[] = {
    {Style::dynamicHoverColor, Style::hoverColor},
    {Style::dynamicColor, Style::color, "fontColor1"},
    {Style::dynamicColorInvalid, Style::colorInvalid, "fontColorInvalid"},
    {Style::dynamicBackgroundColor, Style::backgroundColor},
    {Style::dynamicAlternateBackgroundColors, Style::alternateBackgroundColors},
};

constexpr qreal defaultHoverAlpha = 0.2;

bool isDynamicString(const QString& text)
{
    // "$order.plate$" passes; "$$" does not, as there is no name between the signs.
    return text.size() > 2 && text.startsWith('$') && text.endsWith('$');
}

} // namespace

RyDynamicComponent::RyDynamicComponent()
{
    useDataStructure<DValue>();
    useKeys(keys);
    setStyle(Style::hoverAlpha, defaultHoverAlpha);
}

RyDynamicComponent::~RyDynamicComponent() = default;

void RyDynamicComponent::init(IDataController* dataController, IUIController* uiController, const XML& data,
                              const XML& structure)
{
    _dataController = dataController;
    _uiController = uiController;
    _externalValue.reset();
    // Must precede the new data structure, because the old node is found through `_dataStructure`
    // in order to unwatch it.
    destroyDataStructure();

    _dataStructure = _dataStructureClass.create();
    _dataStructure->setXml(data);
    XMLMultipleNotifier::watchXML(data, this);

    // Without a complete skin the structure waits here until `skinAttached` applies it.
    _pendingStructure = structure;
    if (_childrenReady)
        applyStructure();
}

XML RyDynamicComponent::dataXML() const
{
    return _dataStructure ? _dataStructure->xml() : XML();
}

IDataController* RyDynamicComponent::dataController() const
{
    return _dataController;
}

IUIController* RyDynamicComponent::uiController() const
{
    return _uiController;
}

void RyDynamicComponent::setEditable(bool editable)
{
    _editable = editable;
    if (itemValue)
        itemValue->setShown(!editable);
}

void RyDynamicComponent::setLabel(const QString& label)
{
    _label = label;
    showLabel();
}

void RyDynamicComponent::setRequired(bool required)
{
    _required = required;
    validation();
}

bool RyDynamicComponent::valid() const
{
    return _validExp ? _validExp->value() : !_required || hasValue();
}

void RyDynamicComponent::validation()
{
    if (skin())
        skin()->invalidateLayout();
}

void RyDynamicComponent::useEnabledState(State whenEnabled)
{
    _stateWhenEnabled = whenEnabled;
    Skinnable::setCurrentState(enabled() ? whenEnabled : State::disabled);
}

void RyDynamicComponent::setEnabled(bool enabled)
{
    Themed::setEnabled(enabled);
    if (_stateWhenEnabled)
        setCurrentState(enabled ? _stateWhenEnabled : State::disabled);
}

void RyDynamicComponent::destroy()
{
    destroyDataStructure();
    _visibleExp.reset();
    _validExp.reset();
    _externalValue.reset();
    for (RyLabel* part : {itemLabel.get(), itemValue.get()}) {
        if (part)
            part->destroy();
    }
    removeEventListeners(MouseEvent::ROLL_OVER, this);
    removeEventListeners(MouseEvent::ROLL_OUT, this);
}

void RyDynamicComponent::destroyDataStructure()
{
    // Before the first `init` there is no node, and nothing to unwatch.
    if (const XML node = dataXML())
        XMLMultipleNotifier::unwatchXML(node, this);
    _dataStructure.reset();
}

// The structure and the value

void RyDynamicComponent::applyStructure()
{
    // Most steps reach listeners, and any of those may delete the field, destroy it or bind it anew.
    const auto isStillBound = [self = Weak(this), binding = _dataStructure] {
        // The captured copy keeps the old data structure alive, so a new one cannot get the same
        // address and pass for it.
        return self && self->_dataStructure == binding;
    };

    // Taking the structure out leaves none for the next call, so a later skin skips this block and
    // goes straight to `reload`.
    if (const XML structure = std::exchange(_pendingStructure, {})) {
        const DynamicWatcher::Origin origin(structure.name());
        // A field reads optional names; those that nobody reads are traced below.
        const XML::MissingChildTrace optional(XML(), {});
        readCommonVocabulary(structure);
        // The watcher's listener hears only of changes, so the rule's first result is applied
        // here.
        if (structure.child("visibleExp"))
            applyVisibility();
        if (isStillBound())
            setDefaultValue(structure.attribute("value"));
        if (isStillBound())
            build(structure);
        StructureVocabulary::traceUnknownNames(*this, structure);
    }
    if (isStillBound())
        reload();
}

void RyDynamicComponent::readCommonVocabulary(const XML& structure)
{
    setEditable(structure.flag("editable"));
    setRequired(structure.flag("required"));
    if (const XML label = structure.child("label")) {
        // The style comes before the text, since `setLabel` passes both on to the label part.
        setStyle(Style::translation, label.flag("translation"));
        setLabel(label.text());
    }
    if (const XML rule = structure.child("visibleExp")) {
        _visibleExp = std::make_unique<RegExpWatcher>(rule, _dataController);
        _visibleExp->addEventListener(Event::CHANGE, this, &RyDynamicComponent::applyVisibility);
    }
    if (const XML rule = structure.child("validExp")) {
        _validExp = std::make_unique<RegExpWatcher>(rule, _dataController);
        _validExp->addEventListener(Event::CHANGE, this, &RyDynamicComponent::validation);
    }
}

void RyDynamicComponent::applyVisibility()
{
    setShown(_visibleExp->value());
    dispatchEvent(Event::CHANGE);
}

void RyDynamicComponent::setDefaultValue(const QString& text)
{
    writeDefaultValue(dataXML(), text);
}

void RyDynamicComponent::writeDefaultValue(const XML& node, const QString& text)
{
    if (text.isEmpty())
        return;

    const Weak self(this);
    node.setText(text);
    // Setting the text may have reached a listener that deleted or unbound the field.
    if (!self || !_dataStructure || !_dataController || !isDynamicString(text))
        return;
    // Held in a local until the field is known to be still there and bound; otherwise the binding
    // ends with this function.
    auto binding = _dataController->setDynamicNode(node);
    if (self && _dataStructure)
        _externalValue = std::move(binding);
}

void RyDynamicComponent::xmlNotification(const XMLChange& change)
{
    // A text that changes while the skin is incomplete is not lost, as `skinAttached` ends in a
    // `reload`.
    if (change.type == XMLChange::Type::TextSet && _childrenReady)
        reload();
}

void RyDynamicComponent::reload()
{
    validation();
    loadValue();
}

bool RyDynamicComponent::runUnwatched(const std::function<void()>& write)
{
    const Weak self(this);
    // Shared, so that the data structure outlives the write even if a watcher destroys the field.
    // The caller has made sure that it is not null.
    const auto binding = _dataStructure;
    XMLMultipleNotifier::unwatchXML(binding->xml(), this);
    write();
    // After `destroy` the pointer is null, and after a new `init` it is another one with a watch
    // of its own. In both cases watching the old node again would leave a stale watch behind.
    if (!self || _dataStructure != binding)
        return false;
    XMLMultipleNotifier::watchXML(binding->xml(), this);
    return true;
}

bool RyDynamicComponent::reportSaved()
{
    validation();
    return dispatchEvent(Event::CHANGE) && _dataStructure;
}

// The parts

void RyDynamicComponent::partAdded(const Part& part)
{
    if (part.is(itemLabel)) {
        showLabel();
        applyBoldLabel();
    } else if (part.is(itemValue)) {
        itemValue->setShown(!_editable);
    } else if (part.is(hoverBackground)) {
        addEventListener(MouseEvent::ROLL_OVER, this, [this] { showHover(true); });
        addEventListener(MouseEvent::ROLL_OUT, this, [this] { showHover(false); });
    }
    Themed::partAdded(part);
}

void RyDynamicComponent::partRemoved(const Part& part)
{
    // One missing part is enough to hold back structure and values until the next `skinAttached`.
    _childrenReady = false;
    Themed::partRemoved(part);
}

void RyDynamicComponent::skinAttached()
{
    _childrenReady = true;
    // A skin may come before `init`, which then applies the structure itself.
    if (_dataStructure)
        applyStructure();
}

void RyDynamicComponent::styleSet(const StyleId& style)
{
    Themed::styleSet(style);
    if (style == Style::boldLabel)
        applyBoldLabel();
}

void RyDynamicComponent::showLabel()
{
    // The label may be set before there is a part for it; `partAdded` calls this again.
    if (!itemLabel)
        return;
    itemLabel->setStyle(Style::translation, styleOr(Style::translation));
    itemLabel->setText(_label);
}

void RyDynamicComponent::applyBoldLabel()
{
    // An unset style leaves the weight that the label already has, whereas false sets it to
    // normal.
    if (const auto bold = style(Style::boldLabel); bold && itemLabel)
        itemLabel->setStyle(Style::fontWeight, *bold ? FontWeight::Bold : FontWeight::Normal);
}

void RyDynamicComponent::showHover(bool hovered)
{
    // A hover colour of 0 switches the effect off.
    if (hoverBackground && styleOr(Style::hoverColor) != 0)
        hoverBackground->setAlpha(hovered ? 1 : 0);
}

void RyDynamicComponent::layOut(QSizeF size)
{
    // Chosen before the base lays out, so that this pass already works with the new background
    // colour.
    alternateBackground();
    Themed::layOut(size);
}

void RyDynamicComponent::moved()
{
    Themed::moved();
    // A row above may have come or gone, which moves this one without laying it out.
    if (styleValue(Style::alternateBackgroundColors))
        invalidateLayout();
}

void RyDynamicComponent::alternateBackground()
{
    const auto colors = style(Style::alternateBackgroundColors);
    if (!colors)
        return;
    const auto* group = dynamic_cast<const Group*>(parentElement());
    if (!group)
        return;
    // An empty list removes the colour, and also keeps the remainder below from dividing by zero.
    if (colors->isEmpty())
        return clearStyle(Style::backgroundColor);

    const Elements& rows = group->elements();
    // Hidden rows do not count, so the visible ones keep alternating. With two colours and three
    // rows above, one of them hidden, 2 % 2 = 0 picks the first colour.
    const auto visibleAbove =
        std::count_if(rows.begin(), std::ranges::find(rows, this), std::mem_fn(&DisplayObject::visible));
    setStyle(Style::backgroundColor, colors->at(visibleAbove % colors->size()));
}

} // namespace ry
