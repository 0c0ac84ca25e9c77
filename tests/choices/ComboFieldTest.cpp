/*
 * Checks RyDCComboBox, a form field that offers options from its XML structure, a server or a
 * module, and writes the choice into an XML node. The text of the make node completes the server's
 * URL, the answer becomes the list, and a pick fills shortname, friendlyname and customname. Most
 * server tests therefore change make, wait with awaitList() and then read the labels or the node.
 * LoopbackServer supplies the answers, and Shell supplies the form, the pointer and the pop-ups.
 */
#include "choices/Lists.h"
#include "ryDynamicComponents/RyDCComboBox.h"
#include "ryDynamicSkins/Default/skinClasses/fields/RyDCComboBoxSkin.h"
#include "ryPlatform/files/Storage.h"
#include "ryPopUps/RyPopUpError.h"
#include "ryPopUps/RyPopUpKeyboard.h"
#include "support/LoopbackServer.h"
#include "support/Shell.h"

#include <QFile>

namespace ry::test {
namespace {

using namespace std::chrono_literals;
using testing::IsEmpty;

/// "name=text" for each child.
QString contentOf(const XML& node)
{
    QStringList fields;
    for (const XML& child : node.children())
        fields << child.name() + "=" + child.text();
    return fields.join(' ');
}

// These are the labels before translation: the list says OTHERS where the combo box shows Other.
QStringList labelsOf(const RyDCComboBox* field)
{
    QStringList labels;
    for (const QJsonValue option : field->itemCombo->dataProvider())
        labels << field->itemCombo->itemToLabel(option);
    return labels;
}

class ComboFieldTest : public testing::Test {
protected:
    static XML structureOf(const QString& attributes, const QString& comboBox)
    {
        // Both texts go in as raw XML, so they must be well formed, because the result of parse()
        // is dereferenced unchecked. One arg() call replaces both markers, so a %2 inside the
        // attributes would stay as it is.
        return *XML::parse(
            QString("<model %1><label>Model</label><comboBox>%2</comboBox></model>").arg(attributes, comboBox));
    }
    RyDCComboBox* addField(const QString& attributes, const QString& comboBox)
    {
        // editable is already set here. Passing it again would give the element the same attribute
        // twice, which is not valid XML.
        return shell.addField<RyDCComboBox>(node, structureOf("editable='true' " + attributes, comboBox));
    }
    /// A field whose options are `/<the text of form.make>`.
    RyDCComboBox* addServerField(const QString& attributes = {}, const QString& comboBox = {})
    {
        return addField(attributes, "<dataProvider>" + server.url("/$form.make$") + "</dataProvider>" + comboBox);
    }
    // Writes to the current node, so a test that assigns another node stores there from then on.
    // The order of the calls also fixes the order in which contentOf() lists the children.
    void store(const QString& key, const QString& name, const QString& customName = {})
    {
        node.setChildText("shortname", key);
        node.setChildText("friendlyname", name);
        node.setChildText("customname", customName);
    }
    void awaitList(const RyDCComboBox* field)
    {
        // Changing make puts the field into the loading state at once, so this may follow
        // directly. A failed load ends the wait too, with the state refresh. A timeout fails the
        // test but returns from this helper only.
        ASSERT_TRUE(waitUntil([field] { return field->currentState() != State::loading; }));
        shell.settle();
    }
    void pick(const RyDCComboBox* field, int index)
    {
        // The tap opens the list, so it must be closed beforehand. The index counts through the
        // merged list, whatever source an option comes from.
        shell.tap(field->itemCombo->textInput);
        ASSERT_TRUE(field->itemCombo->isDropDownOpen());
        shell.tap(rowOf(field->itemCombo, index));
    }
    void hold(const RyDCComboBox* field, std::chrono::milliseconds time)
    {
        shell.press(field->itemCombo->textInput);
        shell.advance(time);
        shell.release();
    }

