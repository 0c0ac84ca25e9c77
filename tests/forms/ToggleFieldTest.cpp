/*
 * Drives yes/no boxes and check boxes by taps and direct writes, and checks that data node,
 * buttons and change events agree. The fixture's `add` puts a field on a named node and `valueOf`
 * reads that node back, so a tap is judged by what it stored as well as by what it shows. Further
 * tests cover the read-only display, taps on the whole row and the row heights.
 */
#include "Forms.h"

#include "ryDynamicComponents/RyDCCheckBox.h"
#include "ryDynamicComponents/RyDCYesNoBox.h"

namespace ry::test {
namespace {

using ToggleFields = Forms;

TEST_F(ToggleFields, AnAnswerCanBeChangedButNotTakenBack)
{
    auto* box = add<RyDCYesNoBox>("a", "null", "<f editable='true' required='true'/>");
    EventLog log(*box, Event::CHANGE);
    EXPECT_FALSE(box->valid());

    // The second tap on yes must neither clear the answer nor pass silently: it stays "true" and
    // one more change event is sent.
    const std::pair<RyButton*, QString> taps[] = {
        {box->yesButton, "true"}, {box->yesButton, "true"}, {box->noButton, "false"}};
    for (const auto& [button, answer] : taps) {
        shell.click(button);
        EXPECT_EQ(valueOf("a"), answer);
        EXPECT_TRUE(button->isToggled());
        EXPECT_NE(box->yesButton->isToggled(), box->noButton->isToggled());
        EXPECT_TRUE(box->valid());
        EXPECT_EQ(log.take(), QStringList{"change"});
    }
}

TEST_F(ToggleFields, AReadOnlyAnswerShowsAsTextAndTakesNoTaps)
{
    auto* box = add<RyDCYesNoBox>("a", "", "<f/>");
    // "null" means unanswered and shows nothing, while an empty value reads as No.
    const std::pair<QString, QString> texts[] = {{"null", ""}, {"true", "Yes"}, {"false", "No"}, {"", "No"}};
    for (const auto& [value, shown] : texts) {
        box->dataXML().setText(value);
        shell.click(box->yesButton);
        EXPECT_EQ(box->itemValue->text(), shown);
        EXPECT_EQ(valueOf("a"), value);
    }
}

TEST_F(ToggleFields, ACheckBoxKeepsItsValueThroughBothForms)
{
    auto* box = add<RyDCCheckBox>("a", "true");
    const XML node = box->dataXML();
    // Going to the simple form and back must leave the tick as it was.
    box->setSimpleValue(true);
    box->setSimpleValue(false);
    EXPECT_TRUE(box->itemButton->isToggled());

    shell.click(box->itemButton);
    box->setSimpleValue(false);
    EXPECT_EQ(node.child("value").text(), "false");
    EXPECT_EQ(node.child("selected").text(), "false");
    EXPECT_FALSE(box->itemButton->isToggled());

    box->setSimpleValue(true);
    EXPECT_EQ(node.toString(), "false");
    shell.click(box->itemButton);
    EXPECT_EQ(node.toString(), "true");
}

TEST_F(ToggleFields, TheWholeRowTogglesOnlyWhenAskedAndEditable)
{
    auto* box = add<RyDCCheckBox>("a", "false", "<f editable='true'><label>Label</label></f>");
    shell.click(box);
    EXPECT_EQ(valueOf("a"), "false");

    box->setFullSizeCheck(true);
    shell.click(box);
    EXPECT_EQ(valueOf("a"), "true");

    // Once read-only, the row ignores the tap, and `itemValueCheck` shows the stored "true" in
    // place of the button.
    box->setEditable(false);
    shell.click(box);
    EXPECT_EQ(valueOf("a"), "true");
    EXPECT_TRUE(box->itemValueCheck->visible());
    EXPECT_FALSE(box->itemButton->visible());
}

TEST_F(ToggleFields, TheirRowsAreAsHighAsATextRow)
{
    const auto structure = "<f editable='true'><label>Label</label></f>";
    const qreal height = add("a", "", structure, With::padding(10, 5))->height();
    EXPECT_EQ(add<RyDCCheckBox>("b", "", structure, With::padding(10, 5))->height(), height);
    EXPECT_EQ(add<RyDCYesNoBox>("c", "", structure, With::padding(10, 5))->height(), height);
}

} // namespace
} // namespace ry::test
