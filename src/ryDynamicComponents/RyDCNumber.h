#pragma once

#include "ryDynamicComponents/RyDCInput.h"

namespace ry {

/// A text field that is edited on the numeric pad. The structure's flags `allowDecimal` and `allowMinus` add those two
/// keys. The text is stored as the pad returns it.
class RyDCNumber : public RyDCInput {
public:
    explicit RyDCNumber(bool skipDefaults = false);

protected:
    void build(const XML& structure) override;
    std::vector<XML> popUpOptions() const override;

private:
    bool _allowDecimal = false;
    bool _allowMinus = false;
};

} // namespace ry
