#pragma once

#include "ryCommonLibrary/dataStructures/CheckedRecord.h"

namespace ry {

/// A remark on the vehicle.
class DRemark : public CheckedRecord {
public:
    using CheckedRecord::CheckedRecord;
};

} // namespace ry
