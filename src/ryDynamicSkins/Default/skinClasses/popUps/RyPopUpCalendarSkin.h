#pragma once

#include "ryDynamicSkins/Default/skinClasses/popUps/PopUpFrameSkin.h"
#include "ryPopUps/RyPopUpCalendar.h"

namespace ry {

class HGroup;

/// Day, month, year and time in one row, each under its heading, above a line and the accept button. The day and the
/// time show only while the dialog asks for them. On a narrow screen the time stands below the date.
class RyPopUpCalendarSkin : public SkinFor<RyPopUpCalendar, PopUpFrameSkin> {
public:
    RyPopUpCalendarSkin();

protected:
    void createChildren() override;
    void applySizes(const Sizes& sizes) override;
    void layOut(QSizeF size) override;

private:
    static VGroup* addColumn(Group& row, const QString& headingId, const QString& heading);
    void addTime(Group& column);
    void showColumns();

    HGroup* _inputGroup;
    Group* _fields;
    std::optional<Axis> _fieldAxis;
    VGroup* _dayColumn;
    VGroup* _timeColumn;
    Line* _okayLine;
    RyButton* _close;
};

} // namespace ry
