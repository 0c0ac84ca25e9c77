#pragma once

#include "ryPlatform/clock/Timer.h"
#include "ryToolkit/graphics/Graphic.h"
#include "ryToolkit/skins/Skinnable.h"
#include "ryToolkit/text/Label.h"

namespace ry {

/// A push button with the skin states `up`, `over`, `down` and `disabled`. It is itself the target of its clicks.
class Button : public Skinnable {
public:
    /// The button has been pressed or, with `autoRepeat`, is still held down.
    static constexpr EventType<Event> BUTTON_DOWN{"buttonDown"};

    SkinPart<Label> labelDisplay{this, "labelDisplay"};
    SkinPart<Graphic> iconDisplay{this, "iconDisplay"};

    Button();

    const QString& label() const { return _label; }
    void setLabel(const QString& label);

    /// Repeats `BUTTON_DOWN` while the button is held and the pointer is over it.
    bool autoRepeat() const { return _autoRepeat; }
    void setAutoRepeat(bool repeats) { _autoRepeat = repeats; }

    /// Stays down while it is held, wherever the pointer goes, as a thumb does.
    void setStaysDown(bool stays) { _staysDown = stays; }

    void setEnabled(bool enabled) override;

protected:
    State skinState() const override;
    void partAdded(const Part& part) override;

private:
    void press();
    void release();
    void repeat();
    void setHovered(bool hovered);

    QString _label;
    Timer _repeater{[this] { repeat(); }};
    bool _autoRepeat = false;
    bool _staysDown = false;
    bool _hovered = false;
    bool _held = false;
};

} // namespace ry
