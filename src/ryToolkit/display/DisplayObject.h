#pragma once

#include "ryPlatform/events/EventDispatcher.h"
#include "ryToolkit/display/Filter.h"
#include "ryToolkit/events/DisplayEvent.h"
#include "ryToolkit/layout/LayoutElement.h"

#include <QObject>

#include <vector>

class QKeyEvent;
class QTransform;

namespace ry {

class Stage;
class Surface;
class UIComponent;

/// An element of the display tree. By itself it draws nothing and leaves its elements where they are put.
///
/// An element belongs to its QObject parent: adding one that has none adopts it, and taking it off the display does not
/// delete it. It gets its Qt Quick item when it first comes into view, so what is hidden or scrolled away costs no
/// drawing resources.
class DisplayObject : public QObject, public LayoutElement, public virtual EventDispatcher {
public:
    using Elements = std::vector<DisplayObject*>;

    DisplayObject();
    ~DisplayObject() override;

    /// Makes an element, adopts it and adds it on top. Each setting is the element's id or a function of the element:
    ///
    ///     _next = row->add<RyButton>("buttonNext", With::size(40, 40), Style::dynamicIcon("Pager_Arrow"));
    template<typename T>
    T* add(const auto&... settings)
    {
        T* element = new T;
        configure(*element, settings...);
        addElement(element);
        return element;
    }

    /// Like `add`, for an element that this one owns but does not show yet.
    template<typename T>
    T* make(const auto&... settings)
    {
        T* element = new T;
        element->setParent(this);
        configure(*element, settings...);
        return element;
    }

    /// Adopts the element and adds it on top.
    template<typename T>
    T* adopt(std::unique_ptr<T> element)
    {
        addElement(element.get());
        return element.release();
    }

    template<typename T>
    static void configure(T& element, const auto&... settings)
    {
        [[maybe_unused]] const auto apply = [&element](const auto& setting) {
            if constexpr (std::is_convertible_v<decltype(setting), QString>)
                element.setId(setting);
            else
                setting(element);
        };
        (apply(settings), ...);
    }

    // The tree

    /// Bottom first. Copy the list before a loop that may change it.
    virtual const Elements& elements() const { return _children; }
    int numElements() const { return static_cast<int>(elements().size()); }
    /// Null for an index out of range.
    DisplayObject* elementAt(int index) const;
    /// -1 for what is no element of this one.
    int elementIndex(const DisplayObject* element) const;

    /// These take the element from where it was. Adding one that is here already only moves it.
    virtual void addElement(DisplayObject* element);
    virtual void addElementAt(DisplayObject* element, int index);
    virtual void removeElement(DisplayObject* element);
    void removeAllElements();
    void swapElements(DisplayObject* first, DisplayObject* second);
    /// Takes this element off the display now and deletes it once control is back in the event loop.
    void discard();

    DisplayObject* parentElement() const { return _parent; }
    Stage* stage() const { return _stage; }
    /// Whether the element is this one or lies within it.
    bool contains(const DisplayObject* element) const;
    /// The first element of that id within this one, depth first, the insides of skins included.
    DisplayObject* findElement(const QString& id) const;
    /// Null for a graphic primitive or a plain holder.
    virtual UIComponent* asComponent() { return nullptr; }

    /// What a skin's host finds the element by.
    const QString& id() const { return _id; }
    void setId(const QString& id) { _id = id; }
    /// Free for the owner's use.
    QString name() const { return objectName(); }
    void setName(const QString& name) { setObjectName(name); }
    /// The name of the C++ class, for diagnostics.
    QString className() const;

    // The look

    bool visible() const { return _visible; }
    virtual void setVisible(bool visible);
    /// Whether the parent's layout measures and places the element, which it does whether it is visible or not.
    bool includeInLayout() const { return _includeInLayout; }
    void setIncludeInLayout(bool included);
    /// Sets both of the above.
    void setShown(bool shown);
    /// On a stage and visible, as all its ancestors are.
    bool isOnScreen() const { return _onScreen; }

    qreal alpha() const { return _alpha; }
    void setAlpha(qreal alpha);
    /// Degrees clockwise about the top left corner. Layouts ignore it.
    qreal rotation() const { return _rotation; }
    void setRotation(qreal degrees);
    /// An element lies over its siblings of lower depth, whatever their order.
    int depth() const { return _depth; }
    void setDepth(int depth);

    /// Paints every graphic and label within in one colour, keeping their opacity.
    std::optional<QRgb> tint() const;
    void setTint(std::optional<QRgb> color);
    Filter filter() const;
    void setFilter(const Filter& filter);
    std::optional<Mask> mask() const;
    void setMask(const std::optional<Mask>& mask);

    /// A floating element, such as a drop-down or a data tip, lies in the stage's overlay: over all else and never
    /// clipped. It still takes its coordinates, scale and styles from its parent and hides with it, but it has no part
    /// in the parent's layout, and its events bubble straight to the stage.
    bool floating() const { return _floating; }
    void setFloating(bool floating);

    /// Calls the function on every frame on which the element is in view, until `stopFrames`. What lies under a blur,
    /// its own or an ancestor's, counts as out of view: a blur is what stands behind a dialog.
    void startFrames(std::function<void()> onFrame);
    void stopFrames();