    void SetUp() override
    {
        // The 7 and the null are no rows and must be skipped, which leaves Alto and Brio. Alto's
        // short name is a number, yet it is stored as the text 1.
        server.serve("/a", R"({"data": [{"shortName": 1, "friendlyName": "Alto", "engine": {"kw": 55}}, 7, null,
                                        {"shortName": "2", "friendlyName": "Brio", "engine": {"kw": 0}}]})");
        // Short name 2 occurs in both lists under different labels, and 8 in this one alone. So a
        // reload shows whether the choice is matched by its short name and what happens when it is
        // gone.
        server.serve("/b", R"({"data": [{"shortName": "8", "friendlyName": "Xeno"},
                                        {"shortName": "2", "friendlyName": "Brio II"}]})");
    }

    LoopbackServer server;
    Shell shell;
    // Both nodes come from the shell, so they have to be declared after it.
    XML node = shell.node("model");
    // Stands behind $form.make$. With the text a, a server field first asks for /a.
    XML make = shell.node("make", "a");
};

TEST_F(ComboFieldTest, OffersAllSourcesInOrderAndStoresThePickWithItsDataFields)
{
    store("9", "Old");
    // An empty make forms no URL, so nothing loads until the log is listening.
    make.setText("");
    auto* field = addServerField("loadedOption='true' otherValue='true' noEntryValue='true'",
                                 "<options>x, y</options><dataField>engine.kw</dataField>"
                                 "<option><shortName>p</shortName><friendlyName>Proto</friendlyName></option>");
    EventLog events(*field, Event::SELECT, Event::CHANGE);
    make.setText("a");
    awaitList(field);
    // The stored value comes first, then the server's rows, the option elements, the comma list
    // and at last the two special entries. The structure names the comma list before the option
    // element, but that does not count. The blank in " y" is kept.
    EXPECT_EQ(labelsOf(field), (QStringList{"Old", "Alto", "Brio", "Proto", "x", " y", "OTHERS", "NOENTRY"}));
    EXPECT_EQ(field->itemCombo->customName(), "Old");
    // The arrival of the list selects the stored value, which is not a change by the user.
    EXPECT_EQ(events.take(), QStringList{"select"});

    // engine.kw is stored as engine_kw. Alto sets it to 55; Brio's 0 and the entries without an
    // engine leave that 55 standing. For the special entries, friendlyname keeps the key and
    // customname takes the translation.
    const std::pair<int, QString> picks[] = {
        {1, "shortname=1 friendlyname=Alto customname= engine_kw=55"},
        {2, "shortname=2 friendlyname=Brio customname= engine_kw=55"},
        {6, "shortname=SONSTIGES friendlyname=OTHERS customname=Other engine_kw=55"},
        {7, "shortname=null friendlyname=NOENTRY customname=No entry engine_kw=55"},
    };
    for (const auto& [index, content] : picks) {
        pick(field, index);
        EXPECT_EQ(contentOf(node), content);
        EXPECT_EQ(events.take(), (QStringList{"select", "change"}));
        // Only OTHERS, at index 6, lets the user edit the name.
        EXPECT_EQ(field->itemEditIcon->visible(), index == 6);
    }

    // Clearing by code empties the data field as well and reports select without change.
    field->selectItem("");
    shell.settle();
    EXPECT_EQ(contentOf(node), "shortname= friendlyname= customname= engine_kw=");
    EXPECT_EQ(field->itemCombo->customName(), "");
    EXPECT_EQ(events.take(), QStringList{"select"});
}

