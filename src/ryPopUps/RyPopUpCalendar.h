#pragma once

#include "ryComponents/lists/RyComboBox.h"
#include "ryDynamicComponents/RyDCNumber.h"
#include "ryPopUps/EntryPopUp.h"

namespace ry {

/// Picks a day, a month, a year and a time in steps of five minutes. It needs the controllers, since the day and the
/// year are typed on the numeric pad.
///
/// Its structure holds a timestamp as `value`, the flags `dayVisible` and `timeVisible`, and the limits `minYear`,
/// `maxYear`, `minMonth` and `maxMonth`. It cannot be accepted while the day or the year is invalid.
class RyPopUpCalendar : public EntryPopUp {
public:
    SkinPart<RyDCNumber> inputYear{this, "inputYear", Required};
    SkinPart<RyComboBox> comboMonth{this, "comboMonth", Required};
    SkinPart<RyDCNumber> inputDay{this, "inputDay", Required};
    SkinPart<RyComboBox> comboHour{this, "comboHour", Required};
    SkinPart<RyComboBox> comboMinute{this, "comboMinute", Required};

    RyPopUpCalendar();

    /// For the skin. Each dispatches a `PropertyChangeEvent` when an opening changes it.
    bool dayVisible() const { return _dayVisible; }
    bool timeVisible() const { return _timeVisible; }

    /// The timestamp of what is picked, with the device's present offset from UTC. Empty while that is invalid.
    QString getValueAsText() const override;
    /// Does nothing while the day or the year is invalid.
    void close() override;
    /// Takes the numeric pad along, if that is open over the calendar.
    void destroy() override;

protected:
    void initStructure(const XML& structure) override;

    /// A tap anywhere on a choice opens its list, not only one on its button.
    virtual void comboOpen(const MouseEvent& click);

private:
    void bindField(RyDCNumber& field, const XML& node);
    void fillChoice(RyComboBox& choice, const QStringList& items, const QString& wanted);
    void showFlag(bool& flag, std::string_view name, bool value);

    void check();
    void normalize();
    int pickedMonth() const;
    bool isYearValid() const;
    bool isDayValid() const;
    bool isValid() const { return isYearValid() && isDayValid(); }

    XML _day;
    XML _year;
    int _minYear = 0;
    int _maxYear = 0;
    int _minMonth = 1;
    bool _dayVisible = true;
    bool _timeVisible = true;
};

} // namespace ry
