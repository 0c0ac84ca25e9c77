#include "ryToolkit/stage/Stage.h"

#include "ryPlatform/clock/Timer.h"
#include "ryPlatform/device/Device.h"
#include "ryPlatform/events/CallLater.h"
#include "ryToolkit/display/Validator.h"
#include "ryToolkit/events/KeyboardEvent.h"
#include "ryToolkit/stage/HitTest.h"
#include "ryToolkit/stage/NativeInput.h"
#include "ryToolkit/stage/PointerRouter.h"
#include "ryToolkit/stage/Renderer.h"
#include "ryToolkit/text/TextField.h"

#include <QQuickWindow>
#include <QScreen>

#include <atomic>

namespace ry {
namespace {

using WeakElements = std::vector<Weak<DisplayObject>>;

/// Qt polishes items right before it draws a frame, so whatever is still invalid then is validated in time.
class RootItem : public QQuickItem {
public:
    explicit RootItem(Stage& stage)
        : _stage(stage)
    {
        setTransformOrigin(TopLeft);
    }

    /// Where the desktop has no file dialog, Qt lays one of its own over the window's content.
    bool isCovered() const
    {
        return std::ranges::any_of(parentItem()->childItems(),
                                   [this](const QQuickItem* item) { return item != this && item->isVisible(); });
    }

protected:
    void updatePolish() override { _stage.validateNow(); }

private:
    Stage& _stage;
};

void addOnce(WeakElements& list, DisplayObject& element)
{
    if (std::ranges::find(list, &element, &Weak<DisplayObject>::get) == list.end())
        list.emplace_back(&element);
}

bool isEnabledThroughout(DisplayObject* element)
{
    for (; element; element = element->parentElement()) {
        if (element->asComponent() && !element->asComponent()->enabled())
            return false;
    }
    return true;
}

/// The control that the user takes to have the focus: the element itself or the field whose text it is.
Skinnable* controlOf(DisplayObject* focus)
{
    for (DisplayObject* element = focus; element; element = element->parentElement()) {
        if (auto* field = dynamic_cast<TextField*>(element))
            return field;
    }
    return dynamic_cast<Skinnable*>(focus);
}

} // namespace

class Stage::Window : public QQuickWindow {
public:
    Stage* stage = nullptr;

protected:
    bool event(QEvent* event) override
    {
        return (stage && stage->handleWindowEvent(*event)) || QQuickWindow::event(event);
    }
};

struct Stage::Parts {
    explicit Parts(Stage& stage)
        : root(stage)
        , renderer(root)
        , router(stage)
        , ticker([&stage] { stage.tick(); })
    {
    }

