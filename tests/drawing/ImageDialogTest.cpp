/*
 * Works the dialog for drawing on a photo by its buttons, strokes and number pad, in a wide and in
 * a narrow window. The fixture's open shows the dialog, hands its draw panel a plain photo with a
 * prepared drawing and waits until the photo is there. The tests then act through the shell and
 * parse the panel's text of the drawing, so they judge what the dialog would hand on and not what
 * it paints.
 */
#include "ryPopUps/RyPopUpImage.h"
#include "ryPopUps/RyPopUpNumpad.h"
#include "support/Shell.h"

#include <QBuffer>

namespace ry::test {
namespace {

class ImageDialog : public testing::TestWithParam<QSizeF> {
protected:
    void open(const DrawData& data)
    {
        QImage picture(640, 480, QImage::Format_RGB32);
        picture.fill(QColor(0x5580aa));
        QBuffer file;
        picture.save(&file, "PNG");

        dialog = shell.open<RyPopUpImage>(XML("structure", {XML("label", "Left door")}));
        dialog->drawPanel->init(file.data(), data.toString());
        ASSERT_TRUE(waitUntil([this] { return !dialog->drawPanel->imageSize().isEmpty(); }));
        shell.settle();
    }

    Spot onPhoto(QPointF point) const { return {dialog->findElement("drawArea"), point}; }
    // The shell drags by a distance on the stage, while both points are in the draw area's
    // coordinates. Mapping each of them first brings in whatever scale the window's size leads to.
    void stroke(QPointF from, QPointF to)
    {
        shell.drag(onPhoto(from), onPhoto(to).onStage() - onPhoto(from).onStage());
    }
    DrawData drawing() const { return DrawData::parse(dialog->drawPanel->drawData()); }

    Shell shell{GetParam()};
    // Null until open is called, and pointed at the new dialog by each further call.
    RyPopUpImage* dialog = nullptr;
};

INSTANTIATE_TEST_SUITE_P(On, ImageDialog, testing::Values(QSizeF(1280, 800), QSizeF(480, 800)));

TEST_P(ImageDialog, ItsButtonsDrawColourBrightenAndDelete)
{
    open({.brightness = 9});
    EXPECT_FALSE(dialog->buttonDelete->enabled());
    shell.click(dialog->buttonRect);
    // Arming the arrow has to release the rectangle, as one tool at a time is armed.
    shell.click(dialog->buttonArrow);
    EXPECT_FALSE(dialog->buttonRect->isToggled());
    shell.click(dialog->buttonColor);
    stroke({100, 100}, {300, 200});
    EXPECT_FALSE(dialog->buttonArrow->isToggled());

    shell.click(dialog->buttonCircle);
    stroke({400, 300}, {450, 300});
    // The circle is still selected after its stroke, so it is deleted and the arrow drawn before
    // it stays.
    shell.click(dialog->buttonDelete);
    // From 9, the first tap reaches 10 and the second must not go beyond it.
    for (int tap = 0; tap < 2; ++tap)
        shell.click(dialog->findElement("buttonBrightnessUp"));

    EventLog log(*dialog, Event::CLOSE, Event::CANCEL);
    shell.click(dialog->buttonClose);
    EXPECT_EQ(log.take(), QStringList({"close", "cancel"}));
    ASSERT_EQ(drawing().forms.size(), 1);
    EXPECT_EQ(drawing().forms[0].type, "arrow");
    EXPECT_EQ(drawing().forms[0].color, 0x333333);
    EXPECT_EQ(drawing().brightness, 10);
}

TEST_P(ImageDialog, AcceptDropsAHalfMadeAreaAndKeepsAStrokeThatEndedBesideThePhoto)
{
    const std::function<void()> unfinished[] = {
        [this] {
            shell.click(dialog->buttonSquare);
            for (const QPointF corner : {QPointF(300, 100), {500, 120}})
                shell.click(onPhoto(corner));
        },
        // The release lands beside the photo, which leaves the arrow's creation open.
        [this] {
            shell.click(dialog->buttonArrow);
            shell.drag(onPhoto({60, 240}), {-300, 0});
        },
    };
    for (const QStringList& kept : {QStringList(), QStringList{"arrow"}}) {
        open({});
        // The number of forms to be kept doubles as the index: none for the half-made area, one
        // for the arrow.
        unfinished[kept.size()]();
        QStringList types;
        // The drawing is read while CLOSE is being dispatched, because by then the unfinished
        // shape must be either dropped or completed.
        dialog->addEventListener(Event::CLOSE, dialog, [&] {
            for (const DrawData::Form& form : drawing().forms)
                types << form.type;
        });
        shell.click(dialog->buttonClose);
        EXPECT_EQ(types, kept);
        // The listener refers to the list of this round, so it has to go before the list does.
        dialog->removeEventListeners(dialog);
    }
}

TEST_P(ImageDialog, AMeasuringLineTakesItsLabelFromThePadAndTheUnitButton)
{
    open({.forms = {{"measure", 0xffbb00, 20, {{60, 420}, {580, 380}}, "about 7 mm"},
                    {"arrow", 0xff0000, 20, {{60, 300}, {150, 150}}},
                    {"circle", 0xeeeeee, 20, {{520, 180}, {570, 180}}}}});
    // This is the middle of the measuring line. Selecting it takes the unit from the end of its
    // label but leaves the text alone, though that is no plain number.
    shell.click(onPhoto({320, 400}));
    EXPECT_TRUE(dialog->measureTextGroup->visible());
    EXPECT_EQ(dialog->buttonUnit->label(), "mm");
    EXPECT_EQ(drawing().forms.last().text, "about 7 mm");

    shell.click(dialog->buttonMeasure);
    stroke({200, 300}, {450, 250});
    EXPECT_EQ(dialog->buttonUnit->label(), "cm");
    // A new line starts with cm. The pad supplies the number alone, and the unit button then
    // changes the unit without touching the 25.
    shell.click(dialog->measureTextInput->itemInput);
    ASSERT_TRUE(shell.front<RyPopUpNumpad>());
    shell.type("25");
    shell.key(Qt::Key_Return);
    EXPECT_EQ(drawing().forms.last().text, "25 cm");
    shell.click(dialog->buttonUnit);
    EXPECT_EQ(drawing().forms.last().text, "25 mm");
    shell.saveScreenshot(QString("annotation-%1").arg(GetParam().width()));

    // A tap beside all shapes deselects the line, and its label's controls go with it.
    shell.click(onPhoto({600, 30}));
    EXPECT_FALSE(dialog->measureTextGroup->visible());
}

} // namespace
} // namespace ry::test
