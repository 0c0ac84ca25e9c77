#pragma once

#include "ryCommonLibrary/dataStructures/DValue.h"

namespace ry {

/// A tick, "true" or "false", kept in the two children `value` and `selected`. Either setter writes both.
class DSelectionCheck : public DValue {
public:
    using DValue::DValue;

    QString value() const override { return getTextNode("value"); }
    void setValue(const QString& text) override
    {
        setTextNode("value", text);
        setTextNode("selected", text);
    }

    QString selected() const { return getTextNode("selected"); }
    void setSelected(const QString& text) { setValue(text); }

    /// The node's own text. Setting it removes the fields.
    QString simpleValue() const { return xml().toString(); }
    void setSimpleValue(const QString& text) { xml().setText(text); }

    /// Any other field, by the name of its child.
    QString getData(const QString& name) const { return getTextNode(name); }
    void setData(const QString& name, const QString& text) { setTextNode(name, text); }
};

} // namespace ry
