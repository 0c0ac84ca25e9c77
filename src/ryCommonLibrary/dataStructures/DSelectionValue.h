#pragma once

#include "ryCommonLibrary/dataStructures/DataStructure.h"

namespace ry {

/// A value and, apart from it, whether it is selected.
class DSelectionValue : public DataStructure {
public:
    using DataStructure::DataStructure;

    QString value() const override { return getTextNode("value"); }
    void setValue(const QString& text) { setTextNode("value", text); }

    QString selected() const { return getTextNode("selected"); }
    void setSelected(const QString& text) { setTextNode("selected", text); }

    /// Any other field, by the name of its child.
    QString getData(const QString& name) const { return getTextNode(name); }
    void setData(const QString& name, const QString& text) { setTextNode(name, text); }
};

} // namespace ry
