/*
 * Measures a group's elements and places them one after another, in terms of an axis along the
 * line and one across it, so that the same code serves rows and columns. measure() sums up wishes
 * and minimums without knowing the room. layOut() is given the room, lets sizesAlong() divide it,
 * and then walks along the line, sizing and aligning each element across it.
 */
#include "ryToolkit/layout/LinearLayout.h"

#include "ryToolkit/layout/Geometry.h"
#include "ryToolkit/layout/Group.h"

#include <numeric>

namespace ry {
namespace {

using namespace geometry;

/// Both kinds of alignment have these values in this order.
enum class Align { Start, Center, End, Justify };

Align alignAlong(Axis axis, const LinearLayout& layout)
{
    return axis == Axis::Horizontal ? Align(layout.horizontalAlign) : Align(layout.verticalAlign);
}

// Justify counts as Start here, and content that is too large also begins at the start instead of
// sticking out before it. Spare room of 40 gives 20 for Center and 40 for End; -40 gives 0.
qreal offsetFor(Align align, qreal spareRoom)
{
    const qreal share = align == Align::Center ? 0.5 : align == Align::End ? 1 : 0;
    return std::max<qreal>(spareRoom, 0) * share;
}

Length percentOf(const LayoutElement& element, Axis axis)
{
    return element.input(axis, LayoutElement::Percent);
}

/// Gives the elements with a percentage their shares of the room. One that its bounds hold back takes what they allow,
/// and the rest share anew.
std::vector<qreal> sizesAlong(Axis axis, const DisplayObject::Elements& elements, qreal room)
{
    std::vector<qreal> sizes(elements.size());
    std::vector<qreal> percents(elements.size());
    std::vector<std::size_t> flexible;
    qreal left = room;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (const Length percent = percentOf(*elements[i], axis)) {
            percents[i] = *percent;
            flexible.push_back(i);
        } else {
            // Elements without a percentage get their preferred size even if that exceeds the
            // room, so what is left can turn negative. The shares then do too, and boundedSize()
            // lifts them to the minimums.
            left -= sizes[i] = elements[i]->preferredSize(axis);
        }
    }

    while (!flexible.empty()) {
        qreal percentSum = 0;
        for (const std::size_t i : flexible)
            percentSum += percents[i];
        // Percentages refer to the whole room unless they ask for more than is left. With a room
        // of 300, of which 100 is taken, 50% and 100% compete for 200: the factor is min(3, 200 /
        // 150), which gives them about 67 and 133.
        const qreal perPercent = percentSum > 0 ? std::min(room / 100, left / percentSum) : 0;
        const auto shareOf = [&](std::size_t i) { return percents[i] * perPercent; };

        // The sum tells whether minimums or maximums weigh more. Take a room of 300 and two
        // elements at 100%, one with a minimum of 200: the shares are 150 each, the first is
        // raised to 200 and 50 is overdrawn. It settles, and the next round gives the other the
        // remaining 100.
        qreal overdrawn = 0;
        for (const std::size_t i : flexible) {
            sizes[i] = elements[i]->boundedSize(axis, shareOf(i));
            overdrawn += sizes[i] - shareOf(i);
        }
        // Only the bounds on the side that weighs more are sure to hold after the next round too.
        const auto settled = std::erase_if(flexible, [&](std::size_t i) {
            // Exact comparison works because boundedSize() returns the share itself where no bound
            // applies.
            const bool isHeldBack = overdrawn >= 0 ? sizes[i] > shareOf(i) : sizes[i] < shareOf(i);
            if (isHeldBack)
                left -= sizes[i];
            return isHeldBack;
        });
        // Each round settles at least one element or ends the loop, so it terminates, and the
        // sizes of the last round stand.
        if (settled == 0)
            break;
    }
    return sizes;
}

qreal sizeAcross(Axis axis, const LayoutElement& element, Align align, qreal room)
{
    // Justify overrides both a percentage and an explicit size, though not the minimum and
    // maximum.
    if (align == Align::Justify)
        return element.boundedSize(axis, room);
    const Length percent = percentOf(element, axis);
    return percent ? element.boundedSize(axis, room * *percent / 100) : element.preferredSize(axis);
}

qreal gapsBetween(const DisplayObject::Elements& elements, qreal gap)
{
    // The size is unsigned, so without the test an empty list would wrap round to a huge number of
    // gaps.
    return elements.empty() ? 0 : gap * static_cast<qreal>(elements.size() - 1);
}

} // namespace

Layout::Measurement LinearLayout::measure(Group& group)
{
    const auto elements = group.layoutElements();
    const Axis cross = across(axis);
    const bool justifies = alignAlong(cross, *this) == Align::Justify;

    qreal length = gapsBetween(elements, gap);
    qreal minimumLength = length;
    qreal breadth = 0;
    qreal minimumBreadth = 0;
    for (const DisplayObject* element : elements) {
        length += element->preferredSize(axis);
        // Only an element with a percentage can give way along the line. One that prefers 120 with
        // a minimum of 40, beside a fixed 80 and a gap of 6, makes a length of 206 and a minimum
        // of 126 before padding.
        minimumLength += percentOf(*element, axis) ? element->minimumSize(axis) : element->preferredSize(axis);
        breadth = std::max(breadth, element->preferredSize(cross));
        const bool stretches = justifies || percentOf(*element, cross);
        minimumBreadth =
            std::max(minimumBreadth, stretches ? element->minimumSize(cross) : element->preferredSize(cross));
    }

    const QMarginsF padding = group.padding();
    return {oriented<QSizeF>(axis, length, breadth).grownBy(padding),
            oriented<QSizeF>(axis, minimumLength, minimumBreadth).grownBy(padding)};
}

QSizeF LinearLayout::layOut(Group& group, QSizeF size)
{
    const auto elements = group.layoutElements();
    const Axis cross = across(axis);
    const QMarginsF padding = group.padding();
    const QSizeF room = size.shrunkBy(padding);
    const QPointF origin(padding.left(), padding.top());

    const qreal gaps = gapsBetween(elements, gap);
    const auto sizes = sizesAlong(axis, elements, along(axis, room) - gaps);
    // The sum starts from the gaps, so the length covers them as well as the elements.
    const qreal length = std::accumulate(sizes.begin(), sizes.end(), gaps);
    const Align crossAlign = alignAlong(cross, *this);

    qreal position = offsetFor(alignAlong(axis, *this), along(axis, room) - length);
    qreal contentBreadth = 0;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const qreal breadth = sizeAcross(cross, *elements[i], crossAlign, along(cross, room));
        const qreal offset = offsetFor(crossAlign, along(cross, room) - breadth);
        elements[i]->setLayoutBounds(
            {origin + oriented<QPointF>(axis, position, offset), oriented<QSizeF>(axis, sizes[i], breadth)});
        position += sizes[i] + gap;
        contentBreadth = std::max(contentBreadth, breadth);
    }
    // This is the room the content takes, which may be less or more than the size given.
    return oriented<QSizeF>(axis, length, contentBreadth).grownBy(padding);
}

} // namespace ry
