#pragma once

#include "ryComponents/images/RyIconImage.h"
#include "ryComponents/text/RyLabel.h"
#include "ryToolkit/events/MouseEvent.h"

namespace ry {

/// The button, with a label, an icon (style `dynamicIcon` or `source`) or both. It is the target of every pointer event
/// within it, so owners listen to it for `MouseEvent::CLICK`.
///
/// Its states are `up`, `over`, `down`, `toggled`, `toggledOver`, `toggledDown` and `disabled`. In toggle mode a click
/// flips it and dispatches `change`, before any other listener hears of that click.
class RyButton : public Themed<Skinnable> {
public:
    SkinPart<RyLabel> buttonLabel{this, "buttonLabel"};
    SkinPart<RyIconImage> buttonIcon{this, "buttonIcon"};

    RyButton();

    /// Untranslated. Set the style `translation` before the button is shown.
    const QString& label() const { return _label; }
    void setLabel(const QString& label);

    /// Whether it is in toggle mode.
    bool toggle() const { return _toggle; }
    void setToggle(bool toggle) { _toggle = toggle; }

    /// Setting another value dispatches a `PropertyChangeEvent` for "isToggled", but no `change`.
    bool isToggled() const { return _isToggled; }
    void setIsToggled(bool toggled);

    /// Lets the pointer events of another object, such as a whole row, drive the button; null lets nothing do so.
    /// Outside toggle mode, the button repeats each click whose target is that object as a click of its own.
    void setClickBody(EventDispatcher* body);

    /// A disabled button ignores the pointer, on any click body.
    void setEnabled(bool enabled) override;
    void setCurrentState(State state) override;
    void destroy() override;

protected:
    /// True from a press on the click body until its release.
    bool isPressed() const { return _isPressed; }

    void partAdded(const Part& part) override;
    void styleSet(const StyleId& style) override;

private:
    void showAtRest();
    void showUnderPointer();
    void press();
    void release() { _isPressed = false; }
    void click(const MouseEvent& event);
    void restoreContentColor();

    QString _label;
    Weak<EventDispatcher> _clickBody;
    bool _toggle = false;
    bool _isToggled = false;
    bool _isPressed = false;
};

} // namespace ry
