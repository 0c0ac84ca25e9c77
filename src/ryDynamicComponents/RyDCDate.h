#pragma once

#include "ryDynamicComponents/RyDCInput.h"

namespace ry {

/// A text field for a timestamp such as "2024-03-09T14:05:00+0100", which is picked in the calendar dialog.
///
/// It shows the month and the year; the structure's flags `dayVisible` and `timeVisible` add the day and the time. The
/// `value` "currentDate" stands for the moment at which the structure is applied.
class RyDCDate : public RyDCInput {
public:
    RyDCDate();

protected:
    void build(const XML& structure) override;
    void setDefaultValue(const QString& text) override;
    void inipPopUpStructure() override;
    QString textToSave() const override;
    void updateParts() override;

private:
    bool _dayVisible = false;
    bool _timeVisible = false;
};

} // namespace ry