TEST_F(ComboFieldTest, FollowsItsNodeWithoutTakingAnOldLabelForACustomName)
{
    // The friendly name is missing, so the field fills it in from the option b and still keeps
    // Mine.
    store("b", "", "Mine");
    auto* field = addField("required='true'", "<options>a,b,c,YES</options>");
    EXPECT_EQ(field->itemCombo->customName(), "Mine");
    EXPECT_EQ(contentOf(node), "shortname=b friendlyname=b customname=Mine");

    pick(field, 3);
    EXPECT_EQ(node.child("customname").text(), "Yes");
    // The translated Yes was stored as a custom name by the pick. When the node moves on to c, it
    // must not be mistaken for a name that the user gave.
    node.child("shortname").setText("c");
    shell.settle();
    EXPECT_EQ(field->itemCombo->customName(), "c");
    EXPECT_EQ(contentOf(node), "shortname=c friendlyname=c customname=");
    EXPECT_TRUE(field->valid());

    // No option matches, so the combo box goes blank and the required field turns invalid, but
    // friendlyname keeps the last value c.
    node.child("shortname").setText("unknown");
    shell.settle();
    EXPECT_EQ(field->itemCombo->customName(), "");
    EXPECT_EQ(contentOf(node), "shortname=unknown friendlyname=c customname=");
    EXPECT_EQ(field->itemLabel->style(Style::color), field->style(Style::colorInvalid));
}

TEST_F(ComboFieldTest, StartsFromItsStructureAndItsNode)
{
    struct Case {
        const char* attributes;
        const char* options;
        const char* before;
        const char* after;
        const char* shown;
    };
    // A lone option is chosen by itself in an editable field but not in a fixed one. $form.make$
    // stands for a here, and with simpleValue the value becomes the node's own text. In the last
    // case z is not among the options and is offered because of loadedOption.
    const Case cases[] = {
        {"editable='true'", "x", "<n/>", "shortname=x friendlyname=x", "x"},
        {"editable='false'", "x", "<n/>", "", ""},
        {"editable='true'", "x", "<n><shortname>x</shortname><customname>Mine</customname></n>",
         "shortname=x customname=Mine", "Mine"},
        {"editable='true' loadedOption='true'", "x,y", "<n><shortname/></n>", "shortname=", ""},
        {"value='NOENTRY'", "x,NOENTRY", "<n/>", "shortname=NOENTRY", "No entry"},
        {"value='$form.make$'", "x,a", "<n/>", "shortname=a", "a"},
        {"value='$form.make$' simpleValue='true'", "x,a", "<n/>", "a", "a"},
        {"simpleValue='true' loadedOption='true'", "x,y", "<n>z</n>", "z", "z"},
    };
    for (const Case& example : cases) {
        SCOPED_TRACE(example.attributes);
        // Each case gets its own child, so no value carries over from the one before.
        const XML data = node.append(*XML::parse(example.before));
        auto* field = shell.addField<RyDCComboBox>(
            data, structureOf(example.attributes, QString("<options>%1</options>").arg(example.options)));
        // With simpleValue the value is the node's text, otherwise it lies in its children.
        // Joining the two covers both forms.
        EXPECT_THAT((contentOf(data) + data.text()).toStdString(), testing::HasSubstr(example.after));
        EXPECT_EQ(field->itemValue->text(), example.shown);
        // The first character of an empty C string is 0, so this expects a selected option exactly
        // where a text is shown.
        EXPECT_EQ(field->itemCombo->selectedIndex() >= 0, *example.shown != 0);
        // Exactly one of the two shows: the combo box for editing or the plain value.
        EXPECT_NE(field->itemCombo->visible(), field->itemValue->visible());
    }
}

TEST_F(ComboFieldTest, AModulesOwnListGoesByTheFieldNamesOfTheStructure)
{
    auto* field = shell.addField<RyDCComboBox>(
        node,
        *XML::parse("<m editable='true' simpleValue='true' noEntryValue='true'>"
                    "<comboBox shortNameField='id' friendlyNameField='title'><options>x</options></comboBox></m>"));
    const QJsonArray options{RowObject{{"id", 4}, {"title", "Four"}}};
    field->setDataProvider(options);
    pick(field, 0);
    // With simpleValue the number 4 ends up as the bare text of the node, without child elements.
    EXPECT_EQ(node.toString(), "4");

    // Setting the same list again must keep the choice and must not add x and NOENTRY a second
    // time.
    field->setDataProvider(options);
    shell.settle();
    EXPECT_EQ(labelsOf(field), (QStringList{"Four", "x", "NOENTRY"}));
    EXPECT_EQ(field->itemCombo->customName(), "Four");
}

