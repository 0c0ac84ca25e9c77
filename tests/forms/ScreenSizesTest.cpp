/*
 * Lays out the number pad and the rows of a form on three screens and checks that texts are shown
 * whole, parts do not cover each other and everything lies on the stage. The helpers measure what
 * is displayed, in stage coordinates, so the same checks serve every size and density. Each test
 * runs once per screen, with a device and a shell made for it. Where the right arrangement depends
 * on the width, the test branches on the screen's size.
 */
#include "ryComponents/lists/RyComboBox.h"
#include "ryDynamicComponents/RyDCComboBox.h"
#include "ryDynamicComponents/RyDCDate.h"
#include "ryDynamicComponents/RyDCNumber.h"
#include "ryPopUps/RyPopUpCalendar.h"
#include "ryPopUps/RyPopUpNumpad.h"
#include "ryToolkit/text/EditableText.h"
#include "support/ScriptedDevice.h"
#include "support/Shell.h"

namespace ry::test {
namespace {

struct Screen {
    QSizeF size;
    int densityClass;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Screen.
// A failure then names the screen, for example "480x800 at 320".
void PrintTo(const Screen& screen, std::ostream* out)
{
    *out << screen.size.width() << 'x' << screen.size.height() << " at " << screen.densityClass;
}

/// A label shows its whole text when every word of it is on a line, and no line ends cut short.
bool showsWhole(const Label& label)
{
    // Joining the lines with spaces also catches a word broken in two: "Haupt" and "termin" would
    // give "Haupt termin", which differs from the text. A missing line makes the result too short.
    const QStringList lines = label.displayedLines();
    return lines.join(u' ').simplified() == label.text().simplified()
        && std::ranges::none_of(lines, [](const QString& line) { return line.endsWith(u'…'); });
}

bool showsWhole(const TextField& input)
{
    const EditableText& display = *input.textDisplay;
    // The padding belongs to the display's width but holds no text, so it is taken off before
    // comparing.
    const qreal room = display.width() - display.padding().left() - display.padding().right();
    return TextFormat::of(display).widthOf(input.text()) <= room;
}

QRectF boundsOnStage(const DisplayObject& element)
{
    // Maps both corners instead of adding the size to a mapped origin, so that the scale of a
    // parent counts for the size too.
    return {element.mapToStage({0, 0}), element.mapToStage({element.width(), element.height()})};
}

/// More than a shared border.
bool overlap(const DisplayObject& one, const DisplayObject& other)
{
    // Rectangles that do not meet give an empty intersection, so the result is false. A strip of
    // up to one unit in either direction still counts as touching.
    const QRectF common = boundsOnStage(one) & boundsOnStage(other);
    return common.width() > 1 && common.height() > 1;
}

/// The tablet, the phone, and the phone of twice the density.
class ScreenSizes : public testing::TestWithParam<Screen> {
protected:
    template<typename Field>
    Field* add(const QString& name, const QString& value, const QString& structure, const auto&... settings)
    {
        return shell.addField<Field>(shell.node(name, value), *XML::parse(structure), settings...);
    }

    /// As on a card of a page, in the font of the example's forms.
    void layOutAsOnACard()
    {
        constexpr qreal margin = 36;
        constexpr qreal fontSize = 22;
        // Set on the form and not on each field, so all rows of a test share the margin and the
        // font size.
        shell.form->setPadding(margin, 0);
        shell.form->setStyle(Style::dynamicFontSize, fontSize);
    }

    bool liesOnScreen(const DisplayObject& element) const
    {
        // Edges may coincide with the stage's, but an element that sticks out even by a fraction
        // fails.
        return QRectF({0, 0}, shell.stage.size()).contains(boundsOnStage(element));
    }

    struct PosingDevice : ScriptedDevice {
        // density is inherited, so it can only be assigned in the body and not in an initializer
        // list.
        explicit PosingDevice(int densityClass) { density = densityClass; }
    };

