/*
 * Checks the date field together with its calendar dialog, from the tap that opens it to the value
 * stored on accepting. The fixture freezes the clock at a fixed time and offset, so the stored
 * texts can be compared whole. Most tests add a field, call open, change parts of the date by
 * typing or by pick, and then accept and read valueOf. Accepting keeps the hour and minute as
 * shown but writes the device's offset.
 */
#include "Forms.h"

#include "ryDynamicComponents/RyDCDate.h"
#include "ryDynamicSkins/Default/skinClasses/fields/RyDCInputSkin.h"
#include "ryPlatform/clock/Clock.h"
#include "ryPopUps/RyPopUpCalendar.h"

namespace ry::test {
namespace {

constexpr auto withDayAndTime =
    "<f editable='true' required='true' dayVisible='true' timeVisible='true'><label>Date</label></f>";

class DateField : public Forms {
protected:
    DateField()
    {
        // In seconds: 3 h 30 min west of UTC, or -12600. A negative offset with a half hour shows
        // up mistakes in sign and minutes that a whole hour would hide.
        constexpr int offset = -(3 * 60 + 30) * 60;
        Clock::instance().freeze(QDateTime({2026, 7, 4}, {9, 8, 7}, Qt::OffsetFromUTC, offset));
    }

    RyPopUpCalendar* open(const RyDCDate* field)
    {
        shell.click(field->itemInput);
        return shell.front<RyPopUpCalendar>();
    }

