#pragma once

#include "ryCommonLibrary/dataStructures/ImageRecord.h"

namespace ry {

/// A damage to a component of the vehicle.
class DDamage final : public ImageRecord {
public:
    using ImageRecord::ImageRecord;

    QString internalId() const { return getTextNode("internalId"); }
    void setInternalId(const QString& text) { setTextNode("internalId", text); }

    QString inspectionDamageId() const { return getTextNode("inspectionDamageId"); }
    void setInspectionDamageId(const QString& text) { setTextNode("inspectionDamageId", text); }

    QString vehicleComponentShortname() const { return getTextNode("vehicleComponentShortname"); }
    void setVehicleComponentShortname(const QString& text) { setTextNode("vehicleComponentShortname", text); }

    QString damageTypeShortname() const { return getTextNode("damageTypeShortname"); }
    void setDamageTypeShortname(const QString& text) { setTextNode("damageTypeShortname", text); }

    QString damageCount() const { return getTextNode("damageCount"); }
    void setDamageCount(const QString& text) { setTextNode("damageCount", text); }
};

} // namespace ry
