#pragma once

#include "ryCommonLibrary/tools/workers/IWorker_iOS.h"
#include "ryPlatform/Result.h"

namespace ry {

/// What the in-process workers share: keeping the arguments, and reporting.
class InProcessWorker : public IWorker_iOS {
public:
    void setProperties(const QVariantList& properties) final { _properties = properties; }
    void start() final;

private:
    virtual Status perform(const QVariantList& arguments) = 0;

    QVariantList _properties;
};

} // namespace ry
