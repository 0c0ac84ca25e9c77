/*
 * Builds the widget tree of a date and time dialog once, in the constructor, and afterwards only
 * shows, sizes or rearranges what is there. createChildren() subscribes to the host component,
 * whose property changes decide which columns are visible. applySizes() turns the table of widths
 * into real ones, and layOut() picks the direction in which date and time follow each other. These
 * later steps use the pointers that the constructor has stored.
 */
#include "ryDynamicSkins/Default/skinClasses/popUps/RyPopUpCalendarSkin.h"

#include "ryToolkit/display/Spacer.h"
#include "ryToolkit/events/PropertyChangeEvent.h"
#include "ryToolkit/graphics/Line.h"
#include "ryToolkit/layout/HGroup.h"

namespace ry {

namespace {

constexpr qreal fieldGap = 12;
/// In multiples of the font size. With less room, a single row would be scaled down too far to tap.
constexpr qreal roomForOneRow = 24;

// The id has to match one given in the constructor or in addTime(), since applySizes() uses the
// element it finds directly.
struct Width {
    const char* id;
    qreal inFontSizes;
};

// A field is as wide as its heading. The time heading spans its whole row, which has no gaps: 4 +
// 0.8 + 4 = 8.8.
constexpr Width widths[] = {
    {"inputDay", 4},    {"labelDay", 4},  {"comboMonth", 8},      {"labelMonth", 8},  {"inputYear", 5.5},
    {"labelYear", 5.5}, {"comboHour", 4}, {"labelTimeDots", 0.8}, {"comboMinute", 4}, {"labelTime", 8.8},
};

/// The label of a field is the title of its numeric pad. As a prompt it takes no room beside the input.
auto padTitle(const QString& key)
{
    return [key](RyDCNumber& field) {
        field.setStyle(Style::translation, true);
        field.setLabel(key);
        field.setPrompt(true);
    };
}

} // namespace

RyPopUpCalendarSkin::RyPopUpCalendarSkin()
    : SkinFor({.titleButton = true, .passesTaps = false})
{
    setCurrentState(State::disabled);

    _inputGroup = body()->add<HGroup>("inputGroup", With::fullWidth);
    _fields = _inputGroup->add<Group>();
    // Day, month and year have a group of their own, so they stay side by side when layOut() puts
    // the time below them.
    auto& date = *_fields->add<HGroup>();
    _dayColumn = addColumn(date, "labelDay", "DAY");
    _dayColumn->add<RyDCNumber>("inputDay", padTitle("DAY"));
    addColumn(date, "labelMonth", "MONTH")->add<RyComboBox>("comboMonth");
    addColumn(date, "labelYear", "YEAR")->add<RyDCNumber>("inputYear", padTitle("YEAR"));
    _timeColumn = addColumn(*_fields, "labelTime", "TIME");
    addTime(*_timeColumn);

    auto* footer = addFooter().add<VGroup>(With::fullWidth, With::gap(fieldGap));
    _okayLine = footer->add<Line>("okayColorStroke", With::fullWidth);
    auto* acceptRow = footer->add<HGroup>(With::fullWidth);
    // The spacer takes the spare width and so pushes the accept button to the end of the row.
    acceptRow->add<Spacer>("spacer2", With::fullWidth);
    _close = addButtonClose(*acceptRow);
}

VGroup* RyPopUpCalendarSkin::addColumn(Group& row, const QString& headingId, const QString& heading)
{
    auto* column = row.add<VGroup>();
    column->add<RyLabel>(headingId, Style::translation(true), With::text(heading));
    return column;
}

void RyPopUpCalendarSkin::addTime(Group& column)
{
    auto* time = column.add<HGroup>(With::gap(0), With::align(VerticalAlign::Middle));
    time->add<RyComboBox>("comboHour");
    time->add<RyLabel>("labelTimeDots", With::text(":"), Style::textAlign(TextAlign::Center));
    time->add<RyComboBox>("comboMinute");
}

void RyPopUpCalendarSkin::createChildren()
{
    SkinFor::createChildren();
    hostComponent()->addEventListener(PropertyChangeEvent::PROPERTY_CHANGE, this, &RyPopUpCalendarSkin::showColumns);
    // The listener reports later changes only, so the first state has to be fetched here.
    showColumns();
}

void RyPopUpCalendarSkin::showColumns()
{
    if (const RyPopUpCalendar* calendar = hostComponent()) {
        _dayColumn->setShown(calendar->dayVisible());
        _timeColumn->setShown(calendar->timeVisible());
    }
}

void RyPopUpCalendarSkin::applySizes(const Sizes& sizes)
{
    _close->setSize(sizes.button(), sizes.button());
    _inputGroup->setPadding(sizes.margin());
    for (const auto& [id, inFontSizes] : widths)
        _inputGroup->findElement(id)->setWidth(sizes.times(inFontSizes));
}

void RyPopUpCalendarSkin::layOut(QSizeF size)
{
    // At a font size of 20 the limit is 24 * 20 = 480: a width of 479 stacks date and time, 480
    // keeps them in one row.
    const Axis axis = roomForBody().width() < sizes().times(roomForOneRow) ? Axis::Vertical : Axis::Horizontal;
    // The axis starts out empty, so the first pass sets a layout in either case. Later passes
    // replace it only when the axis changes.
    if (std::exchange(_fieldAxis, axis) != axis)
        _fields->setLayout(std::make_unique<LinearLayout>(axis, fieldGap));
    _okayLine->setStroke(_close->styleOr(Style::colorUp));
    SkinFor::layOut(size);
}

} // namespace ry
