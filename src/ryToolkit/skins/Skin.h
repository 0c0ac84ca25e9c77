#pragma once

#include "ryToolkit/layout/Group.h"
#include "ryToolkit/skins/State.h"

class QImage;

namespace ry {

class Shape;
class Skinnable;

/// The look of a skinnable component: the tree in its constructor, the rules in `layOut` and `stateChanged`.
///
/// A skin fills its host and reads all of the host's styles as its own. It has no host yet in its constructor; from
/// `createChildren` on it has. The host finds its parts by id among all elements that the skin owns, shown or not.
class Skin : public Group {
public:
    /// The built-in skin class of that name, or none.
    static Class<Skin> builtIn(const QString& name);

    explicit Skin(State initialState = {});

    Skinnable* hostComponent() const;

    State currentState() const { return _state; }
    bool isIn(std::same_as<State> auto... states) const { return ((_state == states) || ...); }
    /// Runs `stateChanged` and asks for a layout, even when the state stays the same.
    void setCurrentState(State state);

    /// A part that the theme must reach although it is not among the skin's elements.
    virtual DisplayObject* dropDown() const { return nullptr; }

    /// What the skin covers, as an image with that many pixels to the unit, for drawing a highlight around it.
    QImage capture(qreal pixelScale);

protected:
    virtual void stateChanged() {}
    /// Whether the skin can serve the host. One that cannot is refused.
    virtual bool accepts(const Skinnable& host) const;

    /// Draws the whole skin at half opacity in the disabled states and in `inactive`.
    void dimWhenDisabled() { _dimsWhenDisabled = true; }
    /// Paints the whole skin in the style `chromeColor`, where that is set.
    void useChromeColor() { _usesChromeColor = true; }
    /// Has every layout fill the shape with `contentBackgroundColor` and `contentBackgroundAlpha`; white without them.
    void useContentBackground(Shape& shape);

    /// For `stateChanged`: puts the element on top in one of the states, and takes it out of the skin in the others.
    void includeIn(DisplayObject& element, std::same_as<State> auto... states) { include(element, isIn(states...)); }

    void leaveOutOfCapture(DisplayObject& element) { _uncaptured.emplace_back(&element); }
    /// These run before and after a `capture`. They may add and change graphics, but must ask for no layout.
    virtual void beginCapture() {}
    virtual void endCapture() {}

    /// Offers the host a `SkinFactory` part that makes a `T` with the given settings.
    template<typename T>
    void addFactory(const QString& id, auto... settings)
    {
        _factories.push_back({id, [=]() -> std::unique_ptr<DisplayObject> {
                                  auto element = std::make_unique<T>();
                                  configure(*element, settings...);
                                  return element;
                              }});
    }

    /// Lets the host bind the parts that the skin has made since it was attached.
    void partsAdded();

    void layOut(QSizeF size) override;

private:
    friend class Skinnable;

    struct Factory {
        QString id;
        std::function<std::unique_ptr<DisplayObject>()> create;
    };

    void include(DisplayObject& element, bool included);

    std::vector<Factory> _factories;
    std::vector<Weak<DisplayObject>> _contentBackgrounds;
    std::vector<Weak<DisplayObject>> _uncaptured;
    State _state;
    bool _dimsWhenDisabled = false;
    bool _usesChromeColor = false;
};

/// A skin that needs more of its host than its styles. A host of another class refuses it.
template<typename Host, typename Base = Skin>
class SkinFor : public Base {
public:
    using Base::Base;

    Host* hostComponent() const { return static_cast<Host*>(Base::hostComponent()); }

protected:
    bool accepts(const Skinnable& host) const override { return dynamic_cast<const Host*>(&host) != nullptr; }
};

} // namespace ry
