/*
 * Lets a date and a time be entered through two number fields and three combo boxes, and gives
 * them as a timestamp. `initStructure` takes the limits and the first value from the structure. A
 * change of day, month or year then runs `check`, which tidies the nodes `_day` and `_year` before
 * it judges them, colours the two fields and enables the close button. Closing and reading the
 * value both depend on `isValid`, so an invalid date gives only an empty text.
 */
#include "ryPopUps/RyPopUpCalendar.h"

#include "ryCommonLibrary/tools/RyDateParser.h"
#include "ryPlatform/clock/Clock.h"

namespace ry {

namespace {

const QStringList monthKeys{"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                            "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};

constexpr int minuteStep = 5;
constexpr int noon = 12;

QString padded(int number, int digits = 2)
{
    return QString::number(number).rightJustified(digits, u'0');
}

QStringList clockNumbers(int end, int step)
{
    // An end of 60 and a step of 5 give "00" to "55", twelve items, so an item's index times the
    // step is its number. `getValueAsText` counts on that.
    QStringList numbers;
    for (int number = 0; number < end; number += step)
        numbers.append(padded(number));
    return numbers;
}

/// Gives a number in the node exactly that many digits, unless it needs more. Any other text stays.
void padNumber(const XML& node, int digits)
{
    bool isNumber = false;
    // A negative number or other text stays as typed, for the validity checks to judge.
    if (const int number = node.text().toInt(&isNumber); isNumber && number >= 0)
        node.setText(padded(number, digits));
}

void showValidity(RyDCNumber& field, bool valid)
{
    if (!field.itemInput)
        return;
    // The key as well, so that the next refresh arrives at the same colour.
    field.itemInput->copyStyle(Style::dynamicColor, field, valid ? Style::dynamicColor : Style::dynamicColorInvalid);
    field.itemInput->copyStyle(Style::color, field, valid ? Style::color : Style::colorInvalid);
}

} // namespace

RyPopUpCalendar::RyPopUpCalendar()
{
    useSkin("RyPopUpCalendarSkin");
}

void RyPopUpCalendar::initStructure(const XML& structure)
{
    EntryPopUp::initStructure(structure);
    if (!structure)
        return;

    // Both flags must be set before the fields are filled: the hour depends on `_timeVisible`, and
    // `check` on `_dayVisible`.
    showFlag(_dayVisible, "dayVisible", structure.child("dayVisible").isTrue());
    showFlag(_timeVisible, "timeVisible", structure.child("timeVisible").isTrue());
    _minYear = structure.child("minYear").toInt();
    _maxYear = structure.child("maxYear").toInt();
    _minMonth = std::clamp(structure.child("minMonth").toInt(), 1, 12);
    // The lower bound is `_minMonth`, so the list of months has at least one item.
    const int maxMonth = std::clamp(structure.child("maxMonth").toInt(12), _minMonth, 12);

    const auto piece = [value = structure.child("value").text()](QStringView field) {
        return RyDateParser::piece(value, field);
    };
    bindField(*inputDay, _day = XML("days", piece(u"DD")));
    bindField(*inputYear, _year = XML("year", piece(u"YYYY")));
    // Limits of 3 and 5 take three keys from index 2, MARCH to MAY. A value without a usable month
    // looks up an empty text, which is not in the list, and so picks the first month offered.
    fillChoice(*comboMonth, monthKeys.mid(_minMonth - 1, maxMonth - _minMonth + 1),
               monthKeys.value(piece(u"MM").toInt() - 1));
    // While the time is hidden, the hour starts at 12 whatever the value says.
    fillChoice(*comboHour, clockNumbers(24, 1), _timeVisible ? piece(u"hh") : padded(noon));
    // Rounds down to a minute that the list has: 47 / 5 * 5 is 45.
    fillChoice(*comboMinute, clockNumbers(60, minuteStep), padded(piece(u"mm").toInt() / minuteStep * minuteStep));
    comboMonth->addEventListener(Event::CHANGE, this, &RyPopUpCalendar::check);
    check();
}

void RyPopUpCalendar::showFlag(bool& flag, std::string_view name, bool value)
{
    // A flag that changed had the opposite value before, so `!value` is the old one.
    if (std::exchange(flag, value) != value)
        dispatchPropertyChange(name, !value, value);
}

void RyPopUpCalendar::bindField(RyDCNumber& field, const XML& node)
{
    field.init(dataController, uiController, node, XML(node.name()).with("editable", "true"));
    field.addEventListener(Event::CHANGE, this, &RyPopUpCalendar::check);
}

void RyPopUpCalendar::fillChoice(RyComboBox& choice, const QStringList& items, const QString& wanted)
{
    choice.setDataProvider(QJsonArray::fromStringList(items));
    // A text that is not in the list gives -1, which becomes the first item.
    choice.setSelectedIndex(std::max(static_cast<int>(items.indexOf(wanted)), 0));
    choice.addEventListener(MouseEvent::CLICK, this, &RyPopUpCalendar::comboOpen);
}

void RyPopUpCalendar::comboOpen(const MouseEvent& click)
{
    auto* choice = dynamic_cast<RyComboBox*>(click.currentTarget());
    // Clicks within the open button are left to that button.
    if (choice && !choice->openButton->contains(click.element()))
        choice->openDropDown();
}

void RyPopUpCalendar::check()
{
    // Must come first, since the checks below read the texts that it rewrites.
    normalize();
    showValidity(*inputDay, isDayValid());
    showValidity(*inputYear, isYearValid());
    if (buttonClose)
        buttonClose->setEnabled(isValid());
}

void RyPopUpCalendar::normalize()
{
    // "24" becomes "2024".
    if (_year.text().size() == 2)
        _year.setText("20" + _year.text());
    // Only a year within the limits is padded, as 987 to "0987"; any other stays as it was typed.
    if (isYearValid())
        padNumber(_year, 4);

    if (_day.text().isEmpty())
        _day.setText("01");
    padNumber(_day, 2);
    // Nobody could put a hidden day right, so one that the month does not have gives way to its first.
    if (!_dayVisible && !isDayValid())
        _day.setText("01");
}

int RyPopUpCalendar::pickedMonth() const
{
    // The list begins at `_minMonth`, so with 3 as the first month index 2 means May. No selection
    // counts as the first item.
    return _minMonth + std::max(comboMonth->selectedIndex(), 0);
}

bool RyPopUpCalendar::isYearValid() const
{
    const int year = _year.text().toInt();
    // Text that is no number reads as 0 and fails the lower bound. The upper one keeps the year to
    // four digits.
    return year >= std::max(_minYear, 1) && year <= std::min(_maxYear, 9999);
}

bool RyPopUpCalendar::isDayValid() const
{
    // While the year is no year at all, that is its fault and not the day's.
    constexpr int leapYear = 2000;
    const int year = _year.text().toInt();
    // With no year, 29 February passes because 2000 is a leap year; with 2023 it does not.
    return QDate::isValid(year > 0 ? year : leapYear, pickedMonth(), _day.text().toInt());
}

void RyPopUpCalendar::close()
{
    // A skin may call this from a button of its own, and the opener would store an empty text over its date.
    if (isValid())
        EntryPopUp::close();
}

void RyPopUpCalendar::destroy()
{
    // The fields' own pop-ups are hidden before the base class takes the dialog down.
    for (RyDCNumber* field : {inputDay.get(), inputYear.get()}) {
        if (field)
            field->hidePopUp();
    }
    EntryPopUp::destroy();
}

QString RyPopUpCalendar::getValueAsText() const
{
    if (!childrenReady() || !isValid())
        return {};
    const QDate date(_year.text().toInt(), pickedMonth(), _day.text().toInt());
    // The minute's index 9 stands for 9 * 5 = 45.
    const QTime time(std::max(comboHour->selectedIndex(), 0), std::max(comboMinute->selectedIndex(), 0) * minuteStep);
    // The offset is the clock's at this moment, whichever date was picked.
    const int offset = Clock::instance().currentDateTime().offsetFromUtc();
    return RyDateParser::timestamp(QDateTime(date, time, Qt::OffsetFromUTC, offset));
}

} // namespace ry