    // Must stay declared before the shell: members are built in this order and destroyed in
    // reverse, so the device has its density before the shell starts and outlives it.
    PosingDevice device{GetParam().densityClass};
    Shell shell{GetParam().size, GetParam().densityClass};
};

TEST_P(ScreenSizes, TheNumericPadShowsItsWholeTitle)
{
    // A short title, and one long enough to need several lines.
    for (const QString title : {"Tread depth in mm", "Tread depth of the spare wheel at its shallowest groove in mm"}) {
        auto* field = add<RyDCNumber>("tread", "4.5", QString("<f editable='true'><label>%1</label></f>").arg(title));
        shell.click(field->itemInput);
        const auto* pad = shell.front<RyPopUpNumpad>();
        ASSERT_TRUE(pad);
        EXPECT_TRUE(showsWhole(*pad->label)) << pad->label->displayedLines().join('|').toStdString();
        EXPECT_TRUE(liesOnScreen(*pad->label));
        EXPECT_LE(boundsOnStage(*pad->label).bottom(), boundsOnStage(*pad->input).top());
        // The pad is closed and the field discarded, so the second title starts on an empty form.
        shell.click(pad->buttonCancel);
        field->discard();
    }
}

TEST_P(ScreenSizes, AFormRowShowsItsLabelAndItsValueWhole)
{
    layOutAsOnACard();
    auto* date = add<RyDCDate>("inspected", "",
                               "<f editable='true' dayVisible='true' timeVisible='true'><label>Inspected</label></f>",
                               Style::dynamicIcon("Input_Calendar"));
    auto* number = add<RyDCNumber>("tread", "4.5", "<f editable='true'><label>Tread in mm</label></f>",
                                   Style::dynamicIcon("Input_Numpad"));
    auto* text = add<RyDCInput>("plate", "HH-QV 1234", "<f editable='true'><label>Plate, required</label></f>",
                                Style::dynamicIcon("Input_Keyboard"));
    shell.click(date->itemInput);
    // The date field starts empty; accepting the calendar gives it a value, without which the
    // check of its width would mean nothing.
    shell.click(shell.front<RyPopUpCalendar>()->buttonClose);
    ASSERT_FALSE(shell.front());
    // Only the length is compared, 16 characters for a date with a time, so the test does not
    // depend on the day it shows.
    ASSERT_EQ(date->itemInput->text().size(), QString("29.12.2026 20:30").size());

    for (const RyDCInput* field : std::initializer_list<const RyDCInput*>{date, number, text}) {
        SCOPED_TRACE(field->itemLabel->text().toStdString());
        EXPECT_TRUE(showsWhole(*field->itemLabel));
        EXPECT_TRUE(showsWhole(*field->itemInput));
        EXPECT_FALSE(overlap(*field->itemLabel, *field->itemInput));
        EXPECT_TRUE(liesOnScreen(*field->itemInput));
        // The button may be absent from a row, and its position counts only when it is shown.
        if (field->itemButton->isOnScreen()) {
            EXPECT_FALSE(overlap(*field->itemInput, *field->itemButton));
            EXPECT_TRUE(liesOnScreen(*field->itemButton));
        }
    }
}

TEST_P(ScreenSizes, AOneWordLabelTooLongForHalfTheRowStandsAboveItsField)
{
    layOutAsOnACard();
    // A single word cannot be wrapped at a space, so the row has to change its arrangement to show
    // it whole.
    auto* vin = add<RyDCInput>("vin", "WVWZZZ1JZXW0", "<f editable='true'><label>Hauptuntersuchungstermin</label></f>",
                               Style::dynamicIcon("Input_Keyboard"));
    shell.settle();
    EXPECT_TRUE(showsWhole(*vin->itemLabel));
    EXPECT_TRUE(showsWhole(*vin->itemInput));
    EXPECT_FALSE(overlap(*vin->itemLabel, *vin->itemInput));
    // Both screens of width 480 take the first branch, whatever their density; the one of 1280
    // must keep the label beside the input.
    if (GetParam().size.width() < 640)
        EXPECT_LE(boundsOnStage(*vin->itemLabel).bottom(), boundsOnStage(*vin->itemInput).top());
    else
        EXPECT_LT(boundsOnStage(*vin->itemLabel).right(), boundsOnStage(*vin->itemInput).left())
            << "It has room beside.";
}

TEST_P(ScreenSizes, AComboBoxRowShowsItsChoiceWhole)
{
    layOutAsOnACard();
    // The node is empty, so the choice comes from the value in the structure, the longer of the
    // two options.
    auto* field = add<RyDCComboBox>("body", "", R"(
        <body editable="true" value="Station wagon">
            <label>Body</label><comboBox><options>Saloon,Station wagon</options></comboBox>
        </body>)");
    // Makes sure that the choice has arrived; an empty input would pass the checks below.
    ASSERT_EQ(field->itemCombo->textInput->text(), "Station wagon");
    EXPECT_TRUE(showsWhole(*field->itemLabel));
    EXPECT_TRUE(showsWhole(*field->itemCombo->textInput));
    EXPECT_FALSE(overlap(*field->itemLabel, *field->itemCombo));
    EXPECT_TRUE(liesOnScreen(*field->itemCombo));
}

// The first argument is the name prefix, left empty on purpose of the macro's syntax; the three
// screens run as instances 0 to 2.
INSTANTIATE_TEST_SUITE_P(, ScreenSizes,
                         testing::Values(Screen{{1280, 800}, 160}, Screen{{480, 800}, 160}, Screen{{480, 800}, 320}));

} // namespace
} // namespace ry::test
