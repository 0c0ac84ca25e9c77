#pragma once

#include "ryCommonLibrary/dataStructures/CheckedRecord.h"

namespace ry {

/// An entry of the proof data.
class DProofData : public CheckedRecord {
public:
    using CheckedRecord::CheckedRecord;
};

} // namespace ry
