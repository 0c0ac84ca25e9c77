#pragma once

#include "ryToolkit/layout/Group.h"
#include "ryToolkit/skins/State.h"

namespace ry {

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

protected:
    virtual void stateChanged() {}
    /// Whether the skin can serve the host. One that cannot is refused.
    virtual bool accepts(const Skinnable& host) const;

    /// Draws the whole skin at half opacity in the disabled states.
    void dimWhenDisabled() { _dimsWhenDisabled = true; }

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

private:
    friend class Skinnable;

    struct Factory {
        QString id;
        std::function<std::unique_ptr<DisplayObject>()> create;
    };

    std::vector<Factory> _factories;
    State _state;
    bool _dimsWhenDisabled = false;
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
