/*
 * Drives form fields through the on-screen keyboard and through direct writes to the XML nodes
 * behind them, then checks what the fields show, report and trace. A field made by add() sits on
 * the node of the same name under form, and enter() clicks its input, taps the keys and accepts.
 * The new text goes into that node, and from there to other fields whose expressions name it, so
 * an edit of one field can show, validate or color another. Each test starts with its own shell
 * and must add its own fields.
 */
#include "Forms.h"

#include "ryCommonLibrary/tools/XMLMultipleNotifier.h"
#include "ryDynamicSkins/Default/skinClasses/fields/RyDCInputSkin.h"

namespace ry::test {
namespace {

using FieldBase = Forms;

// Both constants leave the alpha byte at zero, and the comparison is exact. A color built with
// qRgb(), which sets alpha to 0xff, would not match them.
constexpr QRgb black = 0x000000;
constexpr QRgb red = 0xff0000;

QRgb labelColor(const RyDynamicComponent* field)
{
    return field->itemLabel->styleOr(Style::color);
}

TEST_F(FieldBase, AnEditShowsAndHidesAnotherField)
{
    auto* kind = add("kind", "");
    // The x is literal text around the reference: an empty kind gives "x", which fails ^xbus$,
    // while "bus" gives "xbus" and matches.
    auto* axles =
        add("axles", "2",
            "<f editable='true'><visibleExp><dynExp>x$form.kind$</dynExp><regExp>^xbus$</regExp></visibleExp></f>");
    auto* last = add("last", "");
    EventLog log(*axles, Event::CHANGE);
    EXPECT_FALSE(axles->visible());
    // Taken while axles is hidden, so it is the position without that row. Showing axles must push
    // last down, and hiding it must bring last back to exactly this y.
    const qreal place = last->y();

    enter(kind, "bus");
    EXPECT_TRUE(axles->visible());
    EXPECT_GT(last->y(), place);

    enter(kind, "car");
    EXPECT_FALSE(axles->visible());
    EXPECT_EQ(last->y(), place);
    // The log listens to axles, whose own text is never edited. The two entries stand for its two
    // changes of visibility.
    EXPECT_EQ(log.names(), QStringList({"change", "change"}));
}

TEST_F(FieldBase, TheLabelShowsValidityByRuleOrElseByRequired)
{
    auto* required = add("a", "", "<f editable='true' required='true'><label>A</label></f>");
    // This node stays empty and the field is required, yet its label turns black once a holds
    // "ok": a validExp takes the place of the required check.
    auto* ruled = add(
        "b", "",
        "<f required='true'><label>B</label><validExp><dynExp>$form.a$</dynExp><regExp>^ok$</regExp></validExp></f>");
    EXPECT_EQ(labelColor(required), red);
    EXPECT_EQ(labelColor(ruled), red);

    // A refresh without any change of data must not reset the color.
    shell.ui.refreshUI();
    shell.settle();
    EXPECT_EQ(labelColor(required), red);

    enter(required, "ok");
    EXPECT_EQ(labelColor(required), black);
    EXPECT_EQ(labelColor(ruled), black);

    // Written to the node and not through the dialog, so the color must follow changes from
    // elsewhere too.
    shell.node("a").setText("");
    shell.settle();
    EXPECT_EQ(labelColor(required), red);
}

TEST_F(FieldBase, ADefaultValueOverwritesOrBindsUntilTheNextInit)
{
    const XML source = shell.node("source", "first");
    // With other text around the reference the value is a plain default: it replaces "old" and the
    // reference is shown unresolved.
    EXPECT_EQ(add("plain", "old", "<f value='from $form.source$'/>")->itemValue->text(), "from $form.source$");

    // A value that is nothing but a reference binds the field, so the later write to source shows
    // at once.
    auto* bound = add("bound", "old", "<f value='$form.source$'/>");
    source.setText("second");
    EXPECT_EQ(bound->itemValue->text(), "second");

    // Moves the field to another node, which must end both the binding to source and the link to
    // the first node. "third" therefore never reaches bound, which still holds "second" and
    // becomes "second!", and the field goes on showing "own".
    bound->init(&shell.data, &shell.ui, shell.node("other", "own"));
    source.setText("third");
    shell.node("bound").setText(valueOf("bound") + "!");
    EXPECT_EQ(valueOf("bound"), "second!");
    EXPECT_EQ(bound->itemValue->text(), "own");
}

TEST_F(FieldBase, AFieldReloadsForOthersWritesButNotForItsOwn)
{
    struct CountingField : RyDCInput {
        int loads = 0;
        // Counts in place of loading, so the field's display stays out of this test.
        void loadValue() override { ++loads; }
    };
    auto* field = add<CountingField>("a", "");
    // Loads made while the field was set up do not count.
    field->loads = 0;
    enter(field, "x");
    // An attribute is not the value, so changing it must not cause a load either. The zero below
    // covers both this and the field's own write.
    field->dataXML().setAttribute("noSave", "true");
    EXPECT_EQ(field->loads, 0);

    field->dataXML().setText("y");
    EXPECT_EQ(field->loads, 1);

    // After destroy() the field must ignore its node, but the object still exists, so its counter
    // can be read.
    field->destroy();
    shell.node("a").setText("z");
    EXPECT_EQ(field->loads, 1);
}

TEST_F(FieldBase, ANewSkinKeepsTheSettingsAndTheEditedValue)
{
    struct OtherSkin : RyDCInputSkin {};
    auto* field =
        add("a", "", "<f editable='true' required='true' value='start'><label>A</label></f>", Style::boldLabel(true));
    enter(field, "x");

    // Only the skin changes. The parts must take over the text "x"; showing "start" would mean
    // that the default had been applied again.
    field->setStyle(Style::skinClass, Class<Skin>::of<OtherSkin>());
    shell.settle();
    ASSERT_TRUE(dynamic_cast<OtherSkin*>(field->skin()));
    EXPECT_TRUE(field->editable() && field->required());
    EXPECT_EQ(field->itemInput->text(), "x");
    EXPECT_EQ(field->itemLabel->text(), "A");
    EXPECT_EQ(field->itemLabel->style(Style::fontWeight), FontWeight::Bold);

    // A second edit proves that the new skin's input still opens the dialog and writes to the
    // node.
    enter(field, "y");
    EXPECT_EQ(valueOf("a"), "y");
}

TEST_F(FieldBase, RowsAlternateOverTheVisibleOnesAndLightUpUnderThePointer)
{
    constexpr QRgb first = 0xe8e8e8;
    constexpr QRgb second = 0xffffff;
    std::vector<RyDCInput*> rows;
    for (const auto* name : {"a", "b", "c"})
        rows.push_back(add(name, "", "<f><label>.</label></f>",
                           Style::dynamicAlternateBackgroundColors({"indexColor1", "indexColor2"}),
                           Style::dynamicHoverColor("hoverColor1")));
    const auto colorOf = [this](const RyDCInput* row) { return shell.pixel({row, {200, 8}}); };
    EXPECT_EQ(colorOf(rows[1]), second);
    EXPECT_EQ(colorOf(rows[2]), first);

    // Colors go by position among the visible rows. With b hidden, c moves from position 2 to
    // position 1 and so from the first color to the second.
    rows[1]->setShown(false);
    EXPECT_EQ(colorOf(rows[2]), second);

    shell.moveTo(rows[2]);
    EXPECT_NE(colorOf(rows[2]), second);
    shell.moveTo(rows[0]);
    EXPECT_EQ(colorOf(rows[2]), second);
}

TEST_F(FieldBase, ANameThatNoFieldReadsAndAReferenceThatLeadsNowhereAreTracedOnceEach)
{
    // Must exist before the fields, because the traces are made while they are built.
    const TraceLog traces;
    const char* structure = R"(
        <plate editabel="true" shiftMode="caps" dayVisible="true">
            <lable>Plate</lable>
            <visibleExp><dynExp>$from.kind$</dynExp><regExp>^car$</regExp></visibleExp>
        </plate>)";
    const RyDCInput* field = add("plate", "", structure);
    // The same structure a second time: the two misspelt names still give two lines, not four, and
    // the bad reference gives one. The attribute dayVisible gives none, though RyDCInput does not
    // list it among the names it reads.
    add("plate", "", structure);
    EXPECT_FALSE(field->editable());

