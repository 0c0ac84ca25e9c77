#pragma once

#include "ryCommonLibrary/dataStructures/DCombo.h"
#include "ryCommonLibrary/dataStructures/ImageRecord.h"

namespace ry {

/// An entry of the photo documentation. Its names are those of the photo type, kept in the child `type`.
class DPhotoDocu : public ImageRecord {
public:
    explicit DPhotoDocu(const XML& node = {}) { DPhotoDocu::setXml(node); }

    /// Appends an empty `type` to a node that has none.
    void setXml(const XML& node) override
    {
        ImageRecord::setXml(node);
        _combo.setXml(node ? node.ensureChild("type") : XML());
    }

    QString internalId() const { return getTextNode("internalId"); }
    void setInternalId(const QString& text) { setTextNode("internalId", text); }

    XML type() const { return _combo.xml(); }

    QString shortName() const { return _combo.shortName(); }
    void setShortName(const QString& text) { _combo.setShortName(text); }

    QString friendlyName() const { return _combo.friendlyName(); }
    void setFriendlyName(const QString& text) { _combo.setFriendlyName(text); }

    QString customName() const { return _combo.customName(); }
    void setCustomName(const QString& text) { _combo.setCustomName(text); }

private:
    DCombo _combo;
};

} // namespace ry
