/*
 * Keeps the tree of display elements and what must stay in step with it: the stage, whether an
 * element is on screen, the area it covers and the work still to be done. Insertion and removal
 * change the links first and then tell the subtree. Arrival, departure and visibility travel
 * downwards, parent before children, while pending work and outdated extents travel upwards and
 * lead to a frame request. Listeners may delete or move elements at any event, so the code checks
 * weak pointers before it touches an element again.
 */
#include "ryToolkit/display/DisplayObject.h"

#include "ryToolkit/display/ExtentIndex.h"
#include "ryToolkit/display/Surface.h"
#include "ryToolkit/layout/Geometry.h"
#include "ryToolkit/stage/Stage.h"

#include <QQuickItem>
#include <QTransform>

#include <cxxabi.h>

namespace ry {

// Allocated by the first setter that needs it. The getters answer with defaults while it is
// missing, so reading a tint or a filter costs no memory.
struct DisplayObject::Extras {
    std::optional<QRgb> tint;
    Filter filter;
    std::optional<Mask> mask;
    std::optional<QPointF> viewportOffset;
    std::function<void()> onFrame;
    std::optional<ExtentIndex> childIndex;
};

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject()
{
    // No events from here: their receivers may be owners whose destructors have already run.
    if (_parent)
        _parent->unlink(*this);
    forgetStage();
    // Children that this element owns are deleted later, by QObject's destructor. Without a parent
    // pointer, their own destructors do not reach back into this half-destroyed element.
    for (DisplayObject* child : _children)
        child->_parent = nullptr;
}

// The tree

DisplayObject* DisplayObject::elementAt(int index) const
{
    return index >= 0 && index < numElements() ? elements()[index] : nullptr;
}

int DisplayObject::elementIndex(const DisplayObject* element) const
{
    const Elements& all = elements();
    const auto found = std::ranges::find(all, element);
    return found == all.end() ? -1 : static_cast<int>(found - all.begin());
}

void DisplayObject::addElement(DisplayObject* element)
{
    insertChild(element, static_cast<int>(_children.size()));
}

void DisplayObject::addElementAt(DisplayObject* element, int index)
{
    insertChild(element, index);
}

void DisplayObject::removeElement(DisplayObject* element)
{
    removeChild(element);
}

void DisplayObject::removeAllElements()
{
    // Counting down keeps the remaining indices valid. If a listener removes further elements
    // meanwhile, elementAt returns null for an index past the end, and removeChild ignores null.
    for (int index = numElements() - 1; index >= 0; --index)
        removeElement(elementAt(index));
}

void DisplayObject::swapElements(DisplayObject* first, DisplayObject* second)
{
    const int firstIndex = elementIndex(first);
    const int secondIndex = elementIndex(second);
    if (firstIndex < 0 || secondIndex < 0 || first == second)
        return;
    // Each move takes the element out before it counts the index. Swapping b and d in a, b, c, d
    // gives a, c, d, b after the first move and a, d, c, b after the second.
    addElementAt(first, secondIndex);
    addElementAt(second, firstIndex);
}

void DisplayObject::discard()
{
    // Deletion is scheduled first because removal runs listeners, which may delete this element;
    // nothing here touches it afterwards. An element that a listener puts back is still deleted.
    deleteLater();
    // This goes past the virtual removeElement, since the parent may present other elements than
    // its real children.
    if (_parent)
        _parent->removeChild(this);
}

bool DisplayObject::contains(const DisplayObject* element) const
{
    while (element && element != this)
        element = element->_parent;
    return element != nullptr;
}

DisplayObject* DisplayObject::findElement(const QString& id) const
{
    for (DisplayObject* child : _children) {
        if (DisplayObject* found = child->_id == id ? child : child->findElement(id))
            return found;
    }
    return nullptr;
}

QString DisplayObject::className() const
{
    const char* mangled = typeid(*this).name();
    // The demangled name is allocated with malloc and so needs free. From "ry::Slider" the last
    // section, "Slider", is returned; if demangling fails, the mangled name is used.
    const std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                       std::free);
    return QString::fromLatin1(plain ? plain.get() : mangled).section("::", -1);
}