    const QStringList lines = traces.lines();
    const QStringList misspelt = lines.filter("which no field reads");
    ASSERT_EQ(misspelt.size(), 2) << lines.join('\n').toStdString();
    EXPECT_TRUE(misspelt[0].contains("plate has the attribute editabel"));
    EXPECT_TRUE(misspelt[1].contains("plate has the element lable"));
    for (const QString& line : misspelt)
        EXPECT_TRUE(line.endsWith("RyDCInput reads editable, required, value, label, visibleExp, validExp, shiftMode"));

    const QStringList nowhere = lines.filter("leads nowhere");
    ASSERT_EQ(nowhere.size(), 1) << lines.join('\n').toStdString();
    EXPECT_TRUE(nowhere[0].contains("from.kind in the structure node plate")) << nowhere[0].toStdString();
    EXPECT_TRUE(nowhere[0].contains(QRegularExpression("it has .*form"))) << nowhere[0].toStdString();
}

TEST_F(FieldBase, AFieldMayEndAtAnyPointOfItsOwnEdit)
{
    // Ends the field from inside the notification, while the write to its node is still under way.
    struct Ending : XMLListener {
        std::function<void()> end;
        void xmlNotification(const XMLChange&) override { end(); }
    };

    for (const QString moment : {"open", "write", "change", "InputPopUpClose"}) {
        for (const bool deletes : {false, true}) {
            SCOPED_TRACE(qPrintable(moment));
            auto* field = add("a", "");
            Ending ending;
            // Two ways to end: deleting the field outright, or destroy() followed by discard().
            ending.end = [=] { deletes ? delete field : (field->destroy(), field->discard()); };
            if (moment == "write")
                XMLMultipleNotifier::watchXML(field->dataXML(), &ending);
            else if (moment != "open")
                field->addEventListener(moment == "change" ? Event::CHANGE : RyDCInput::INPUT_POP_UP_CLOSE, shell.form,
                                        ending.end);

            shell.click(field->itemInput);
            // For "open" the field ends with its dialog already showing, so no keys follow. In the
            // other cases the keys trigger the end, and by then "x" has been stored.
            moment == "open" ? ending.end() : keys("x{Close}");
            EXPECT_FALSE(shell.front());
            EXPECT_EQ(valueOf("a"), moment == "open" ? "" : "x");
            // Removes the node so that the next of the eight rounds starts with a new, empty one.
            shell.node("a").remove();
        }
    }
}

} // namespace
} // namespace ry::test
