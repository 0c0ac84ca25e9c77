#pragma once

#include "ryComponents/theming/Themed.h"
#include "ryToolkit/lists/List.h"

namespace ry {

/// The themed list. The style `dynamicScrollbarSize` reaches its scroll bars.
class RyList : public Themed<List> {
public:
    RyList();

    /// Leaves nothing selected.
    void setDataProvider(const QJsonArray& items) override;
};

} // namespace ry
