#pragma once

#include "ryComponents/images/RyIconImage.h"
#include "ryComponents/text/RyTextArea.h"
#include "ryDynamicComponents/TextEntryField.h"

namespace ry {

/// The text field of many lines. A `dynamicIcon` or `source` that is set on the field itself goes to its edit icon and
/// is not kept as a style, so only an icon from a container brings the action button up.
class RyDCInputArea : public TextEntryField {
public:
    SkinPart<RyTextArea> itemInput{this, "itemInput", Required};
    /// Marks the field as editable.
    SkinPart<RyIconImage> itemEditIcon{this, "itemEditIcon"};

    /// With `skipDefaults` a subclass names the skin itself.
    explicit RyDCInputArea(bool skipDefaults = false);

protected:
    TextField* input() const override;
    bool beginsTap(const MouseEvent& press) const override;
    std::vector<XML> popUpOptions() const override;
    void updateParts() override;
    void partAdded(const Part& part) override;
    void styleSet(const StyleId& style) override;

private:
    template<typename T>
    void takeForEditIcon(const StyleKey<T>& key, std::optional<T>& kept);
    void updateEditIcon();

    std::optional<QString> _iconName;
    std::optional<decltype(Style::source)::Value> _iconClass;
};

} // namespace ry
