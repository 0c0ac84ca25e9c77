/*
 * Fills one gallery page with a card of two scrollers and a card of three sliders. Both scrollers
 * get the same size and differ in their viewport: a column of full-width rows overflows downwards,
 * a wide tile grid in both directions.
 */
#include "Page.h"
#include "ryComponents/buttons/RyButton.h"
#include "ryComponents/scrolling/RyScroller.h"
#include "ryComponents/sliders/RyHSlider.h"
#include "ryComponents/sliders/RyVSlider.h"

namespace ry::gallery {
namespace {

void showScrollers(Page& page)
{
    Card& card = page.card("Scroller", "Bars for the mouse. Switch to touch above to drag and throw the content.");
    // Passed to sample() like a With option, so both scrollers are set up alike.
    const auto size = [](RyScroller& scroller) {
        scroller.setSize(360, 220);
        scroller.setStyle(Style::dynamicScrollbarSize, 36);
    };

    auto* rows = card.sample<RyScroller>("one way", size)->addViewport<VGroup>(With::gap(2));
    // The names are translation keys, as each label has translation switched on.
    for (const char* month : {"JANUARY", "FEBRUARY", "MARCH", "APRIL", "MAY", "JUNE", "JULY", "AUGUST", "SEPTEMBER"}) {
        rows->add<RyLabel>(With::text(month), With::fullWidth, With::padding(12, 8), Style::translation(true),
                           Style::dynamicBackgroundColor("listColorCellItem2"));
    }

    auto* tiles = card.sample<RyScroller>("both ways", size)->addViewport<TileGroup>();
    // The 100 buttons in 10 columns make 10 rows, more than 360 by 220 can show in either
    // direction.
    tiles->setRequestedColumnCount(10);
    for (int number = 1; number <= 100; ++number)
        tiles->add<RyButton>(With::label(QString::number(number)));
}

void showSliders(Page& page)
{
    Card& card = page.card("Sliders", "Drag the thumb or press the track.");
    card.sample<RyHSlider>("horizontal", With::width(170))->setValue(3);
    card.sample<RyHSlider>("disabled", With::width(170), With::enabled(false))->setValue(7);
    card.sample<RyVSlider>("vertical", With::height(140))->setValue(6);
}

const Section scrolling(40, "Scrolling", [](Page& page) {
    showScrollers(page);
    showSliders(page);
});

} // namespace
} // namespace ry::gallery