    // Coordinates

    QPointF mapToStage(QPointF point) const;
    QRectF mapToStage(const QRectF& rect) const;
    QPointF mapFromStage(QPointF point) const;
    /// Where the pointer was last seen, in this element's coordinates.
    QPointF mousePosition() const;
    /// What the element and the visible elements within it cover, in the parent's coordinates.
    QRectF extent() const;

    // The pointer and the keys

    /// When off, the pointer passes through the element itself; its children still take it. A graphic is no target
    /// until this is switched on, and its area counts as its parent's until this is switched off.
    bool mouseEnabled() const { return _pointerRole == PointerRole::Target; }
    void setMouseEnabled(bool enabled) { _pointerRole = enabled ? PointerRole::Target : PointerRole::Ignored; }
    /// When off, the element is the target in place of its children.
    bool mouseChildren() const { return _mouseChildren; }
    void setMouseChildren(bool enabled) { _mouseChildren = enabled; }
    /// Whether the element itself, without its children, catches the pointer at a point in its own coordinates.
    virtual bool containsPoint(QPointF point) const;

    /// Whether a press or the Tab key gives the element the focus. A press elsewhere leaves the focus where it is.
    bool focusEnabled() const { return _focusEnabled; }
    void setFocusEnabled(bool enabled) { _focusEnabled = enabled; }
    /// Takes the focus, if the element is on a stage.
    virtual void setFocus();
    /// Whether the focus is on this element or within it.
    bool hasFocus() const;

protected:
    /// Brings the element's own Qt Quick items up to date. It runs just before a frame in which the element is in view,
    /// the first time and after `invalidateDrawing`, a resize or a new scale or tint. It must not change any element.
    virtual void draw(const Surface& surface);
    void invalidateDrawing();

    /// What `draw` covers, in the element's own coordinates; its box unless overridden.
    virtual QRectF drawnBounds() const;
    void drawnBoundsChanged();

    /// Gets the keys that no listener has prevented while the element has the focus. Returns whether it used the key.
    virtual bool handleKey(QKeyEvent& event);

    /// What really lies within, for a class whose `elements` are others.
    const Elements& displayChildren() const { return _children; }
    void insertChild(DisplayObject* child, int index);
    void removeChild(DisplayObject* child);

    /// The children have changed in a way that matters to a layout.
    virtual void childLayoutChanged() {}
    /// The element has come to a new place in a tree that is on a stage or validated. The first runs before the
    /// children hear of it, the second after.
    virtual void arriving() {}
    virtual void arrived() {}

    /// With an offset, the element shows only what lies within its box, and its children move by minus the offset.
    void setViewportOffset(std::optional<QPointF> offset);
    void countAsPartOfParent() { _pointerRole = PointerRole::PartOfParent; }

    EventDispatcher* eventParent() const override;
    void layoutWishChanged() override;
    void moved() override;
    void resized() override;

private:
    friend class HitTest;
    friend class Renderer;
    friend class Silhouette;
    friend class Stage;
    friend class UIComponent;
    friend class Validator;
    struct Extras;

    enum class PointerRole : std::uint8_t { Target, PartOfParent, Ignored };
    /// The work that is still to be done on an element.
    enum Pending : std::uint8_t { Commit = 1, Measure = 2, LayOut = 4, Announce = 8, Place = 16, Draw = 32 };

    static constexpr std::uint8_t validationWork = Commit | Measure | LayOut | Announce;
    static constexpr std::uint8_t renderingWork = Place | Draw;

    std::uint8_t pendingWithin() const { return _pending | _pendingBelow; }
    void addPending(std::uint8_t work);
    void addPendingRendering(Pending work);
    void reportPending(std::uint8_t work);

    void unlink(DisplayObject& child);
    void arrive(Stage* stage);
    void leaveStage();
    void forgetStage();
    bool noteOnScreen();
    void updateOnScreen();
    bool forEachChild(const std::function<void(DisplayObject&)>& visit);

    void childrenChanged();
    void childrenChanged(const DisplayObject& cause);
    void extentChanged();
    Extras& extras() const;
    bool isInView() const;
    bool runFrame();
    std::optional<QPointF> viewportOffset() const;
    std::optional<QRectF> childClip() const;
    /// Into the coordinates that the parent places its children in.
    QTransform transform() const;
    QTransform stageTransform() const;
    /// The visible children whose extent touches the area, or all visible ones, in the order in which they are drawn.
    Elements childrenIn(const std::optional<QRectF>& area) const;

    DisplayObject* _parent = nullptr;
    Stage* _stage = nullptr;
    Elements _children;
    QString _id;
    std::unique_ptr<Surface> _surface;
    mutable std::unique_ptr<Extras> _extras; ///< What few elements have.
    mutable std::optional<QRectF> _extent;
    qreal _alpha = 1;
    qreal _rotation = 0;
    int _depth = 0;
    std::uint8_t _pending = Place | Draw;
    std::uint8_t _pendingBelow = 0;
    PointerRole _pointerRole = PointerRole::Target;
    bool _visible = true;
    bool _includeInLayout = true;
    bool _mouseChildren = true;
    bool _focusEnabled = false;
    bool _floating = false;
    bool _onScreen = false;
    bool _hasArrived = false;
};

} // namespace ry
