/*
 * Checks what the on-screen keyboard, the number pad and hardware keys do to a field's text. Most
 * tests are tables of edits: the starting text is written to the node, the field's dialog is
 * opened and the keys are entered, and after the accept the node is compared with the expected
 * text. Scripts find character keys by the label they show, so a wrong label fails a test just as
 * a wrong result does. Hardware typing goes through the shell and not through the script.
 */
#include "Forms.h"

#include "ryDynamicComponents/RyDCNumber.h"
#include "ryPopUps/RyPopUpNumpad.h"
#include "support/Languages.h"

#include <QClipboard>
#include <QGuiApplication>

namespace ry::test {
namespace {

struct Edit {
    QString before;
    QString script;
    QString after;
};

class Keys : public Forms {
protected:
    /// Each edit begins with the whole text selected, as after a tap.
    void expectEdits(const RyDCInput* field, std::initializer_list<Edit> edits)
    {
        // The rows share one field but not its text, since each writes its own start. Whatever
        // else an earlier dialog left behind would show up in a later row.
        for (const auto& [before, script, after] : edits) {
            field->dataXML().setText(before);
            enter(field, script);
            EXPECT_EQ(field->dataXML().text(), after) << qPrintable(script);
        }
    }
};

TEST_F(Keys, TheKeyboardStaysLargeEnoughToTapOnAPhoneAndTurnsWithIt)
{
    const auto* field = add("a", "");
    shell.click(field->itemInput);
    const auto* keyboard = shell.front<RyPopUpKeyboard>();
    // The keyboard's group is scaled, so the size of a key in the layout has to be multiplied by
    // the scale to give the size a finger meets.
    const auto sizeOnScreen = [keyboard](const DisplayObject* key) {
        return key->size() * keyboard->innerGroup->scale();
    };
    const QSizeF wideBox = keyboard->innerGroup->size();

    // Resized while the dialog is open: the keys must be arranged anew without losing the text or
    // the cursor.
    shell.stage.resizeWindow({480, 800});
    shell.settle();
    EXPECT_GE(sizeOnScreen(keyboard->buttonCaps).width(), 30);
    EXPECT_GE(sizeOnScreen(keyboard->buttonCaps).height(), 48);
    EXPECT_GE(sizeOnScreen(keyboard->buttonClose).width(), 100);
    // Left puts the cursor between a and b, giving "a@b". After the turn, Right steps over the b
    // and c is added, giving "a@bc", which holds only if the cursor survived.
    keys("ab{Left}@");

    shell.stage.resizeWindow({1280, 800});
    shell.settle();
    // Turning back must restore the first layout exactly, not just roughly.
    EXPECT_EQ(keyboard->innerGroup->size(), wideBox);
    EXPECT_EQ(sizeOnScreen(keyboard->buttonCaps), QSizeF(54, 54));
    EXPECT_EQ(sizeOnScreen(keyboard->buttonClose), QSizeF(54, 54));
    keys("{Right}c{Close}");
    EXPECT_EQ(valueOf("a"), "a@bc");
}

TEST_F(Keys, TheKeyboardEditsAtTheSelection)
{
    // The whole text is selected at first. Right then counts from its start and Left from its end:
    // in "abc" they lead to positions 1 and 2, hence "axbc" and "abxc". Delete removes the
    // selection or else the character before the cursor: in "abcd", two Rights and Delete take the
    // b, and x gives "axcd". At either end the cursor stays put, and an emoji counts as one
    // character.
    expectEdits(add("a", ""), {
                                  {"abc", "", "abc"},
                                  {"abc", "x{Space}y", "x y"},
                                  {"abc", "{Space}x{Space}", " x "},
                                  {"  abc", "", "  abc"},
                                  {"abc", "{Delete}", ""},
                                  {"abc", "{Right}x", "axbc"},
                                  {"abc", "{Left}x", "abxc"},
                                  {"abcd", "{Right}{Right}{Delete}x", "axcd"},
                                  {"ab", "{Left}{Left}{Left}{Delete}x", "xab"},
                                  {"ab", "{Right}{Right}{Right}x", "abx"},
                                  {"a b", "{Right}{Delete}x", "x b"},
                                  {"😀😀", "{Right}x", "😀x😀"},
                                  {"😀😀", "{Left}x", "😀x😀"},
                                  {"😀😀", "{Right}{Delete}", "😀"},
                              });
}

TEST_F(Keys, ShiftLastsForOneKeyAndCapsUntilItIsSwitchedOff)
{
    // Space uses up Shift like any other key, so the c stays small. Under Caps, Shift makes one
    // small letter. The second row ends with Caps switched on, and the third shows that the next
    // opening starts without it.
    expectEdits(add("a", ""), {
                                  {"", "{Shift}Ab{Shift}{Space}c", "Ab c"},
                                  {"", "{Caps}A{Shift}bC{Caps}d{Caps}", "AbCd"},
                                  {"", "a", "a"},
                              });
    // The mode sets how the keyboard opens: shift covers the first key only, caps all of them.
    expectEdits(add("b", "", "<f editable='true' shiftMode='shift'/>"), {{"", "Ab", "Ab"}});
    expectEdits(add("c", "", "<f editable='true' shiftMode='caps'/>"), {{"", "AB", "AB"}});
}

TEST_F(Keys, TheLayoutComesFromTheLanguageAtEachOpening)
{
    // The language is set before the dialog opens, because the layout is chosen at the opening.
    const auto labelsIn = [this](const Texts& texts) {
        useLanguage("fr_FR", texts);
        shell.open<RyPopUpKeyboard>();
        return keyLabels();
    };
    // A pack without a layout gets that of the nearest language that the application carries.
    EXPECT_EQ(labelsIn({{"OK", "OK"}}), "1234567890qwertyuiop-/asdfghjkl'+zxcvbnm,.:?*@");
    EXPECT_EQ(labelsIn({{"KEYBOARDLAYOUT", "az😀"}}), "az😀");
    keys("😀{Shift}Q");
    EXPECT_EQ(shell.front()->getValueAsText(), "😀Q");
}

TEST_F(Keys, HardwareKeysTypeAcceptAndDismiss)
{
    auto* field = add("a", "old");
    field->setDisplayAsPassword(true);
    shell.click(field->itemInput);
    EXPECT_TRUE(shell.front<RyPopUpKeyboard>()->inputSingleline->displayAsPassword());
    // Typed and tapped characters must land in the same text at the same cursor. The first of them
    // replaces the selected "old".
    shell.type("ne");
    keys("w");
    shell.type("s");
    shell.key(Qt::Key_Return);
    EXPECT_EQ(valueOf("a"), "news");

    shell.click(field->itemInput);
    shell.type("x");
    // Escape drops the x, so the node keeps "news".
    shell.key(Qt::Key_Escape);
    EXPECT_FALSE(shell.front());
    EXPECT_EQ(valueOf("a"), "news");
}

TEST_F(Keys, ThePadAllowsOneSeparatorAndAMinusInFront)
{
    // Typing over a selected negative number keeps its minus: "-12" and 3 give "-3". A separator
    // in an empty input gets a zero before it, a second one is ignored, and one that was deleted
    // may be entered again, as in "12.3". Minus goes to the front wherever the cursor stands.
    expectEdits(add<RyDCNumber>("a", "", "<f editable='true' allowDecimal='true' allowMinus='true'/>"),
                {
                    {"", "1234567890", "1234567890"},
                    {"-12", "3", "-3"},
                    {"-12", "{Left}{Left}3", "-312"},
                    {"-12", "{Left}{Decimal}", "-.12"},
                    {"", "{Decimal}5{Decimal}1", "0.51"},
                    {"", "1{Decimal}{Delete}2{Decimal}3", "12.3"},
                    {"", "{Minus}4", "-4"},
                    {"", "1{Minus}2{Minus}3{Minus}", "-123"},
                    {"12", "{Minus}3", "-3"},
                });
}

TEST_F(Keys, APhysicalKeyboardTypesIntoThePadByItsRules)
{
    const auto* signedDecimal = add<RyDCNumber>("a", "", "<f editable='true' allowDecimal='true' allowMinus='true'/>");
    const auto* digits = add<RyDCNumber>("b", "");
    // A comma becomes a point, and a character that does not fit is dropped without stopping the
    // rest. So "1.2,3" gives "1.23", and the Arabic digit, the space and the e vanish before the
    // 5. A field without decimals or minus keeps just the digits: "-3,2.1a" gives "321".
    const struct {
        const RyDCNumber* field;
        QString before;
        QString typed;
        QString after;
    } cases[] = {
        {signedDecimal, "", "7.5x", "7.5"}, {signedDecimal, "", "3,2", "3.2"}, {signedDecimal, "", "1.2,3", "1.23"},
        {signedDecimal, "", ",5", "0.5"},   {signedDecimal, "", "4-", "-4"},   {signedDecimal, "-12", "3", "-3"},
        {signedDecimal, "", "٣ e5", "5"},   {digits, "", "-3,2.1a", "321"},
    };
    for (const auto& [field, before, typed, after] : cases) {
        field->dataXML().setText(before);
        shell.click(field->itemInput);
        shell.type(typed);
        shell.key(Qt::Key_Return);
        EXPECT_EQ(field->dataXML().text(), after) << qPrintable(typed);
    }

    // Keys that type nothing still edit as they do in any input.
    signedDecimal->dataXML().setText("-12");
    shell.click(signedDecimal->itemInput);
    // End gives up the selection, so Backspace takes only the 2. The point then stays at the end
    // of the stored text, as "-1.".
    shell.key(Qt::Key_End);
    shell.key(Qt::Key_Backspace);
    shell.type(".");
    shell.key(Qt::Key_Return);
    EXPECT_EQ(signedDecimal->dataXML().text(), "-1.");

    for (const RyDCNumber* field : {signedDecimal, digits}) {
        // Pasted text passes the same rules. The first field holds "-1." and keeps its minus, so
        // it becomes "-2.51"; the second drops both separators and becomes "251".
        QGuiApplication::clipboard()->setText("2,5.1 mm");
        shell.click(field->itemInput);
        shell.key(Qt::Key_V, Qt::ControlModifier);
        shell.key(Qt::Key_Return);
    }
    EXPECT_EQ(signedDecimal->dataXML().text(), "-2.51");
    EXPECT_EQ(digits->dataXML().text(), "251");
}

TEST_F(Keys, ThePadOffersOnlyDigitsUnlessAsked)
{
    shell.click(add<RyDCNumber>("a", "")->itemInput);
    const auto* pad = shell.front<RyPopUpNumpad>();
    ASSERT_TRUE(pad);
    // Neither allowDecimal nor allowMinus is set here, and both must be asked for.
    EXPECT_FALSE(pad->buttonDecimal->visible() || pad->buttonMinus->visible());
}

} // namespace
} // namespace ry::test
