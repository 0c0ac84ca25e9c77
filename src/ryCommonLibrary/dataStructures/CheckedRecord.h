#pragma once

#include "ryCommonLibrary/dataStructures/DSelectionCheck.h"

namespace ry {

/// The base of the inspection records that are ticked off in a catalogue.
class CheckedRecord : public DSelectionCheck {
public:
    using DSelectionCheck::DSelectionCheck;

    QString singleText() const { return getTextNode("singleText"); }
    void setSingleText(const QString& text) { setTextNode("singleText", text); }

    QString longText() const { return getTextNode("longText"); }
    void setLongText(const QString& text) { setTextNode("longText", text); }

    QString code() const { return getTextNode("code"); }
    void setCode(const QString& text) { setTextNode("code", text); }

    QString fullLongText() const { return getTextNode("fullLongText"); }
    void setFullLongText(const QString& text) { setTextNode("fullLongText", text); }

    QString unit() const { return getTextNode("unit"); }
    void setUnit(const QString& text) { setTextNode("unit", text); }

    QString count() const { return getTextNode("count"); }
    void setCount(const QString& text) { setTextNode("count", text); }
};

} // namespace ry
