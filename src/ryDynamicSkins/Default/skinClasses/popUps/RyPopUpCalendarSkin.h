#pragma once

#include "ryDynamicSkins/Default/skinClasses/popUps/PopUpFrameSkin.h"
#include "ryPopUps/RyPopUpCalendar.h"

namespace ry {

class HGroup;

/// Day, month, year and time in one row, each under its heading, above a line and the accept button. The day and the
/// time show only while the dialog asks for them.
class RyPopUpCalendarSkin : public SkinFor<RyPopUpCalendar, PopUpFrameSkin> {
public:
    RyPopUpCalendarSkin();

protected:
    void createChildren() override;
    void applySizes(const Sizes& sizes) override;
    void layOut(QSizeF size) override;

private:
    VGroup* addColumn(const QString& headingId, const QString& heading);
    void addTime(Group& column);
    void showColumns();

    HGroup* _inputGroup;
    VGroup* _dayColumn;
    VGroup* _timeColumn;
    Line* _okayLine;
    RyButton* _close;
};

} // namespace ry
