#pragma once

#include "ryCommonLibrary/dataStructures/DCombo.h"

namespace ry {

/// A chosen option whose names are kept in the child `value`, and whether it is selected.
class DSelectionCombo : public DCombo {
public:
    explicit DSelectionCombo(const XML& node = {}) { DSelectionCombo::setXml(node); }

    /// Appends an empty `value` to a node that has none.
    void setXml(const XML& node) override
    {
        DCombo::setXml(node);
        _combo.setXml(node ? node.ensureChild("value") : XML());
    }

    QString shortName() const override { return _combo.shortName(); }
    void setShortName(const QString& text) override { _combo.setShortName(text); }

    QString friendlyName() const override { return _combo.friendlyName(); }
    void setFriendlyName(const QString& text) override { _combo.setFriendlyName(text); }

    QString customName() const override { return _combo.customName(); }
    void setCustomName(const QString& text) override { _combo.setCustomName(text); }

    QString selected() const { return getTextNode("selected"); }
    void setSelected(const QString& text) { setTextNode("selected", text); }

private:
    DCombo _combo;
};

} // namespace ry
