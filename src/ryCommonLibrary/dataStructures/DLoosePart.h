#pragma once

#include "ryCommonLibrary/dataStructures/ImageRecord.h"

namespace ry {

/// A loose part that belongs to the vehicle.
class DLoosePart : public ImageRecord {
public:
    using ImageRecord::ImageRecord;

    QString relevantForFotoDoku() const { return getTextNode("relevantForFotoDoku"); }
    void setRelevantForFotoDoku(const QString& text) { setTextNode("relevantForFotoDoku", text); }

    QString loosePartsId() const { return getTextNode("loosePartsId"); }
    void setLoosePartsId(const QString& text) { setTextNode("loosePartsId", text); }

    QString friendlyname() const { return getTextNode("friendlyname"); }
    void setFriendlyname(const QString& text) { setTextNode("friendlyname", text); }

    QString code() const { return getTextNode("code"); }
    void setCode(const QString& text) { setTextNode("code", text); }

    QString category() const { return getTextNode("category"); }
    void setCategory(const QString& text) { setTextNode("category", text); }

    QString unit() const { return getTextNode("unit"); }
    void setUnit(const QString& text) { setTextNode("unit", text); }

    QString unitFriendlyname() const { return getTextNode("unitFriendlyname"); }
    void setUnitFriendlyname(const QString& text) { setTextNode("unitFriendlyname", text); }

    QString count() const { return getTextNode("count"); }
    void setCount(const QString& text) { setTextNode("count", text); }

    QString specUnit() const { return getTextNode("specUnit"); }
    void setSpecUnit(const QString& text) { setTextNode("specUnit", text); }

    QString specCount() const { return getTextNode("specCount"); }
    void setSpecCount(const QString& text) { setTextNode("specCount", text); }

    QString specUnitFriendlyname() const { return getTextNode("specUnitFriendlyname"); }
    void setSpecUnitFriendlyname(const QString& text) { setTextNode("specUnitFriendlyname", text); }
};

} // namespace ry
