#pragma once

#include "ryComponents/theming/Themed.h"
#include "ryToolkit/layout/TileGroup.h"

namespace ry {

class RyButton;

/// A grid of toggle buttons of which the user chooses one. Dispatches `change` after every tap on a button, also on the
/// chosen one. The styles `dynamicButtonSkin` and `defaultButtonSkin` name the skin of the buttons that it makes.
class RyButtonGrid : public Themed<TileGroup> {
public:
    RyButtonGrid();

    /// Replaces the buttons by one for each comma-separated piece, taken as it stands. The value stays.
    void initFromString(const QString& labels);

    /// The chosen label; none before the first choice.
    const std::optional<QString>& value() const { return _value; }
    /// Chooses the buttons with that label; when there are none the value becomes "". It dispatches nothing.
    void setValue(const QString& label);

private:
    std::vector<RyButton*> buttons() const;
    void choose(const RyButton& chosen);

    std::optional<QString> _value;
};

} // namespace ry
