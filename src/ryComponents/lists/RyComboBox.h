#pragma once

#include "ryComponents/text/WordTranslator.h"
#include "ryComponents/theming/Themed.h"
#include "ryToolkit/lists/ComboBox.h"

namespace ry {

/// The themed combo box. Its list always opens at the first option.
///
/// A free text may stand in place of the selected option's label. The text follows the selection only while the text
/// input's own style `translation` is on, as it is at first in the built-in skin.
class RyComboBox : public Themed<ComboBox> {
public:
    RyComboBox();

    /// What the text input shows; nothing while there is none.
    QString customName() const;
    void setCustomName(const QString& text);
    /// Shows the text and keeps the selected option's label from replacing it, until the next selection.
    void presetCustomName(const QString& text);

    QString shownLabel(const QJsonValue& item) const override;
    void setSelectedIndex(int index) override;
    void refreshSkin(IDynamicSkinManager& manager) override;
    /// Destroys the parts and drops the skin. The combo box is of no use afterwards.
    void destroy() override;

protected:
    void updateLabelDisplay() override;
    void partAdded(const Part& part) override;
    void partRemoved(const Part& part) override;

private:
    struct InputState {
        QString text;
        bool translates = false;
    };

    void prepareDropDown();

    WordTranslator _translator{[] {}};
    std::optional<InputState> _lastInput; ///< What the last skin's text input leaves to the next one's.
    bool _isPreset = false;
    bool _dropDownNeedsTheme = false;
};

} // namespace ry