    std::atomic<int> framesDrawn = 0;
    Window window;
    RootItem root;
    Renderer renderer;
    PointerRouter router;
    Timer ticker;
    WeakElements floating;
    WeakElements frameListeners;
    Weak<DisplayObject> focus;
    Weak<Skinnable> marked; ///< What shows that it has the focus.
    Weak<DisplayObject> inputRoot;
    int densityClass = Device::current().densityClass();
    bool isFrameRequested = false;
    bool isValidating = false;
    bool isPointerNative = false;
};

Stage::Stage()
    : _parts(std::make_unique<Parts>(*this))
{
    _parts->window.stage = this;
    _parts->root.setParentItem(window().contentItem());
    // The signal comes from the render thread where there is one.
    connect(&window(), &QQuickWindow::frameSwapped, [counter = &_parts->framesDrawn] { ++*counter; });
    connect(&window(), &QWindow::widthChanged, this, &Stage::fitWindow);
    connect(&window(), &QWindow::heightChanged, this, &Stage::fitWindow);
    connect(&window(), &QWindow::screenChanged, this, &Stage::fitWindow);
    arrive(this);
    fitWindow();
}

Stage::~Stage()
{
    _parts->window.stage = nullptr;
    window().disconnect(this);
    forgetStage();
}

QQuickWindow& Stage::window() const
{
    return _parts->window;
}

int Stage::densityClass() const
{
    return _parts->densityClass;
}

void Stage::setDensityClass(int dotsPerInch)
{
    Q_ASSERT_X(dotsPerInch > 0, "setDensityClass", "Give the density in dots per inch.");
    _parts->densityClass = dotsPerInch;
    fitWindow();
}

void Stage::resizeWindow(QSizeF stageSize)
{
    window().resize((stageSize * _parts->root.scale()).toSize());
    fitWindow();
}

QSizeF Stage::screenRoom() const
{
    const QScreen* screen = window().screen();
    return screen ? QSizeF(screen->availableSize()) / _parts->root.scale() : QSizeF();
}

QPointF Stage::mapToWindow(QPointF stagePoint) const
{
    return stagePoint * _parts->root.scale();
}

void Stage::fitWindow()
{
    // On a dense screen Qt has done some of the scaling already.
    const qreal scale = qreal(densityClass()) / authoringDensity / window().effectiveDevicePixelRatio();
    _parts->root.setScale(scale);
    setLayoutSize(QSizeF(window().size()) / scale);
    requestFrame();
}

// Frames

void Stage::requestFrame()
{
    if (_parts->isValidating || std::exchange(_parts->isFrameRequested, true))
        return;
    // What a validation changes in Qt's polish of a frame, Qt draws in that frame and then once more. Validated ahead,
    // the changes are drawn once, in the frame that they ask for. The polish still validates before a frame that Qt
    // draws first, as after a resize. A window that nobody sees gets no frames, but the application goes on and waits
    // for its components.
    _parts->root.polish();
    callLater(this, [this] { validateNow(); });
}

void Stage::validateNow()
{
    if (std::exchange(_parts->isValidating, true)) {
        Validator::validate(*this);
        return;
    }
    Validator::validate(*this);
    _parts->router.updateHover();
    Validator::validate(*this);
    _parts->isValidating = _parts->isFrameRequested = false;
    _parts->renderer.render(*this, floatingElements(), qreal(densityClass()) / authoringDensity);
    // Only a drawing puts an element into view or takes a blur off it.
    if (!_parts->ticker.isRunning() && isAnyFrameListenerInView())
        _parts->ticker.startFrames();
}

int Stage::framesDrawn() const
{
    return _parts->framesDrawn;
}

void Stage::addFloating(DisplayObject& element)
{
    std::erase_if(_parts->floating, [this](const auto& other) { return !other || other->stage() != this; });
    addOnce(_parts->floating, element);
    requestFrame();
}

DisplayObject::Elements Stage::floatingElements() const
{
    Elements shown;
    for (const auto& element : _parts->floating) {
        if (element && element->floating() && element->isOnScreen() && element->stage() == this)
            shown.push_back(element);
    }
    return shown;
}

void Stage::addFrameListener(DisplayObject& element)
{
    addOnce(_parts->frameListeners, element);
    if (!_parts->ticker.isRunning())
        _parts->ticker.startFrames();
}

void Stage::tick()
{
    for (const auto& element : std::exchange(_parts->frameListeners, {})) {
        if (element && element->stage() == this && element->runFrame() && element)
            addOnce(_parts->frameListeners, *element);
    }
    // The listeners that nobody sees stay listed; the drawing that brings one into view starts the ticks again.
    if (!isAnyFrameListenerInView())
        _parts->ticker.stop();
}

bool Stage::isAnyFrameListenerInView() const
{
    return std::ranges::any_of(_parts->frameListeners, [this](const Weak<DisplayObject>& element) {
        return element && element->stage() == this && element->isInView();
    });
}

// The pointer

bool Stage::handleWindowEvent(QEvent& event)
{
    if (event.isInputEvent() && _parts->root.isCovered())
        return false;
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        event.setAccepted(routeKey(static_cast<QKeyEvent&>(event)));
        return true;
    default:
        return routePointer(event);
    }
}

/// Returns false for an event that Qt must still deliver. A press decides that for its whole gesture.
bool Stage::routePointer(QEvent& event)
{
    if (event.isPointerEvent() && !isPointerDown()) {
        const QList<QEventPoint>& points = static_cast<QPointerEvent&>(event).points();
        _parts->isPointerNative =
            !points.isEmpty()
            && dynamic_cast<NativeInput*>(elementUnder(points.first().position() / _parts->root.scale()));
    }
    const bool isNative = _parts->isPointerNative;
    return _parts->router.handle(event) && !isNative;
}