// Moves a child within this element or takes it over from another parent. A mere move keeps the
// child on its stage, so it neither leaves nor arrives and sends no stage events.
void DisplayObject::insertChild(DisplayObject* child, int index)
{
    Q_ASSERT_X(child && !child->contains(this), "addElement", "Add an element, and none that holds its new parent.");
    const bool isNew = child->_parent != this;
    if (!isNew) {
        std::erase(_children, child);
    } else if (child->_parent) {
        const Weak<DisplayObject> self(this);
        const Weak<DisplayObject> alive(child);
        child->_parent->removeChild(child);
        // The listeners that heard of the removal may have deleted either element or given the
        // child a new parent. Their choice stands, and the insertion is dropped.
        if (!self || !alive || child->_parent)
            return;
    }

    // The index counts the list without the child. Clamping turns a negative index into the bottom
    // and one that is too large into the top.
    _children.insert(_children.begin() + std::clamp(index, 0, static_cast<int>(_children.size())), child);
    child->_parent = this;
    if (!child->parent())
        child->setParent(this);
    childrenChanged(*child);
    // Work that piled up in the subtree while it was apart is unknown to the new ancestors. Unless
    // it is reported here, their pendingBelow bits would not lead to it.
    child->reportPending(child->pendingWithin() & validationWork);
    if (isNew && _hasArrived)
        child->arrive(_stage);
}

void DisplayObject::removeChild(DisplayObject* child)
{
    if (!child || child->_parent != this)
        return;
    unlink(*child);
    const Weak<DisplayObject> alive(child);
    // The child has no parent now but still knows its stage, so it goes off screen first and then
    // leaves. A listener may delete it between the two steps.
    child->updateOnScreen();
    if (alive)
        child->leaveStage();
}

// Cuts the link without sending the child's stage events, which makes it fit for the destructor
// too. The child must be in the list.
void DisplayObject::unlink(DisplayObject& child)
{
    // Searching from the end makes emptying a long list cheap.
    _children.erase(std::prev(std::find(_children.rbegin(), _children.rend(), &child).base()));
    child._parent = nullptr;
    child.setFreeOfLayout();
    if (child._surface)
        child._surface->item().setParentItem(nullptr);
    childrenChanged(child);
}

/// Bears with listeners that add, remove or delete elements, by starting over; so a visit must be harmless when it is
/// repeated. Returns false when this element has been deleted.
bool DisplayObject::forEachChild(const std::function<void(DisplayObject&)>& visit)
{
    if (_children.empty())
        return true;
    const Weak<DisplayObject> alive(this);
    for (std::size_t index = 0; index < _children.size();) {
        const DisplayObject* child = _children[index];
        visit(*_children[index]);
        if (!alive)
            return false;
        // If the same child still stands at this index, the loop moves on; otherwise it starts
        // again at 0. When the child at index 2 removes itself, children 0 and 1 are visited a
        // second time.
        index = index < _children.size() && _children[index] == child ? index + 1 : 0;
    }
    return true;
}

void DisplayObject::arrive(Stage* stage)
{
    // This makes a repeated visit harmless, as forEachChild requires.
    if (_hasArrived && _stage == stage)
        return;
    _hasArrived = true;
    _stage = stage;
    // The children work out their own state from this element's onScreen flag, so it has to be
    // settled before they arrive.
    const bool cameOnScreen = noteOnScreen();
    if (_stage && _floating)
        _stage->addFloating(*this);

    const Weak<DisplayObject> alive(this);
    arriving();
    if (!alive || !forEachChild([this](DisplayObject& child) { child.arrive(_stage); }))
        return;
    arrived();
    if (alive && _stage && dispatchEvent(DisplayEvent::ADDED_TO_STAGE) && cameOnScreen && _onScreen)
        dispatchEvent(DisplayEvent::ON_SCREEN_CHANGE);
}

void DisplayObject::leaveStage()
{
    // A listener may have added the element to a parent on a stage while it was going off screen.
    // It then stays.
    const bool wasPutBack = _parent && _parent->_stage;
    if (!_stage || wasPutBack)
        return;
    if (_stage->focusElement() == this)
        _stage->setFocusElement(nullptr);
    // The stage is cleared before the children are visited, because each child takes a parent with
    // a stage as a sign that it was put back and would stay.
    _stage = nullptr;
    if (forEachChild(&DisplayObject::leaveStage))
        dispatchEvent(DisplayEvent::REMOVED_FROM_STAGE);
}

// The silent counterpart of leaveStage for use during destruction. A subtree whose top has no
// stage is passed over.
void DisplayObject::forgetStage()
{
    if (!std::exchange(_stage, nullptr))
        return;
    _onScreen = false;
    for (DisplayObject* child : _children)
        child->forgetStage();
}

