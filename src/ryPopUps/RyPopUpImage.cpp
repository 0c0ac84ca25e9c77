/*
 * Joins the editor's buttons, slider and measure input to the drawing panel, which holds the photo
 * and its shapes. Taps on the controls go to the panel, and the panel reports a selection or a
 * change of brightness back, so that the controls show its state. The measure text lives in a
 * small XML tree: the input edits a node, a watcher sees the change, and number and unit together
 * go to the panel. When the skin is exchanged, photo and drawing are taken from the old panel and
 * put into the new one.
 */
#include "ryPopUps/RyPopUpImage.h"

#include "ryComponents/ryDrawingTool/RYDEvent.h"
#include "ryPopUps/RyPopUpNumpad.h"

#include <QScopedValueRollback>

#include <array>

namespace ry {
namespace {

constexpr std::array<QRgb, 4> palette{0xff0000, 0x333333, 0xffbb00, 0xeeeeee};
constexpr qreal lineThickness = 20;
constexpr qreal highestBrightness = 10;

/// Sets the dark colour of the palette off from the button.
void addGlow(RyButton& button)
{
    if (button.buttonIcon)
        button.buttonIcon->setFilter(GlowFilter{.color = 0xffffff, .alpha = 1, .blur = 2, .strength = 5});
}

} // namespace

// The watcher resolves `$measure$` in the tree, so `_measureTree` must stay declared before
// `_measureWatcher` in the class.
RyPopUpImage::RyPopUpImage()
    : _measureTree("measure", {XML("measure")})
    , _measureWatcher(_measureTree, XML("value", "$measure$"))
{
    useSkin(QStringLiteral("RyPopUpImageSkin"));
    _measureWatcher.addEventListener(Event::CHANGE, this, &RyPopUpImage::labelMeasuringLine);
}

void RyPopUpImage::partAdded(const Part& part)
{
    RyPopUp::partAdded(part);
    if (part.is(buttonColor)) {
        addGlow(*buttonColor);
        // A theme may give the button another skin, and with it another icon.
        buttonColor->addEventListener(RyButton::SKIN_CLASS_UPDATED, this,
                                      [button = buttonColor.get()] { addGlow(*button); });
    } else if (part.is(drawPanel)) {
        drawPanel->addEventListener(RYDEvent::OBJECT_SELECTED, this, &RyPopUpImage::showSelection);
        drawPanel->addEventListener(Event::CHANGE, this,
                                    [this] { brightnessSlider->setValue(drawPanel->brightness()); });
        // The exchange leaves the stored photo empty, so it goes into one new panel only. On a
        // first opening there is none, and the panel waits for the opener's `init`.
        if (const QByteArray photo = std::exchange(_photoInTransit, {}); !photo.isEmpty())
            drawPanel->init(photo, _drawingInTransit);
    }
}

void RyPopUpImage::partRemoved(const Part& part)
{
    RyPopUp::partRemoved(part);
    if (part.is(drawPanel)) {
        _photoInTransit = drawPanel->photoFile();
        _drawingInTransit = drawPanel->drawData();
    }
}

void RyPopUpImage::destroy()
{
    if (measureTextInput)
        measureTextInput->hidePopUp();
}

void RyPopUpImage::initStructure(const XML& structure)
{
    if (!structure)
        return;
    label->setText(structure.child("label").text());
    switchColor(0);
    // Both stay off until `showSelection` learns that a shape, or a measuring line, is selected.
    measureTextGroup->setVisible(false);
    buttonDelete->setEnabled(false);
    measureTextInput->setStyle(Style::popUp, Class<RyPopUp>::of<RyPopUpNumpad>());
    // The input works on the same node that the watcher follows, so typing ends in
    // `labelMeasuringLine`.
    measureTextInput->init(dataController, uiController, _measureTree.child("measure"));
}

void RyPopUpImage::close()
{
    // The opener takes the drawing as it stands, and a half-made area would be burnt in broken.
    drawPanel->finishDraw();
    // Whatever runs during the base class's close may delete this dialog, so `cancel` needs proof
    // that it still exists.
    const Weak<RyPopUpImage> self = this;
    RyPopUp::close();
    if (self)
        cancel();
}

void RyPopUpImage::cancel()
{
    deselectAllButtons();
    RyPopUp::cancel();
}

void RyPopUpImage::selectShape(const MouseEvent& tap)
{
    auto* button = dynamic_cast<RyButton*>(tap.element());
    if (!button)
        return;

    // A second tap arms the shape again, so the button must not flip back.
    button->setIsToggled(true);
    deselectAllButtons(button);
    // Drops a shape that was armed or begun before, so that only the new one is in progress.
    drawPanel->cancelDraw();
    drawPanel->addForm(button->name(), palette[_colorIndex], 1, lineThickness, button->name() == RYDObject::SQUARE);
}

void RyPopUpImage::deselectAllButtons(const RyButton* keep)
{
    for (const auto* button : {&buttonArrow, &buttonCircle, &buttonRect, &buttonSquare, &buttonMeasure}) {
        if (*button && *button != keep)
            (*button)->setIsToggled(false);
    }
}

void RyPopUpImage::switchColor(int index)
{
    // From the last colour, index 3, a negative argument gives 4, which the check below turns into
    // 0.
    _colorIndex = index >= 0 ? index : _colorIndex + 1;
    if (_colorIndex >= std::ssize(palette))
        _colorIndex = 0;

    // Without keys, a change of theme leaves these colours alone.
    const QRgb color = palette[_colorIndex];
    configure(*buttonColor, Style::dynamicColor(""), Style::dynamicColorContentDown(""), Style::color(color),
              Style::colorContentDown(color));
    drawPanel->changeColor(color);
}

// Changes the unit and leaves the number as it is: "12 cm" becomes "12 mm".
void RyPopUpImage::switchUnit()
{
    buttonUnit->setLabel(buttonUnit->label() == u"cm" ? "mm" : "cm");
    labelMeasuringLine();
}

void RyPopUpImage::deleteShape()
{
    drawPanel->removeSelectedForm();
}

void RyPopUpImage::changeBrightness()
{
    // Writes the limited value back, so that slider and panel agree: 12 becomes 10, and -1 becomes
    // 0.
    brightnessSlider->setValue(std::clamp(brightnessSlider->value(), 0.0, highestBrightness));
    drawPanel->setBrightness(brightnessSlider->value());
}

void RyPopUpImage::showSelection(const RYDEvent& selection)
{
    // An empty type means that nothing is selected, so there is nothing to delete.
    buttonDelete->setEnabled(!selection.objectType.isEmpty());
    measureTextGroup->setVisible(selection.objectType == RYDObject::MEASURE);
    if (selection.measureText.isEmpty())
        return;

    // Looking at a line must not rewrite a label that is more than a number and a unit.
    const QScopedValueRollback showing(_showingSelection, true);
    // Keeps what stands before the first space, "12" of "12 mm". If the button then shows "cm",
    // the check below switches it to "mm". Both steps would write to the panel if the flag were
    // not set.
    _measureTree.child("measure").setText(selection.measureText.section(u' ', 0, 0));
    if (!selection.measureText.contains(buttonUnit->label()))
        switchUnit();
}

void RyPopUpImage::labelMeasuringLine()
{
    // The watcher can report a change while no skin is there, when panel and button do not exist.
    if (!_showingSelection && childrenReady())
        drawPanel->setText(_measureTree.child("measure").text() + u' ' + buttonUnit->label());
}

} // namespace ry
