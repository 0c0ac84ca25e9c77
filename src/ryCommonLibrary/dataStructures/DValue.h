#pragma once

#include "ryCommonLibrary/dataStructures/DataStructure.h"

namespace ry {

/// A value that is the node's own text.
class DValue : public DataStructure {
public:
    using DataStructure::DataStructure;

    QString value() const override { return xml().toString(); }
    virtual void setValue(const QString& text) { xml().setText(text); }
};

} // namespace ry
