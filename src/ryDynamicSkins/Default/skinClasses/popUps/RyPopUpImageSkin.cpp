/*
 * Lays out a dialog for drawing on a photo and passes its taps on to the host component, which
 * does the actual work. The constructor fills one row from left to right: shape tools, photo,
 * other tools. Sizes then arrive in two stages: applySizes() and layOut() set the limits, and
 * placeMeasureBox() runs on resize events to fit the measuring box to the width that the photo
 * really got.
 */
#include "ryDynamicSkins/Default/skinClasses/popUps/RyPopUpImageSkin.h"

#include "ryToolkit/display/With.h"
#include "ryToolkit/events/DisplayEvent.h"
#include "ryToolkit/graphics/Rect.h"
#include "ryToolkit/layout/HGroup.h"

namespace ry {
namespace {

constexpr qreal toolGap = 8;
// The drawing panel is inset by this much from the rect behind it, and the strip left uncovered is
// the border of the photo.
constexpr qreal frameWidth = 2;

// The distances of the measuring box from the edges of the photo, as shares of the photo's width.
constexpr qreal measureBoxSide = 0.15;
constexpr qreal measureBoxTop = 0.05;

} // namespace

RyPopUpImageSkin::RyPopUpImageSkin()
    : SkinFor({.titleButton = true})
{
    dimWhenDisabled();
    _imageGroup = body()->add<HGroup>("imageGroup");
    addShapeTools(*_imageGroup->add<VGroup>("leftPanel", With::gap(toolGap)));
    addPhoto();
    addOtherTools(*_imageGroup->add<VGroup>("rightPanel", With::fullHeight, With::gap(toolGap),
                                            With::align(HorizontalAlign::Center)));
    _buttonClose = addButtonClose(addFooter("buttonGroup"));
    _buttonClose->setPercentWidth(100);
}

void RyPopUpImageSkin::addShapeTools(Group& column)
{
    // Each shape button is a toggle that carries its form type as its name, since selectShape() is
    // handed nothing but the tap event.
    const auto addShape = [&](const char* id, const char* icon, const QString& formType) {
        RyButton* button = addTool(column, id, icon);
        button->setName(formType);
        button->setToggle(true);
        button->addEventListener(MouseEvent::CLICK, this,
                                 [this](const MouseEvent& tap) { hostComponent()->selectShape(tap); });
    };
    addShape("buttonArrow", "DrawingTool_Arrow", RYDObject::ARROW);
    addShape("buttonCircle", "DrawingTool_Circle", RYDObject::CIRCLE);
    // Go by the form type here, not by the icon: RECT has the icon named Square, and SQUARE the
    // one named Trapez.
    addShape("buttonRect", "DrawingTool_Square", RYDObject::RECT);
    addShape("buttonSquare", "DrawingTool_Trapez", RYDObject::SQUARE);
    addShape("buttonMeasure", "DrawingTool_Ruler", RYDObject::MEASURE);
}

void RyPopUpImageSkin::addPhoto()
{
    _drawToolGroup = _imageGroup->add<Group>("drawToolGroup", With::fullHeight);
    _borderImage = _drawToolGroup->add<Rect>("borderImage", With::edges(0));
    _drawPanel = _drawToolGroup->add<RyDrawingTool>("drawPanel", With::edges(frameWidth));
    // Pressing on the photo clears the selection of the buttons, before any click is complete.
    _drawPanel->addEventListener(MouseEvent::MOUSE_DOWN, this, [this] { hostComponent()->deselectAllButtons(); });

    // The box stays out of the layout, or its distances would widen the group that they are taken from.
    _measureTextGroup = _drawToolGroup->add<Group>("measureTextGroup", With::includeInLayout(false));
    _measureBackground = _measureTextGroup->add<Rect>("measureBackground", With::edges(0));
    auto* row = _measureTextGroup->add<HGroup>(With::edges(toolGap), With::gap(toolGap));
    _measureTextInput = row->add<RyDCInput>("measureTextInput", With::fullWidth, Style::translation(true));
    _measureTextInput->setLabel("MEASURED_LENGTH");
    _measureTextInput->setPrompt(true);
    _buttonUnit = row->add<RyButton>("buttonUnit", With::label("cm"));
    _buttonUnit->addEventListener(MouseEvent::CLICK, this, [this] { hostComponent()->switchUnit(); });

    // These two get their sizes only after the skin's own layout has run.
    _drawToolGroup->addEventListener(DisplayEvent::RESIZE, this, &RyPopUpImageSkin::placeMeasureBox);
    // The unit button takes its size from the height of the input, so it has to follow that as
    // well as the photo.
    _measureTextInput->addEventListener(DisplayEvent::RESIZE, this, &RyPopUpImageSkin::placeMeasureBox);
}

void RyPopUpImageSkin::addOtherTools(Group& column)
{
    // The handler looks up the slider at the time of the tap. That is why the button for the
    // upward step can be built before the slider exists.
    const auto addBrightnessStep = [&](const char* id, const char* icon, qreal step) {
        addTool(column, id, icon)->addEventListener(MouseEvent::CLICK, this, [this, step] {
            _brightnessSlider->setValue(_brightnessSlider->value() + step);
            hostComponent()->changeBrightness();
        });
    };

    addTool(column, "buttonColor", "DrawingTool_Palette")->addEventListener(MouseEvent::CLICK, this, [this] {
        hostComponent()->switchColor();
    });
    addBrightnessStep("buttonBrightnessUp", "DrawingTool_BrightnessUp", +1);
    _brightnessSlider = column.add<RyVSlider>("brightnessSlider", With::fullHeight);
    _brightnessSlider->addEventListener(Event::CHANGE, this, [this] { hostComponent()->changeBrightness(); });
    addBrightnessStep("buttonBrightnessDown", "DrawingTool_BrightnessDown", -1);
    addTool(column, "buttonDelete", "UI_Delete")->addEventListener(MouseEvent::CLICK, this, [this] {
        hostComponent()->deleteShape();
    });
}

RyButton* RyPopUpImageSkin::addTool(Group& column, const QString& id, const QString& icon)
{
    // Buttons made here are also collected in _tools, from which applySizes() gives them their
    // square size. The unit and close buttons are made elsewhere and sized separately.
    return _tools.emplace_back(column.add<RyButton>(id, Style::dynamicIcon(icon)));
}

void RyPopUpImageSkin::applySizes(const Sizes& sizes)
{
    _buttonClose->setHeight(sizes.button());
    _imageGroup->setPadding(sizes.margin());
    _imageGroup->setGap(sizes.margin());
    _drawPanel->setMaxSize(static_cast<int>(sizes.times(25)));
    _drawToolGroup->setMinWidth(sizes.times(12));
    _brightnessSlider->setWidth(sizes.times(1.5));
    for (RyButton* tool : _tools)
        tool->setSize(sizes.button(), sizes.button());
}

void RyPopUpImageSkin::layOut(QSizeF size)
{
    _measureBackground->setFill(styleOr(Style::areaColor));
    _borderImage->setFill(styleOr(Style::titleSeparatorColor));

    // On a phone the photo gives way, before the whole box is scaled so far down that the tools are hard to hit.
    const qreal beside = 2 * sizes().button() + 4 * sizes().margin();
    // Beside the photo stand two tool columns, the padding at both ends and two gaps: with buttons
    // of 40 and margins of 10 that is 2 * 40 + 4 * 10 = 120. The maximum is kept from falling
    // below the minimum width that applySizes() has set.
    _drawToolGroup->setMaxWidth(std::max(widthForTaps(beside), _drawToolGroup->minWidth()));
    SkinFor::layOut(size);
}

void RyPopUpImageSkin::placeMeasureBox()
{
    const qreal width = _drawToolGroup->width();
    // For a photo 400 wide, the box starts at 60 from the left and 20 from the top and is 280
    // wide, which leaves 60 on the right. The top distance depends on the width too, not on the
    // height.
    _measureTextGroup->setPosition({measureBoxSide * width, measureBoxTop * width});
    _measureTextGroup->setWidth((1 - 2 * measureBoxSide) * width);
    _buttonUnit->setSize(2 * _measureTextInput->height(), _measureTextInput->height());
}

} // namespace ry
