#pragma once

#include "ryToolkit/layout/Group.h"

#include <QVariant>

namespace ry {

/// A group that shows one value, such as a slider's data tip. A subclass overrides `setData` to show it.
class DataRenderer : public Group {
public:
    const QVariant& data() const { return _data; }
    virtual void setData(const QVariant& data) { _data = data; }

private:
    QVariant _data;
};

} // namespace ry