DisplayObject* Stage::elementUnder(QPointF stagePoint)
{
    if (!containsPoint(stagePoint))
        return this;
    DisplayObject* root = inputRoot();
    Elements layers = floatingElements();
    layers.insert(layers.begin(), root);
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        if (!root->contains(*layer) || !isEnabledThroughout(*layer))
            continue;
        if (DisplayObject* target = HitTest::targetIn(**layer, stagePoint))
            return target;
    }
    return this;
}

bool Stage::containsPoint(QPointF point) const
{
    // The stage takes the pointer over its whole box: unlike other groups it lets none through between its elements.
    // NOLINTNEXTLINE(bugprone-parent-virtual-call)
    return UIComponent::containsPoint(point);
}

QPointF Stage::pointerPosition() const
{
    return _parts->router.pointer().stagePosition;
}

bool Stage::isPointerDown() const
{
    return _parts->router.pointer().isDown;
}

bool Stage::capturePointer(DisplayObject& captor)
{
    return _parts->router.capture(captor);
}

DisplayObject* Stage::pointerCaptor() const
{
    return _parts->router.captor();
}

// The keys

DisplayObject* Stage::focusElement() const
{
    return _parts->focus && _parts->focus->stage() == this ? _parts->focus.get() : nullptr;
}

void Stage::setFocusElement(DisplayObject* element)
{
    if (element == focusElement() || (element && !(contains(element) && isEnabledThroughout(element))))
        return;
    DisplayObject* former = focusElement();
    _parts->focus = element;
    if (Skinnable* marked = std::exchange(_parts->marked, {}))
        marked->setShowsFocus(false);
    if (former)
        former->dispatchEvent(DisplayEvent::FOCUS_OUT, Bubbles::Yes);
    if (element && focusElement() == element)
        element->dispatchEvent(DisplayEvent::FOCUS_IN, Bubbles::Yes);
}

DisplayObject* Stage::inputRoot()
{
    DisplayObject* root = _parts->inputRoot;
    return root && root->isOnScreen() && root->stage() == this ? root : this;
}

void Stage::setInputRoot(DisplayObject* element)
{
    _parts->inputRoot = element;
    requestFrame();
    if (!inputRoot()->contains(focusElement()))
        setFocusElement(nullptr);
}

bool Stage::routeKey(QKeyEvent& event)
{
    const bool isPress = event.type() == QEvent::KeyPress;
    const bool focusTakesKeys = inputRoot()->contains(focusElement()) && focusElement()->isOnScreen();
    DisplayObject* target = focusTakesKeys ? focusElement() : inputRoot();
    KeyboardEvent key(isPress ? KeyboardEvent::KEY_DOWN : KeyboardEvent::KEY_UP, event.key(), event.text(),
                      event.modifiers());
    if (!target->dispatchEvent(key) || key.isDefaultPrevented())
        return true;
    if (target == focusElement() && target->handleKey(event))
        return true;
    const bool isTab = event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab;
    return isPress && isTab && moveFocus(event.key() == Qt::Key_Backtab || event.modifiers() & Qt::ShiftModifier);
}

bool Stage::moveFocus(bool backwards)
{
    Elements stops;
    const std::function<void(DisplayObject&)> collect = [&](DisplayObject& element) {
        if (!element.visible() || (element.asComponent() && !element.asComponent()->enabled()))
            return;
        const std::size_t before = stops.size();
        for (DisplayObject* child : element._children)
            collect(*child);
        // A control and the part that takes the keys for it are one stop.
        if (element.focusEnabled() && stops.size() == before)
            stops.push_back(&element);
    };
    collect(*inputRoot());
    if (stops.empty())
        return false;

    if (backwards)
        std::ranges::reverse(stops);
    const auto present = std::ranges::find_if(stops, &DisplayObject::hasFocus);
    (stops.end() - present > 1 ? *std::next(present) : stops.front())->setFocus();

    // A finger knows what it has touched. Only the user of the keys needs to be shown where they go.
    _parts->marked = controlOf(focusElement());
    if (_parts->marked)
        _parts->marked->setShowsFocus(true);
    return true;
}

} // namespace ry
