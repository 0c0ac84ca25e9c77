/*
 * Turns a component's direction, locale and alignment styles into a TextPlacement, and marks a
 * text so that it runs the chosen way. The direction has to be settled first, because start and
 * end alignment depend on it.
 */
#include "ryToolkit/text/TextPlacement.h"

#include "ryToolkit/display/UIComponent.h"

#include <QLocale>

namespace ry {
namespace {

constexpr QChar leftToRightMark = u'\u200e';
constexpr QChar rightToLeftMark = u'\u200f';

std::optional<TextDirection> directionOf(const UIComponent& component)
{
    // A direction style wins over the locale. With neither, the result stays empty and the caller
    // sees no direction at all.
    if (const auto direction = component.style(Style::direction))
        return direction;
    const QString locale = component.styleOr(Style::locale);
    if (locale.isEmpty())
        return std::nullopt;
    return QLocale(locale).textDirection() == Qt::RightToLeft ? TextDirection::RightToLeft : TextDirection::LeftToRight;
}

Qt::Alignment alignmentOf(TextAlign align, bool isRightToLeft)
{
    if (align == TextAlign::Center)
        return Qt::AlignHCenter;
    // Start and End swap sides with the direction. In right-to-left text End lies left, so Start
    // falls through to AlignRight.
    const TextAlign leftSide = isRightToLeft ? TextAlign::End : TextAlign::Start;
    return align == TextAlign::Left || align == leftSide ? Qt::AlignLeft : Qt::AlignRight;
}

qreal shareAboveOf(VerticalAlign align)
{
    if (align == VerticalAlign::Middle)
        return 0.5;
    return align == VerticalAlign::Bottom ? 1 : 0;
}

} // namespace

TextPlacement TextPlacement::of(const UIComponent& component)
{
    const std::optional<TextDirection> direction = directionOf(component);
    // An empty direction compares unequal to RightToLeft, so Start then means left.
    return {
        .direction = direction,
        .alignment = alignmentOf(component.styleOr(Style::textAlign), direction == TextDirection::RightToLeft),
        .shareAbove = shareAboveOf(component.styleOr(Style::verticalAlign)),
    };
}

QString TextPlacement::directed(const QString& text) const
{
    if (!direction)
        return text;
    return (direction == TextDirection::RightToLeft ? rightToLeftMark : leftToRightMark) + text;
}

} // namespace ry
