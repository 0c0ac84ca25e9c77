#pragma once

#include "ryCommonLibrary/dataStructures/DataStructure.h"

namespace ry {

/// The answer to a question, as the node's own text: "true", "false", or "null" while there is none.
class DSelectionYesNo : public DataStructure {
public:
    using DataStructure::DataStructure;

    QString value() const override { return xml().toString(); }
    void setValue(const QString& answer) { xml().setText(answer); }
};

} // namespace ry
