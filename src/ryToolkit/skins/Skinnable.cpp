/*
 * Gives a component its skin and swaps it when the style asks for another class. Both
 * `createChildren` and `commitProperties` lead to `updateSkin`, where a candidate is created and
 * checked against the declared parts while the old skin is still worn. Only a candidate that
 * passes makes the old skin go; the new one is then inserted, its parts are bound, and it gets its
 * state. Checking, binding and detaching all walk the parts as a linked list that starts at
 * `_lastPart`. Handlers run along the way and may delete the component, so the later steps test a
 * weak reference to it.
 */
#include "ryToolkit/skins/Skinnable.h"

#include "ryPlatform/Trace.h"
#include "ryToolkit/skins/FocusRing.h"

namespace ry {
namespace {

/// Follows ownership and not the display, so that parts which do not show yet count and those of inner skins do not.
void collectNamedElements(const QObject& owner, DisplayObject::Elements& found)
{
    // The walk goes depth first and lists an element before its descendants, so where two share an
    // id, `elementFor` finds the outer or earlier one.
    for (QObject* child : owner.children()) {
        auto* element = dynamic_cast<DisplayObject*>(child);
        // An inner skin is skipped with all that it owns. A child that is no display object is not
        // searched either.
        if (!element || (element->asComponent() && dynamic_cast<Skin*>(element)))
            continue;
        if (!element->id().isEmpty())
            found.push_back(element);
        collectNamedElements(*element, found);
    }
}

} // namespace

/// What one skin has for the parts of its host.
class Skinnable::Offer {
public:
    // The offer keeps a reference to the skin and plain pointers to its elements, so it must not
    // outlive either.
    explicit Offer(const Skin& skin)
        : _skin(skin)
    {
        collectNamedElements(skin, _elements);
    }

    DisplayObject* elementFor(const Part& part) const
    {
        const auto found = std::ranges::find_if(_elements, [&](const DisplayObject* element) {
            // A part with `_accepts` can only be met by an element, and one without it only by a
            // factory. No part can get both.
            return part._accepts && element->id() == QLatin1String(part._id) && part._accepts(element);
        });
        return found == _elements.end() ? nullptr : *found;
    }

