#pragma once

#include "ryComponents/theming/Themed.h"
#include "ryToolkit/text/TextArea.h"
#include "ryToolkit/text/TextInput.h"

namespace ry {

/// What the themed text fields share: their keys, a border that shows the `focusColor` while `borderFocus` is on and
/// the field has the focus, and a way to keep the on-screen keyboard closed.
template<std::derived_from<TextField> Base>
class ThemedTextField : public Themed<Base> {
public:
    void destroy() override;

protected:
    explicit ThemedTextField(const QString& skinName);

    /// Until `destroy`.
    void suppressSoftKeyboard();

    void styleSet(const StyleId& style) override;

private:
    void cancel(Event& event) { event.preventDefault(); }
    void showFocusColor() { showBorder(this->styleOr(Style::focusColor)); }
    void showBorderColor() { showBorder(_borderColor); }
    void showBorder(QRgb color);

    QRgb _borderColor = 0; ///< As it was last set from outside.
};

extern template class ThemedTextField<TextInput>;
extern template class ThemedTextField<TextArea>;

} // namespace ry