// Works out the flag anew and returns whether it changed. An element without a parent is on screen
// only if it is the stage itself, so a detached element turns false even before it has left its
// stage.
bool DisplayObject::noteOnScreen()
{
    const bool onScreen = _stage && _visible && (_parent ? _parent->_onScreen : _stage == this);
    if (std::exchange(_onScreen, onScreen) == onScreen)
        return false;
    // Going off screen ends the frames, as runFrame then returns false; coming back has to
    // register the element again.
    if (_onScreen && _extras && _extras->onFrame)
        _stage->addFrameListener(*this);
    if (_floating && _stage)
        _stage->requestFrame();
    return true;
}

void DisplayObject::updateOnScreen()
{
    // If the flag stays the same, so do those below. Showing the parent of a hidden element thus
    // stops at that element.
    if (!noteOnScreen())
        return;
    const Weak<DisplayObject> alive(this);
    if (!_onScreen && _stage && _stage->focusElement() == this)
        _stage->setFocusElement(nullptr);
    if (alive && forEachChild(&DisplayObject::updateOnScreen))
        dispatchEvent(DisplayEvent::ON_SCREEN_CHANGE);
}

EventDispatcher* DisplayObject::eventParent() const
{
    return _floating ? _stage : _parent;
}

// The look

void DisplayObject::setVisible(bool visible)
{
    if (std::exchange(_visible, visible) == visible)
        return;
    // The parent's extent and child index count visible children only. No layout is invalidated,
    // since visibility does not matter to it.
    if (_parent)
        _parent->childrenChanged();
    if (_stage) {
        const Weak<DisplayObject> alive(this);
        updateOnScreen();
        // A listener may have reversed the change, and that call has sent its own event. Sending
        // this one as well would report an outdated state.
        if (!alive || _visible != visible)
            return;
    }
    dispatchEvent(visible ? DisplayEvent::SHOW : DisplayEvent::HIDE);
}

void DisplayObject::setIncludeInLayout(bool included)
{
    if (std::exchange(_includeInLayout, included) != included && _parent)
        _parent->childLayoutChanged();
}

void DisplayObject::setShown(bool shown)
{
    setIncludeInLayout(shown);
    setVisible(shown);
}

void DisplayObject::setAlpha(qreal alpha)
{
    if (std::exchange(_alpha, alpha) != alpha)
        addPendingRendering(Place);
}

void DisplayObject::setRotation(qreal degrees)
{
    // Infinity and NaN are ignored: they would spoil the transform, and NaN, being unequal to
    // itself, would count as a change on each call.
    if (std::isfinite(degrees) && std::exchange(_rotation, degrees) != degrees)
        moved();
}

void DisplayObject::setDepth(int depth)
{
    // The order among siblings is the parent's business. The child index stays valid, as
    // childrenIn sorts by depth after the lookup.
    if (std::exchange(_depth, depth) != depth && _parent)
        _parent->addPendingRendering(Place);
}

std::optional<QRgb> DisplayObject::tint() const
{
    return _extras ? _extras->tint : std::nullopt;
}

void DisplayObject::setTint(std::optional<QRgb> color)
{
    if (color == tint())
        return;
    extras().tint = color;
    addPendingRendering(Place);
}

Filter DisplayObject::filter() const
{
    return _extras ? _extras->filter : Filter();
}

void DisplayObject::setFilter(const Filter& filter)
{
    if (filter == this->filter())
        return;
    extras().filter = filter;
    addPendingRendering(Place);
}

std::optional<Mask> DisplayObject::mask() const
{
    return _extras ? _extras->mask : std::nullopt;
}

void DisplayObject::setMask(const std::optional<Mask>& mask)
{
    if (mask == this->mask())
        return;
    extras().mask = mask;
    moved();
}

void DisplayObject::setFloating(bool floating)
{
    if (std::exchange(_floating, floating) == floating)
        return;
    setFreeOfLayout();
    layoutWishChanged();
    addPendingRendering(Place);
    if (_parent) {
        _parent->childrenChanged();
        // A change to floating has to be told to the parent here, because layoutWishChanged is
        // silent for an element that already floats.
        _parent->childLayoutChanged();
    }
    if (_stage && floating)
        _stage->addFloating(*this);
}

void DisplayObject::startFrames(std::function<void()> onFrame)
{
    extras().onFrame = std::move(onFrame);
    if (_onScreen)
        _stage->addFrameListener(*this);
}

void DisplayObject::stopFrames()
{
    // The stage is not told. The next runFrame finds no function and returns false.
    if (_extras)
        _extras->onFrame = nullptr;
}

