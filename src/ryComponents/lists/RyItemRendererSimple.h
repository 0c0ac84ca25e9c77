#pragma once

#include "ryComponents/lists/RyItemRendererBase.h"
#include "ryComponents/text/RyLabel.h"

namespace ry {

/// A row that shows its item's label, translated while the style `translation` is on.
class RyItemRendererSimple : public RyItemRendererBase {
public:
    SkinPart<RyLabel> labelText{this, "labelText"};

    RyItemRendererSimple();

    void destroy() override;

protected:
    void partAdded(const Part& part) override;
};

} // namespace ry
