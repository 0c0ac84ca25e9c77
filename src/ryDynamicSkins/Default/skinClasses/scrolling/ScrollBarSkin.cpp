/*
 * Builds the four parts of a scroll bar once for the given axis, then places the end buttons and
 * the track along that axis at each layout. Each part is a button with a skin of its own, and gets
 * its look through the styles set here. The thumb gets only limits to its size, as its position is
 * not set in this code. Touch mode hides the other three parts, while the inactive state hides the
 * thumb and disables the end buttons.
 */
#include "ryDynamicSkins/Default/skinClasses/scrolling/ScrollBarSkin.h"

#include "ryComponents/scrolling/RyButtonScroller.h"
#include "ryToolkit/layout/Geometry.h"

namespace ry {

namespace {

constexpr qreal minimumLength = 35;
constexpr qreal minimumThickness = 15;

} // namespace

ScrollBarSkin::ScrollBarSkin(Axis axis)
    : Skin(State::normal)
    , _axis(axis)
{
    dimWhenDisabled();
    const bool vertical = axis == Axis::Vertical;
    // The length runs along the axis: a vertical bar is at least 15 wide and 35 high, a horizontal
    // one 35 wide and 15 high.
    const QSizeF minimum = geometry::oriented<QSizeF>(axis, minimumLength, minimumThickness);
    configure(*this, With::minWidth(minimum.width()), With::minHeight(minimum.height()));

    _track = addPart("track", vertical ? "RyVScrollBarTrackSkin" : "RyHScrollBarTrackSkin");
    configure(*_track, Style::dynamicColorUp("scrollBarColorBackground"),
              Style::dynamicColorDown("scrollBarColorBorder"), Style::dynamicColorBorder("scrollBarColorBorder"),
              Style::dynamicColorBorderDown("scrollBarColorBorder"));
    _thumb = addPart("thumb", vertical ? "RyVScrollBarThumbSkin" : "RyHScrollBarThumbSkin");
    configure(*_thumb, Style::dynamicColorUp("scrollBarColorTrackUp"),
              Style::dynamicColorDown("scrollBarColorTrackDown"), Style::dynamicIcon(""));
    // One arrow icon serves all four directions, turned by 0 or 180 in a vertical bar and by 270
    // or 90 in a horizontal one.
    _decrementButton = addEndButton("decrementButton", vertical ? 0 : 270);
    _incrementButton = addEndButton("incrementButton", vertical ? 180 : 90);
}

RyButtonScroller* ScrollBarSkin::addPart(const QString& id, const QString& skinName)
{
    // Out of the layout, so that the parts add nothing to the measured size and keep the bounds
    // that layOut() gives them.
    auto* part = add<RyButtonScroller>(id, With::includeInLayout(false));
    theming::useSkin(*part, skinName);
    return part;
}

RyButtonScroller* ScrollBarSkin::addEndButton(const QString& id, qreal iconRotation)
{
    RyButtonScroller* button = addPart(id, "RyScrollBarButtonSkin");
    configure(*button, Style::dynamicIcon("ScrollBar_Arrow"), Style::iconRotation(iconRotation));
    return button;
}

void ScrollBarSkin::layOut(QSizeF size)
{
    Skin::layOut(size);
    const bool touch = style(Style::interactionMode) == InteractionMode::Touch;
    const qreal length = geometry::along(_axis, size);
    const qreal thickness = geometry::across(_axis, size);
    // In a bar that is too short for two squares the buttons give way rather than overlap.
    const qreal end = touch ? 0 : std::min(thickness, length / 2);

    const auto place = [&](RyButtonScroller* part, qreal start, qreal partLength) {
        part->setLayoutBounds(
            {geometry::oriented<QPointF>(_axis, start, 0), geometry::oriented<QSizeF>(_axis, partLength, thickness)});
        part->setVisible(!touch);
    };
    // A bar 100 long and 15 thick gets buttons of 15 and a track of 70 between them. At a length
    // of 20 the buttons shrink to 10 each and the track to 0.
    place(_decrementButton, 0, end);
    place(_track, end, length - 2 * end);
    place(_incrementButton, length - end, end);
    // The lower limits keep the thumb from getting shorter than the bar is thick, however long the
    // content.
    configure(*_thumb, With::minWidth(thickness), With::minHeight(thickness), With::maxWidth(size.width()),
              With::maxHeight(size.height()));
}

void ScrollBarSkin::stateChanged()
{
    const bool inactive = isIn(State::inactive);
    // layOut() leaves the thumb's visibility alone and sets that of the other parts, so neither
    // method undoes the other.
    _thumb->setVisible(!inactive);
    _decrementButton->setEnabled(!inactive);
    _incrementButton->setEnabled(!inactive);
}

} // namespace ry