TEST_F(ComboFieldTest, AReloadKeepsTheChoiceOnlyWhileTheListOffersIt)
{
    store("8", "Xeno");
    auto* field = addServerField();
    const auto reload = [&](const QString& name) {
        make.setText(name);
        awaitList(field);
        return field->itemCombo->customName();
    };
    awaitList(field);
    // The stored 8 is not in /a, and the user picks Brio, which has 2. List b offers both 8 and 2,
    // so the reload must follow the pick.
    pick(field, 1);
    EXPECT_EQ(reload("b"), "Brio II") << "The value that was never matched must not come back over the user's pick.";

    // store() and addServerField() use this member, so the second half works on a node of its own.
    node = shell.node("other");
    store("2", "Brio II");
    field = addServerField("loadedOption='true'");
    awaitList(field);
    // The list is b by now, so index 0 is Xeno with the short name 8.
    pick(field, 0);
    // List a lacks 8, so the combo box goes blank and Xeno is not offered as a loaded option,
    // while the node keeps it. The second round shows that an empty URL in between does not change
    // this.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(reload("a"), "");
        EXPECT_EQ(labelsOf(field), (QStringList{"Alto", "Brio"}));
        EXPECT_EQ(contentOf(node), "shortname=8 friendlyname=Xeno customname=");
        reload("");
    }
    // Since the node still holds 8, the choice returns with the list that offers it.
    EXPECT_EQ(reload("b"), "Xeno");
}

TEST_F(ComboFieldTest, ASlowOlderAnswerNeverReplacesANewerOne)
{
    // The answer is held back until release(), so the second request can overtake it.
    server.serve("/a", {.body = R"({"data": [{"friendlyName": "Late"}]})", .fault = LoopbackServer::Fault::Stall});
    auto* field = addServerField();
    // Makes sure that the first request is really under way before make changes.
    ASSERT_TRUE(waitUntil([&] { return !server.requests().isEmpty(); }));
    shell.tap(field->itemCombo->openButton);
    EXPECT_TRUE(field->itemLoading->isOnScreen());
    // While the list loads, the button must not open it.
    EXPECT_FALSE(field->itemCombo->isDropDownOpen());

    make.setText("b");
    server.release();
    awaitList(field);
    // Leaves the late answer time to come in before the labels are checked.
    shell.advance(2s);
    EXPECT_EQ(labelsOf(field), (QStringList{"Xeno", "Brio II"}));
    EXPECT_FALSE(field->itemLoading->isOnScreen());
}

TEST_F(ComboFieldTest, AnAnswerThatComesAfterTheUrlLostItsValueChoosesNothing)
{
    server.serve("/a", R"({"data": [{"shortName": "late"}]})");
    auto* field = addField({}, {});
    field->setDataProviderURL(server.url("/$form.make$"));
    // The request for /a has started by now, and its answer no longer fits the URL.
    make.setText("");
    ASSERT_TRUE(waitUntil([] { return QFile::exists(storage::directory() + "/log.txt"); }));
    EXPECT_FALSE(field->dataProvider());
    EXPECT_EQ(contentOf(node), "");
}

