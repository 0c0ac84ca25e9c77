#pragma once

#include "ryToolkit/controls/DataRenderer.h"

namespace ry {

class Label;

/// A small dark box that shows a slider's value.
class SliderTip : public DataRenderer {
public:
    void setData(const QVariant& data) override;

protected:
    SliderTip();

private:
    Label* _labelDisplay;
};

} // namespace ry