/// Returns whether the element wants further frames.
bool DisplayObject::runFrame()
{
    if (!_onScreen || !_extras->onFrame)
        return false;
    if (isInView()) {
        const auto onFrame = _extras->onFrame; // It may stop the frames, or delete the element.
        onFrame();
    }
    // An element that is on screen but out of view keeps its place among the listeners, so its
    // frames resume without a new registration. No member is read here, as the element may be
    // gone.
    return true;
}

bool DisplayObject::isInView() const
{
    if (!_surface || !_surface->item().window())
        return false;
    // A blur is what lies behind a dialog, and what moves there is not followed by anyone. Keeping it still keeps the
    // blur from being made anew on every frame. A floating element is drawn apart from its ancestors' effects.
    for (const DisplayObject* element = this; element; element = element->_parent) {
        if (element->_extras && std::holds_alternative<BlurFilter>(element->_extras->filter))
            return false;
        if (element->_floating)
            break;
    }
    return true;
}

void DisplayObject::draw(const Surface&) {}

void DisplayObject::invalidateDrawing()
{
    addPendingRendering(Draw);
}

DisplayObject::Extras& DisplayObject::extras() const
{
    if (!_extras)
        _extras = std::make_unique<Extras>();
    return *_extras;
}

// Coordinates

QPointF DisplayObject::mapToStage(QPointF point) const
{
    return stageTransform().map(point);
}

QRectF DisplayObject::mapToStage(const QRectF& rect) const
{
    return stageTransform().mapRect(rect);
}

QPointF DisplayObject::mapFromStage(QPointF point) const
{
    // QTransform yields the identity for a matrix that cannot be inverted, so at a scale of 0 the
    // point comes back unchanged.
    return stageTransform().inverted().map(point);
}

QPointF DisplayObject::mousePosition() const
{
    return _stage ? mapFromStage(_stage->pointerPosition()) : QPointF();
}

// Cached until extentChanged drops it. With a clip the children are not asked at all, since they
// cannot show outside it.
QRectF DisplayObject::extent() const
{
    if (_extent)
        return *_extent;
    QRectF covered = drawnBounds();
    if (const auto clip = childClip()) {
        covered |= *clip;
    } else {
        for (const DisplayObject* child : _children) {
            if (child->_visible && !child->_floating)
                covered |= child->extent();
        }
    }
    return _extent.emplace(transform().mapRect(covered));
}

QRectF DisplayObject::drawnBounds() const
{
    return {QPointF(), size()};
}

void DisplayObject::drawnBoundsChanged()
{
    invalidateDrawing();
    extentChanged();
}

QTransform DisplayObject::transform() const
{
    // A point is scaled first, then rotated, then moved. With scale 2, rotation 90 and position
    // (5, 5), the point (10, 0) becomes (20, 0), then (0, 20), then (5, 25).
    return QTransform::fromTranslate(x(), y()).rotate(_rotation).scale(scale(), scale());
}

QTransform DisplayObject::stageTransform() const
{
    QTransform result = transform();
    for (const DisplayObject* ancestor = _parent; ancestor; ancestor = ancestor->_parent) {
        // The offset applies to the ancestor's children, so it comes before the ancestor's own
        // transform. A child at y 130 under an offset of 100 appears at 30. This element's own
        // offset plays no part.
        if (const auto offset = ancestor->viewportOffset())
            result *= QTransform::fromTranslate(-offset->x(), -offset->y());
        result *= ancestor->transform();
    }
    return result;
}

std::optional<QPointF> DisplayObject::viewportOffset() const
{
    return _extras ? _extras->viewportOffset : std::nullopt;
}

void DisplayObject::setViewportOffset(std::optional<QPointF> offset)
{
    // Only gaining or losing an offset changes the extent, because with any offset the clip is the
    // same box. Scrolling from 100 to 120 therefore keeps the extents and the child index, and
    // only asks for placing.
    if (std::exchange(extras().viewportOffset, offset).has_value() != offset.has_value())
        extentChanged();
    addPendingRendering(Place);
}

std::optional<QRectF> DisplayObject::childClip() const
{
    if (!_extras)
        return std::nullopt;
    const QRectF box(QPointF(), size());
    if (const std::optional<Mask>& masked = _extras->mask)
        return _extras->viewportOffset ? masked->rect & box : masked->rect;
    return _extras->viewportOffset ? std::optional(box) : std::nullopt;
}