TEST_F(ComboFieldTest, WhileItsUrlCannotBeFormedItOffersOnlyItsOwnOptionsAndShowsTheNodesValue)
{
    auto* field = addServerField("required='true' otherValue='true'");
    awaitList(field);
    pick(field, 0);
    // Without a make there is no URL, so the server's rows go and Alto is shown from the node
    // alone.
    make.setText("");
    field->reloadValue();
    shell.settle();
    EXPECT_EQ(labelsOf(field), QStringList{"OTHERS"});
    EXPECT_EQ(field->itemCombo->customName(), "Alto");
    EXPECT_EQ(contentOf(node), "shortname=1 friendlyname=Alto customname=");
    EXPECT_FALSE(field->valid()) << "No option of the list stands for it any more.";
    // OTHERS is the sole option left, so it has index 0.
    pick(field, 0);
    EXPECT_EQ(contentOf(node), "shortname=SONSTIGES friendlyname=OTHERS customname=Other");

    make.setText("a");
    awaitList(field);
    EXPECT_EQ(labelsOf(field), (QStringList{"Alto", "Brio", "OTHERS"}));
    // OTHERS has moved from index 0 to 2. The choice follows its value, not its position.
    EXPECT_EQ(field->itemCombo->customName(), "Other");

    // Binds the living field to a fresh node. Neither the name Other nor its validity may carry
    // over.
    field->init(&shell.data, &shell.ui, shell.node("nextModel"));
    make.setText("");
    shell.settle();
    EXPECT_EQ(field->itemCombo->customName(), "");
    EXPECT_FALSE(field->valid());
}

TEST_F(ComboFieldTest, TheChoiceAndItsCustomNameOutlastANewSkin)
{
    class OtherSkin : public RyDCComboBoxSkin {};

    auto* field = addField("customValue='true'", "<options>a,b</options>");
    field->selectItem("b", "YES");
    EventLog events(*field, Event::CHANGE);
    // Clears the dynamic skin so that the default skin, now OtherSkin, is used after the refresh.
    DisplayObject::configure(*field, Style::dynamicSkin({}), Style::defaultSkin(Class<Skin>::of<OtherSkin>()));
    shell.ui.refreshUI();
    shell.settle();
    // YES was given as a custom name, so it is shown as it stands and not translated to Yes.
    EXPECT_EQ(field->itemCombo->customName(), "YES");
    // Nothing was stored beforehand, so the children stand in the order in which the field wrote
    // them, with customname first.
    EXPECT_EQ(contentOf(node), "customname=YES shortname=b friendlyname=b");
    EXPECT_THAT(events.take(), IsEmpty());
    pick(field, 0);
    EXPECT_EQ(contentOf(node), "customname= shortname=a friendlyname=a");
}

TEST_F(ComboFieldTest, AnAnswerWithoutRowsOrAnEmptyReferenceLeavesNoListAndNoError)
{
    make.setText("");
    auto* field = addServerField("otherValue='true'");
    EXPECT_THAT(server.requests(), IsEmpty());
    int count = 0;
    // A number, an object, a null and a text that is not JSON: none of them gives rows, and none
    // counts as a failed load.
    for (const char* answer : {R"({"data": 5})", R"({"data": {"a": 1}})", R"({"data": null})", "plain text"}) {
        // Each answer gets its own path, because a load starts when the URL changes.
        server.serve(QString("/bad%1").arg(++count), answer);
        make.setText(QString("bad%1").arg(count));
        awaitList(field);
        EXPECT_FALSE(field->dataProvider()) << answer;
        EXPECT_EQ(field->currentState(), State::normal) << answer;
    }
    EXPECT_THAT(shell.errors(), IsEmpty());
}

TEST_F(ComboFieldTest, AfterAFailureOnlyTheRefreshButtonLoadsAgain)
{
    // Nothing is served under /missing, so the load fails.
    make.setText("missing");
    auto* field = addServerField();
    awaitList(field);
    EXPECT_EQ(field->currentState(), State::refresh);
    EXPECT_EQ(shell.errors().size(), 1);
    shell.ui.hidePopUp(Class<RyPopUp>::of<RyPopUpError>());

    make.setText("a");
    // After a failure a new URL alone starts no load. The button then loads /a, the URL as it is
    // by that time.
    EXPECT_EQ(field->currentState(), State::refresh);
    shell.tap(field->itemRefreshButton);
    awaitList(field);
    EXPECT_EQ(labelsOf(field), (QStringList{"Alto", "Brio"}));
    EXPECT_FALSE(field->itemRefreshButton->isOnScreen());

    make.setText("b");
    // The successful load makes the field follow its URL again.
    EXPECT_EQ(field->currentState(), State::loading);
    // Destroyed in mid-load: neither the pending answer nor the later change of make may bring a
    // list.
    field->destroy();
    make.setText("a");
    shell.advance(2s);
    EXPECT_FALSE(field->dataProvider());
}