    const Part::Factory* factoryFor(const Part& part) const
    {
        const auto found = std::ranges::find_if(_skin._factories, [&](const Skin::Factory& factory) {
            return !part._accepts && factory.id == QLatin1String(part._id);
        });
        return found == _skin._factories.end() ? nullptr : &found->create;
    }

private:
    const Skin& _skin;
    Elements _elements;
};

Skin* Skinnable::skin() const
{
    // The cast holds because `_skin` is only ever set from a `Skin`, in `attachSkin`.
    return static_cast<Skin*>(_skin.get());
}

bool Skinnable::isSkinChangePending() const
{
    return styleOr(Style::skinClass) != _requestedSkin;
}

void Skinnable::setCurrentState(State state)
{
    _state = state;
    updateSkinState();
}

void Skinnable::setShowsFocus(bool shows)
{
    // The member is emptied before the old mark is discarded, so `showsFocus` is already false
    // while that happens. Calling this with true when a mark exists replaces the mark, which
    // `attachSkin` relies on.
    if (DisplayObject* former = std::exchange(_focusSkin, {}))
        former->discard();
    if (!shows)
        return;

    std::unique_ptr<Skin> made = styleOr(Style::focusSkin).create();
    // Only a `FocusSkin` is released from `made`. A skin of another class is deleted at the end of
    // the method, and a `FocusRing` serves in its place, as it does when nothing was created.
    FocusSkin* mark = dynamic_cast<FocusSkin*>(made.get()) ? static_cast<FocusSkin*>(made.release()) : new FocusRing;
    mark->setIncludeInLayout(false);
    mark->setDepth(std::numeric_limits<int>::max());
    mark->setTarget(this);
    _focusSkin = mark;
    insertChild(mark, 0);
    // The mark takes its shape and colour when the skin is next updated.
    if (_skin)
        skin()->invalidateLayout();
}

void Skinnable::setEnabled(bool enabled)
{
    // The base class goes first, because an override of `skinState` may read `enabled()`, as that
    // of `SkinnableContainer` does.
    UIComponent::setEnabled(enabled);
    updateSkinState();
}

void Skinnable::updateSkinState()
{
    if (!_skin)
        return;
    const State state = skinState();
    // A state without a name counts as none, and the skin is then given its own state again.
    skin()->setCurrentState(state ? state : skin()->currentState());
}

void Skinnable::partAdded(const Part&) {}

void Skinnable::partRemoved(const Part&) {}

void Skinnable::detachSkin()
{
    if (!_skin)
        return;
    // A part is reported while it is still bound and reset right after, so the handler of a later
    // part finds the earlier ones unbound.
    for (Part* part : parts()) {
        if (part->isBound())
            partRemoved(*part);
        part->reset();
    }
    // `_skin` is null before the discard begins, so nothing that it sets off can reach the old
    // skin through `skin()`.
    std::exchange(_skin, nullptr)->discard();
}

void Skinnable::createChildren()
{
    updateSkin();
}

void Skinnable::commitProperties()
{
    updateSkin();
}

void Skinnable::measure()
{
    if (_skin)
        setMeasuredSize(_skin->preferredSize(), _skin->minimumSize());
    else
        setMeasuredSize({0, 0});
}

void Skinnable::layOut(QSizeF size)
{
    if (_skin)
        _skin->setLayoutSize(size);
}

void Skinnable::styleSet(const StyleId& style)
{
    // A style set to the class already requested costs nothing; otherwise the swap waits for the
    // next commit.
    if (style == Style::skinClass && isSkinChangePending())
        invalidateProperties();
}

void Skinnable::childLayoutChanged()
{
    invalidateSize();
}

void Skinnable::updateSkin()
{
    if (!isSkinChangePending())
        return;
    // The request is recorded before it is tried. A class that is refused is therefore not created
    // again at each commit, but only after the style has changed.
    _requestedSkin = styleOr(Style::skinClass);
    if (!_requestedSkin) {
        detachSkin();
        return;
    }
    // The requested class comes first, then the default. If the worn skin already fits the
    // candidate in turn, it stays; if neither class yields a skin, the former one stays too.
    for (const Class<Skin> candidate : {_requestedSkin, styleOr(Style::defaultSkin)}) {
        if (candidate.isClassOf(skin()))
            return;
        if (auto made = createSkin(candidate)) {
            detachSkin();
            attachSkin(std::move(made));
            return;
        }
    }
}

// Creates a skin and returns it only if it suits this component. A refused one is deleted here,
// before it was ever inserted, and the refusal is traced.
std::unique_ptr<Skin> Skinnable::createSkin(Class<Skin> skinClass) const
{
    auto made = skinClass.create();
    if (!made)
        return nullptr;
    const auto refuse = [&](const QString& reason) {
        trace(QString("%1 refuses the skin %2: %3.").arg(className(), made->className(), reason));
        return nullptr;
    };
    if (!made->accepts(*this))
        return refuse("it is made for another component");

    // Collecting the elements takes a walk through the whole skin, so it is put off until a part
    // is found that is not optional.
    std::optional<Offer> offer;
    // The list runs from the last part declared to the first. If parts "a" and "b" were declared
    // in that order and both are missing, the trace names "b".
    for (const Part* part = _lastPart; part; part = part->_previous) {
        if (part->_need == Optional)
            continue;
        if (!offer)
            offer.emplace(*made);
        if (!offer->elementFor(*part) && !offer->factoryFor(*part))
            return refuse(QString("it lacks the required part \"%1\"").arg(part->_id));
    }
    return made;
}

void Skinnable::attachSkin(std::unique_ptr<Skin> skin)
{
    const Weak<Skinnable> alive(this);
    // The member is set before the insertion, so that code run by the insertion already finds the
    // new skin. The weak reference is tested before each later step, as handlers may delete the
    // component.
    _skin = skin.get();
    insertChild(skin.release(), 0);
    if (alive)
        bindParts();
    if (alive)
        updateSkinState();
    if (alive)
        skinAttached();
    // A mark that was showing is made anew, so that it belongs to the new skin's time and styles.
    if (alive && showsFocus())
        setShowsFocus(true);
}

void Skinnable::bindParts()
{
    if (!_skin || !_lastPart)
        return;
    // All are bound before the first is reported, so that the handler of one part can rely on the others.
    const Offer offer(*skin());
    std::vector<Part*> added = parts();
    // The list keeps just the parts that this call binds. Those bound earlier are not reported
    // twice, and those that the skin does not offer are not reported at all.
    std::erase_if(added, [&](Part* part) {
        if (part->isBound())
            return true;
        part->_element = offer.elementFor(*part);
        part->_factory = offer.factoryFor(*part);
        return !part->isBound();
    });

    const Weak<Skinnable> alive(this);
    for (const Part* part : added) {
        // An earlier handler may have deleted the component or unbound this part. `alive` has to
        // be tested first, since a part can be a member of the component and go with it.
        if (alive && part->isBound())
            partAdded(*part);
    }
}

std::vector<Part*> Skinnable::parts() const
{
    std::vector<Part*> all;
    for (Part* part = _lastPart; part; part = part->_previous)
        all.push_back(part);
    // The links lead backwards, so a list read as c, b, a is turned into the order of declaration,
    // a, b, c.
    std::ranges::reverse(all);
    return all;
}

} // namespace ry
