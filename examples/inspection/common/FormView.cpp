/*
 * Lays out a scrolling screen of columns that hold titled cards. The caller adds columns first,
 * then cards to a column, and puts its rows into the group that addCard() returns. At each layout
 * the view first picks a scale from the font size, then the direction of the columns from the
 * scaled width, and rebuilds the column layout only if that direction has changed.
 */
#include "common/FormView.h"

#include "ryComponents/scrolling/RyScroller.h"
#include "ryComponents/text/RyLabel.h"
#include "ryComponents/theming/Panel.h"
#include "ryToolkit/display/With.h"
#include "ryToolkit/graphics/Rect.h"
#include "ryToolkit/layout/VGroup.h"

using namespace ry;

namespace inspection {
namespace {

constexpr ThemeKey keys[] = {{Style::dynamicFontSize, Style::fontSize, 22.0}};

// In multiples of the font size.
constexpr QSizeF leastSize(23, 16);
constexpr qreal widthForColumns = 46;

constexpr qreal wideSpacing = 20;
constexpr qreal narrowSpacing = 10;
constexpr qreal cardRadius = 10;

} // namespace

FormView::FormView()
{
    useKeys(keys);
    auto* desk = add<Panel>(With::edges(0), Style::dynamicOverlayColor("popUpAreaColor"));
    auto* scroller = desk->add<RyScroller>("screenScroller", With::edges(0), Style::dynamicScrollbarSize(24),
                                           Style::horizontalScrollPolicy(ScrollPolicy::Off));
    _scroller = scroller;
    _columns = scroller->addViewport<Group>();
}

Group& FormView::addColumn()
{
    // Forgetting the axis forces the next layOut() to set the spacing again, which the new column
    // has not got yet.
    _axis.reset();
    invalidateLayout();
    return *_columns->add<VGroup>(With::fullWidth, With::minWidth(0));
}

Group& FormView::addCard(Group& column, const QString& id, const QString& title)
{
    auto* card = column.add<Panel>(id, With::fullWidth);
    card->face().setRadius(cardRadius);
    card->face().setStroke(0, 1, 0.1);

    auto* rows = card->add<VGroup>(With::fullWidth, With::padding(6, 12), With::gap(0));
    rows->add<RyLabel>(With::text(title), With::fullWidth, With::padding(10, 2, 10, 8), Style::translation(true),
                       Style::dynamicFontSize(26), Style::fontWeight(FontWeight::Bold));
    // Covers the card and its title; rows added later have to be themed by whoever adds them.
    applyTheme(*card);
    return *rows;
}

void FormView::layOut(QSizeF size)
{
    const qreal font = fontSize();
    // At font size 22 the least size is 506 by 352. A view of 400 by 704 gives 0.79 and 2, so the
    // scale is 0.79; the 1.0 keeps large views from being enlarged.
    _scroller->setScale(
        std::min({size.width() / (leastSize.width() * font), size.height() / (leastSize.height() * font), 1.0}));

    // At font size 22 and scale 1, columns stand side by side from a width of 1012.
    const Axis axis = size.width() < widthForColumns * font * _scroller->scale() ? Axis::Vertical : Axis::Horizontal;
    // exchange() stores the new axis and returns the old one. An empty old value differs from both
    // directions, so the first pass always enters.
    if (std::exchange(_axis, axis) != axis) {
        const qreal spacing = axis == Axis::Vertical ? narrowSpacing : wideSpacing;
        _columns->setLayout(std::make_unique<LinearLayout>(axis, spacing));
        _columns->setPadding(spacing);
        // The cast relies on addColumn() being the only place that adds to _columns, and it adds
        // VGroups.
        for (DisplayObject* column : _columns->elements())
            static_cast<VGroup*>(column)->setGap(spacing);
    }
    RyModuleView::layOut(size);
}

} // namespace inspection