TEST_F(ComboFieldTest, ARetryFromTheErrorDialogFollowsTheUrlAgain)
{
    server.serve("/a", {.body = "down", .status = 500});
    auto* field = addServerField();
    awaitList(field);
    // The server recovers before the dialog is closed, because closing it is what tries again.
    server.serve("/a", R"({"data": []})");
    shell.tap(shell.front<RyPopUpError>()->buttonClose);
    awaitList(field);

    // Unlike after a failure that was merely dismissed, changing make loads at once.
    make.setText("b");
    awaitList(field);
    EXPECT_EQ(labelsOf(field), (QStringList{"Xeno", "Brio II"}));
}

TEST_F(ComboFieldTest, ALongPressTypesACustomNameWhereTheOptionAllowsOne)
{
    auto* field = addField("otherValue='true' shiftMode='caps'", "<options>a</options>");
    pick(field, 0);
    // The option a allows no custom name, so even a long press acts as a tap and opens the list.
    hold(field, 2500ms);
    EXPECT_FALSE(shell.front());
    EXPECT_TRUE(field->itemCombo->isDropDownOpen());
    shell.click(rowOf(field->itemCombo, 1));

    // The press starts on the text but leaves it, so it counts neither as a long press nor as a
    // tap.
    shell.drag(field->itemCombo->textInput, {0, 200});
    shell.advance(2s);
    EXPECT_FALSE(shell.front() || field->itemCombo->isDropDownOpen()) << "The press ended outside.";

    // OTHERS is chosen now, so one second is enough to bring up the keyboard.
    hold(field, 1000ms);
    auto* keyboard = shell.front<RyPopUpKeyboard>();
    ASSERT_TRUE(keyboard);
    EXPECT_FALSE(field->itemCombo->isDropDownOpen());
    // Other has five letters, so a selection from 5 to 5 puts the caret at its end, and " YES" is
    // appended.
    EXPECT_EQ(contentOf(keyboard->structureXML()),
              "label=Model value=Other selectionStart=5 selectionEnd=5 displayAsPassword=false shiftMode=caps");
    shell.type(" YES");
    shell.key(Qt::Key_Return);
    EXPECT_FALSE(shell.front());
    EXPECT_EQ(field->itemCombo->customName(), "Other YES") << "What the user has typed is not translated.";
    EXPECT_EQ(contentOf(node), "shortname=SONSTIGES friendlyname=OTHERS customname=Other YES");

    hold(field, 1000ms);
    shell.type("!");
    // Escape drops the typed "!" and leaves the stored name alone.
    shell.key(Qt::Key_Escape);
    EXPECT_EQ(node.child("customname").text(), "Other YES");
    pick(field, 0);
    EXPECT_EQ(contentOf(node), "shortname=a friendlyname=a customname=");
}

TEST_F(ComboFieldTest, AListenerMayDeleteTheFieldWhenItsListArrives)
{
    store("2", "Brio");
    // Delays the load until the listener is in place.
    make.setText("");
    const Weak<RyDCComboBox> field = addServerField();
    // Deletes the field inside its own SELECT event, so the code that sends it must not use the
    // field afterwards. The Weak pointer turns empty once it is gone.
    field->addEventListener(Event::SELECT, field.get(), [field] { delete field.get(); });
    make.setText("a");
    EXPECT_TRUE(waitUntil([&] { return !field; }));
}

} // namespace
} // namespace ry::test
