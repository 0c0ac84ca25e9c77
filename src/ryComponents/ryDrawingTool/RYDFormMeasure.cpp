/*
 * Draws a line with a thin tick across each end and, if there is a text, a gap in the middle where
 * the label sits. The label is turned into glyph outlines, so it is filled and hit like the other
 * areas. Its size is fixed, while the ticks and the line follow the pen.
 */
#include "ryComponents/ryDrawingTool/RYDFormMeasure.h"

#include "ryToolkit/text/TextFormat.h"

#include <QFontMetricsF>
#include <QTransform>
#include <QtMath>

#include <numbers>

namespace ry {
namespace {

// The ticks across the two ends, in line widths.
constexpr qreal tickWidth = 0.25;
constexpr qreal tickReach = 1.25;

constexpr qreal labelSize = 40;
constexpr qreal labelLift = 2;
constexpr qreal labelMargin = 6;

/// The built-in face whatever the theme, so that a drawing looks the same wherever it is rendered.
QFont labelFont()
{
    return TextFormat{.family = QStringLiteral("Open Sans"), .size = labelSize}.font();
}

} // namespace

RYDFormMeasure::RYDFormMeasure(const Pen& pen)
    : RYDForm(MEASURE, pen, 2)
{
    redraw();
}

void RYDFormMeasure::changeText(const QString& text)
{
    _text = text;
    // The gap is as wide as the text, so the line changes along with the label.
    redraw();
}

DrawData::Form RYDFormMeasure::getObject() const
{
    DrawData::Form record = RYDForm::getObject();
    record.text = _text;
    return record;
}

QList<RYDObject::Area> RYDFormMeasure::areas() const
{
    const qreal angle = direction();
    const QPointF across = tickReach * pen().thickness * step(angle - std::numbers::pi / 2);
    QPainterPath ticks;
    for (const QPointF end : {at(0), at(1)})
        ticks.addPolygon(QList{end + across, end - across});
    QList<Area> areas{stroked(ticks, tickWidth * pen().thickness)};

    QPainterPath line;
    if (_text.isEmpty()) {
        line.addPolygon(QList{at(0), at(1)});
        return areas << stroked(line, pen().thickness);
    }

    const QFont font = labelFont();
    const QFontMetricsF metrics(font);
    QRectF box(0, 0, metrics.horizontalAdvance(_text) + 2 * labelMargin, metrics.height());
    // The box is laid out around the origin, so that `ontoLine` can turn it about its centre and
    // then move it to the middle of the line.
    box.moveCenter({0, -labelLift});
    QPainterPath glyphs;
    glyphs.setFillRule(Qt::WindingFill);
    glyphs.addText(box.left() + labelMargin, box.top() + metrics.ascent(), font, _text);
    QPainterPath behindGlyphs;
    behindGlyphs.addRect(box);

    const QPointF middle = (at(0) + at(1)) / 2;
    // `step(angle)` points towards handle 0, so the plus side of the gap belongs to that end. With
    // handles 200 apart and a box 120 wide, 40 of line remains at each end.
    const QPointF halfGap = box.width() / 2 * step(angle);
    line.addPolygon(QList{at(0), middle + halfGap});
    line.addPolygon(QList{at(1), middle - halfGap});

    // The label runs along the line and never stands on its head.
    const qreal turn = -qRadiansToDegrees(angle) + (angle > 0 ? 90 : -90);
    // The turn stays between -90 and 90 degrees. A level line has the angle pi / 2 or -pi / 2,
    // depending on which handle is on the right, and both give 0.
    const QTransform ontoLine = QTransform::fromTranslate(middle.x(), middle.y()).rotate(turn);
    return areas << stroked(line, pen().thickness) << Area{ontoLine.map(glyphs)}
                 << Area{.path = ontoLine.map(behindGlyphs), .painted = false};
}

} // namespace ry
