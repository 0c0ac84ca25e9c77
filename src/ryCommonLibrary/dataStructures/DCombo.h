#pragma once

#include "ryCommonLibrary/dataStructures/DataStructure.h"

namespace ry {

/// A chosen option. Its value is the short name.
class DCombo : public DataStructure {
public:
    using DataStructure::DataStructure;

    QString value() const override { return shortName(); }

    virtual QString shortName() const { return getTextNode("shortname"); }
    virtual void setShortName(const QString& text) { setTextNode("shortname", text); }

    virtual QString friendlyName() const { return getTextNode("friendlyname"); }
    virtual void setFriendlyName(const QString& text) { setTextNode("friendlyname", text); }

    virtual QString customName() const { return getTextNode("customname"); }
    virtual void setCustomName(const QString& text) { setTextNode("customname", text); }

    /// The node's own text. Setting it removes the fields.
    QString simpleValue() const { return xml().toString(); }
    void setSimpleValue(const QString& text) { xml().setText(text); }

    /// Any other field, by the name of its child.
    QString getData(const QString& name) const { return getTextNode(name); }
    void setData(const QString& name, const QString& text) { setTextNode(name, text); }
};

} // namespace ry
