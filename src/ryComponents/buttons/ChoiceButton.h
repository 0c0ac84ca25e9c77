#pragma once

#include <QString>

#include <memory>

namespace ry {

class RyButton;
class UIComponent;

/// For containers that make their own toggle buttons, in the skin that the container's styles name.
namespace choiceButton {

/// Sets the container's `dynamicButtonSkin` and `defaultButtonSkin` to the plain button skin.
void usePlainSkin(UIComponent& container);

/// A toggle button of full width that has no parent yet.
std::unique_ptr<RyButton> make(const UIComponent& container, const QString& label);

} // namespace choiceButton

} // namespace ry