    void pick(RyComboBox* choice, int index)
    {
        shell.click(choice->textInput);
        // The entry is looked up after the tap, when the list is open. The index counts from 0, so
        // 1 is February.
        shell.click(choice->dataGroup->rendererAt(index));
        EXPECT_FALSE(choice->isDropDownOpen());
    }
};

TEST_F(DateField, TheClockCarriesTheDevicesOffset)
{
    add<RyDCDate>("now", "", "<f value='currentDate'/>");
    EXPECT_EQ(valueOf("now"), "2026-07-04T09:08:07-0330");

    auto* field = add<RyDCDate>("a", "", withDayAndTime);
    EXPECT_EQ(field->itemLabel->style(Style::color), 0xff0000);
    enter(field, "");
    // The calendar has minutes in steps of five and no seconds, so 09:08:07 is stored as 09:05:00.
    EXPECT_EQ(valueOf("a"), "2026-07-04T09:05:00-0330");
    EXPECT_EQ(field->itemLabel->style(Style::color), 0x000000);
}

TEST_F(DateField, ItShowsWhatItsFlagsSayInEverySkin)
{
    // Adds nothing, but being another class it makes the field change its skin.
    struct OtherSkin : RyDCInputSkin {};
    const QString date = "2024-03-09T14:05:00+0100";
    EXPECT_EQ(add<RyDCDate>("a", date, "<f/>")->itemValue->text(), "03.2024");

    auto* field = add<RyDCDate>("b", date, withDayAndTime);
    field->setStyle(Style::skinClass, Class<Skin>::of<OtherSkin>());
    shell.settle();
    // The time is shown as written, 14:05, and is not converted to the device's offset.
    EXPECT_EQ(field->itemInput->text(), "09.03.2024 14:05");
    EXPECT_EQ(field->itemValue->text(), "09.03.2024 14:05");
}

TEST_F(DateField, TypedDaysAndYearsAreCompletedOrBlockTheAccept)
{
    struct Case {
        QString month, day, year, stored; // Nothing is stored when the accept is blocked.
    };
    // A year of 24 becomes 2024, leading zeros are dropped, and an emptied day counts as 1. The
    // blocked ones are days the month lacks, such as 29 February 2029, a day of 0, and 1999 and
    // 2031, just outside the accepted years.
    const Case cases[] = {
        {"01", "7", "24", "2024-01-07"},
        {"01", "007", "02026", "2026-01-07"},
        {"01", "{Delete}", "2000", "2000-01-01"},
        {"02", "29", "2028", "2028-02-29"},
        {"12", "31", "2030", "2030-12-31"},
        {"02", "29", "2029", ""},
        {"04", "31", "2026", ""},
        {"01", "0", "2026", ""},
        {"01", "1", "1999", ""},
        {"01", "1", "2031", ""},
    };
    auto* field = add<RyDCDate>("a", "", withDayAndTime);
    for (const auto& [month, day, year, stored] : cases) {
        SCOPED_TRACE(qPrintable(day + '.' + month + '.' + year));
        // Day 15 exists in each month, so the calendar opens on a valid date and only the typed
        // parts decide.
        const QString before = "2020-" + month + "-15T10:30:00+0100";
        field->dataXML().setText(before);
        const RyPopUpCalendar* calendar = open(field);
        enter(calendar->inputDay, day);
        enter(calendar->inputYear, year);

        const auto isRed = [](const RyDCNumber* part) { return part->itemInput->style(Style::color) == 0xff0000; };
        EXPECT_EQ(isRed(calendar->inputDay) || isRed(calendar->inputYear), stored.isEmpty());
        EXPECT_EQ(calendar->buttonClose->enabled(), !stored.isEmpty());
        // Return closes the calendar if the accept is allowed. If not, it stays open and Escape
        // dismisses it, so either way the next case starts without a dialog.
        shell.key(Qt::Key_Return);
        shell.key(Qt::Key_Escape);
        EXPECT_EQ(valueOf("a"), stored.isEmpty() ? before : stored + "T10:30:00-0330");
    }
}

TEST_F(DateField, TheChoicesOpenOnATapAndTheMonthChecksTheDay)
{
    const RyPopUpCalendar* calendar = open(add<RyDCDate>("a", "2026-01-31T00:00:00+0100", withDayAndTime));
    pick(calendar->comboMonth, 1);
    EXPECT_EQ(calendar->comboMonth->customName(), "February");
    // 31 January has turned into 31 February, which is no date. March makes the day valid again.
    EXPECT_FALSE(calendar->buttonClose->enabled());

    pick(calendar->comboMonth, 2);
    pick(calendar->comboHour, 3);
    // Index 2 in steps of five is minute 10.
    pick(calendar->comboMinute, 2);
    keys("{Close}");
    EXPECT_EQ(valueOf("a"), "2026-03-31T03:10:00-0330");
}

TEST_F(DateField, EnterAndEscapeGoToAnOpenChoiceFirst)
{
    const RyPopUpCalendar* calendar = open(add<RyDCDate>("a", "2026-01-15T00:00:00+0100", withDayAndTime));
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        shell.click(calendar->comboMonth->textInput);
        shell.key(Qt::Key_Down);
        shell.key(key);
        ASSERT_EQ(shell.front(), calendar);
    }
    shell.key(Qt::Key_Return);
    // One month on from January: Return took its step down, while Escape dropped the one before.
    // Had both counted, this would be March.
    EXPECT_EQ(valueOf("a"), "2026-02-15T00:00:00-0330");
}

TEST_F(DateField, TypingGoesOnAfterAnErrorHasComeOverThePad)
{
    // The error dialog is the oldest in the layer, and so lies at its back.
    shell.ui.showError("earlier");
    keys("{Cancel}");
    shell.click(open(add<RyDCDate>("a", "2026-01-15T00:00:00+0100", withDayAndTime))->inputDay->itemInput);
    const RyPopUp* pad = shell.front();
    shell.type("2");
    shell.ui.showError("meanwhile");
    keys("{Cancel}");

    ASSERT_EQ(shell.front(), pad);
    // The 8 has to join the 2 typed before the error came, which makes 28.
    shell.type("8");
    // The first accepts the pad, the second the calendar beneath it.
    keys("{Close}{Close}");
    EXPECT_EQ(valueOf("a"), "2026-01-28T00:00:00-0330");
}

TEST_F(DateField, AFieldThatEndsTakesTheCalendarAndItsPadAlong)
{
    auto* field = add<RyDCDate>("a", "", withDayAndTime);
    shell.click(open(field)->inputYear->itemInput);
    field->destroy();
    // No front dialog means that both are gone, the pad as well as the calendar under it.
    EXPECT_FALSE(shell.front());
}

TEST_F(DateField, HiddenPiecesNeverBlockTheAccept)
{
    const RyPopUpCalendar* calendar = open(add<RyDCDate>("a", "2026-01-31T08:44:00+0100"));
    EXPECT_FALSE(calendar->inputDay->isOnScreen() || calendar->comboHour->isOnScreen());
    pick(calendar->comboMonth, 1);
    keys("{Close}");
    // The hidden day 31 would not fit February, so it gives way to 1. The hidden hour becomes 12,
    // and minute 44 goes down to the step of 40.
    EXPECT_EQ(valueOf("a"), "2026-02-01T12:40:00-0330");
}

TEST_F(DateField, AValueThatIsNoDateCanBeRepaired)
{
    RyPopUpCalendar* calendar = open(add<RyDCDate>("a", "soon", withDayAndTime));
    // Called directly, past the disabled button: the value must stay as it is and the calendar
    // open for the repair.
    calendar->close();
    EXPECT_EQ(valueOf("a"), "soon");
    EXPECT_FALSE(calendar->buttonClose->enabled());
    EXPECT_EQ(calendar->inputYear->itemInput->style(Style::color), 0xff0000);
    enter(calendar->inputYear, "27");
    keys("{Close}");
    // The year is all that was entered; the other parts start at 1 January, midnight.
    EXPECT_EQ(valueOf("a"), "2027-01-01T00:00:00-0330");
}

} // namespace
} // namespace ry::test
