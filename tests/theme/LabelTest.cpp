/*
 * Tests how a label turns its raw text into the shown one, when it follows a change of language
 * and how it sets its minimum width. The raw text stays available as rootText, so the label can
 * translate it again later. Each test sets up its own language or styles, and the order of those
 * calls is part of what is checked.
 */
#include "ryComponents/text/RyLabel.h"
#include "ryToolkit/display/With.h"
#include "support/Languages.h"
#include "support/UI.h"

namespace ry {
namespace {

TEST(RyLabel, ShowsEachWordTranslatedOrAsADate)
{
    const QString stamp = "2030-03-05T14:30:00+0100";
    const struct {
        QString raw;
        bool translation;
        QString shown;
        bool dayAndTime = false;
    } cases[] = {
        {"YES NO yes", true, "Ja No yes"},
        {"BLANK YES", true, "BLANK Ja"},
        {"YES", false, "YES"},
        {"on " + stamp, true, "on 03.2030"},
        {stamp, true, "05.03.2030 14:30", true},
        {stamp, false, stamp},
        {"  a  b ", false, "a  b "},
        {" YES  YES ", true, "Ja  Ja "},
        {"no\nYES x\n\nYES", true, "no\nJa x\n\nJa"},
    };

    test::useLanguage("xx", {{"YES", "Ja"}, {"BLANK", ""}});
    for (const auto& [raw, translation, shown, dayAndTime] : cases) {
        RyLabel label;
        label.setDateParserDayVisible(dayAndTime);
        label.setDateParserTimeVisible(dayAndTime);
        label.setStyle(Style::translation, translation);
        label.setText(raw);
        EXPECT_EQ(label.text(), shown);
        EXPECT_EQ(label.rootText(), raw);
    }
}

TEST(RyLabel, FollowsTheLanguageOnlyWhileTranslationIsOnForItself)
{
    test::UI ui;
    auto* group = ui.add<Group>(Style::translation(true));
    // Has no translation style of its own, and the group's does not reach it, so it keeps showing
    // the raw key.
    auto* inheriting = group->add<RyLabel>(With::text("YES"));
    const auto translated = [&] { return group->add<RyLabel>(With::text("YES"), Style::translation(true)); };
    RyLabel* following = translated();
    RyLabel* switchedOff = translated();
    RyLabel* destroyed = translated();

    switchedOff->setStyle(Style::translation, false);
    // Switching translation on a second time must not leave the label following the language after
    // it is destroyed.
    destroyed->setStyle(Style::translation, true);
    destroyed->destroy();
    test::useLanguage("xx", {{"YES", "Ja"}});

    EXPECT_EQ(following->text(), "Ja");
    EXPECT_EQ(inheriting->text(), "YES");
    // Switching translation off stops the updates but keeps the last text shown; it does not bring
    // the raw key back.
    EXPECT_EQ(switchedOff->text(), "Yes");
    EXPECT_EQ(destroyed->text(), "Yes");
}

TEST(RyLabel, WithoutWrappingItsMinimumWidthIsWhatItsTextNeeds)
{
    test::UI ui;
    auto* group = ui.add<Group>();
    auto* label = group->add<RyLabel>(With::left(3), With::padding(5, 0));
    ui.refresh();
    test::EventLog changes(*label, Event::CHANGE);
    const auto needed = [&] {
        ui.settle();
        // The 3 is the label's left offset, which counts towards the minimum width along with the
        // measured text.
        return label->measuredSize().width() + 3;
    };

    label->setText("Rear bumper");
    // While the text may wrap, a new text does not alter the minimum width and raises no change.
    EXPECT_TRUE(changes.take().isEmpty());

    label->setTextWarp(false);
    label->setStyle(Style::fontWeight, FontWeight::Bold);
    EXPECT_EQ(label->getTextFormat().family, "Open SansNoCFF");
    const qreal bold = needed();
    EXPECT_EQ(label->minWidth(), bold);
    EXPECT_EQ(changes.take().size(), 1);

    // The size comes from the group, so the label has to measure again after a style it merely
    // inherits.
    group->setStyle(Style::fontSize, 40);
    const qreal inheritedSize = needed();
    EXPECT_GT(inheritedSize, 2 * bold);
    EXPECT_EQ(label->minWidth(), inheritedSize);
}

} // namespace
} // namespace ry