DisplayObject::Elements DisplayObject::childrenIn(const std::optional<QRectF>& area) const
{
    constexpr std::size_t worthAnIndex = 32;
    const auto isDrawnHere = [](const DisplayObject* child) { return child->_visible && !child->_floating; };

    Elements found;
    // Short lists are scanned directly. From 32 children on, an index is built at the first query
    // and kept until childrenChanged drops it; it holds positions in the child list, so it must
    // not outlive a change of that list.
    if (area && _children.size() >= worthAnIndex) {
        auto& index = extras().childIndex;
        if (!index) {
            std::vector<ExtentIndex::Entry> entries;
            for (std::size_t number = 0; number < _children.size(); ++number) {
                if (isDrawnHere(_children[number]))
                    entries.push_back({_children[number]->extent(), static_cast<int>(number)});
            }
            index.emplace(std::move(entries));
        }
        for (const int number : index->touchedBy(*area))
            found.push_back(_children[number]);
    } else {
        for (DisplayObject* child : _children) {
            if (isDrawnHere(child) && (!area || geometry::touches(child->extent(), *area)))
                found.push_back(child);
        }
    }
    // An insertion sort: it keeps the order within a depth, and hardly any element has a depth of its own.
    for (auto next = found.begin(); next != found.end(); ++next) {
        // Depths 0, 5, 0, 0 become 0, 0, 5, 0 and then 0, 0, 0, 5: each later element moves behind
        // the last one whose depth is not greater than its own.
        if (next != found.begin() && next[-1]->_depth > next[0]->_depth)
            std::rotate(std::ranges::upper_bound(found.begin(), next, next[0]->_depth, {}, &DisplayObject::_depth),
                        next, next + 1);
    }
    return found;
}

// The pointer and the keys

bool DisplayObject::containsPoint(QPointF) const
{
    return false;
}

void DisplayObject::setFocus()
{
    if (_stage)
        _stage->setFocusElement(this);
}

bool DisplayObject::hasFocus() const
{
    return _stage && contains(_stage->focusElement());
}

bool DisplayObject::handleKey(QKeyEvent&)
{
    return false;
}

// Changes

void DisplayObject::layoutWishChanged()
{
    if (_parent && _includeInLayout && !_floating)
        _parent->childLayoutChanged();
    if (!asComponent())
        takePreferredSizeIfFree();
}

void DisplayObject::moved()
{
    addPendingRendering(Place);
    extentChanged();
}

void DisplayObject::resized()
{
    // The event goes last, as a listener may delete the element.
    drawnBoundsChanged();
    dispatchEvent(DisplayEvent::RESIZE);
}

void DisplayObject::childrenChanged(const DisplayObject& cause)
{
    childrenChanged();
    if (cause._includeInLayout && !cause._floating)
        childLayoutChanged();
}

void DisplayObject::childrenChanged()
{
    if (_extras)
        _extras->childIndex.reset();
    addPendingRendering(Place);
    // With a clip, the extent does not depend on the children, so the change ends here and spares
    // the ancestors.
    if (_extent && !childClip())
        extentChanged();
}

void DisplayObject::extentChanged()
{
    // Nobody relies on an extent that has not been worked out since it last changed.
    if (std::exchange(_extent, std::nullopt) && _parent && !_floating)
        _parent->childrenChanged();
}

void DisplayObject::addPending(std::uint8_t work)
{
    if ((_pending & work) == work)
        return;
    _pending |= work;
    reportPending(work);
}

void DisplayObject::reportPending(std::uint8_t work)
{
    for (DisplayObject* ancestor = _parent; ancestor; ancestor = ancestor->_parent) {
        // An ancestor that has these bits has passed them on already, so those above know of them
        // and a frame has been asked for.
        if ((ancestor->_pendingBelow & work) == work)
            return;
        ancestor->_pendingBelow |= work;
    }
    if (_stage)
        _stage->requestFrame();
}

// Unlike reportPending, this does not stop at bits that are already set: an earlier report may
// have ended at a detached surface further up, so a set bit does not prove that the top was
// reached.
void DisplayObject::addPendingRendering(Pending work)
{
    _pending |= work;
    // The report ends at an element that is hidden or scrolled away, and waits there until that comes into view.
    for (DisplayObject* element = this; element->_surface && element->_surface->isAttached();) {
        if (element->_floating || !element->_parent) {
            if (_stage)
                _stage->requestFrame();
            return;
        }
        element = element->_parent;
        element->_pendingBelow |= work;
    }
}

} // namespace ry
