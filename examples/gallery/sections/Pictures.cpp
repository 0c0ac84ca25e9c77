/*
 * Fills one gallery page with three cards: busy indicators over small forms, images in several
 * states, and two small components. The section object at the end holds the lambda that receives
 * the page and runs the three show functions in turn. The indicators stay reachable after the page
 * is built, because the toggle button's listener keeps pointers to them.
 */
#include "Page.h"
#include "ryComponents/buttons/RyButton.h"
#include "ryComponents/images/RyImage.h"
#include "ryComponents/images/RyLineSpacer.h"
#include "ryComponents/indicators/RyFPSCounter.h"
#include "ryComponents/indicators/RyLoadingIndicator.h"

namespace ry::gallery {
namespace {

// Builds a little form only so that there is something to cover, and hands back the indicator for
// the caller to configure and toggle.
RyLoadingIndicator* addBusyForm(Card& card, const QString& caption)
{
    auto* frame = card.sample<Group>(caption, With::size(280, 190));
    auto* form = frame->add<VGroup>(With::edges(0), With::padding(14));
    form->add<RyLabel>(With::text("Front bumper"), Style::fontWeight(FontWeight::Bold));
    form->add<RyLabel>(With::text("Scratch"));
    frame->add<RyButton>(With::top(14), With::right(14), Style::dynamicIcon("UI_Save"), With::size(36, 36));

    // Its parent is the frame and not the form, so the save button is covered as well.
    auto* indicator = frame->add<RyLoadingIndicator>();
    indicator->setIconSize(26);
    indicator->setVisible(true);
    return indicator;
}

void showIndicators(Page& page)
{
    Card& card = page.card("Loading indicator", "It covers its parent and blurs what lies below.");
    RyLoadingIndicator* plain = addBusyForm(card, "waiting");
    RyLoadingIndicator* counting = addBusyForm(card, "with text and progress");
    counting->setInfoText("3 of 5 photos");
    counting->setLoadingPercent(60);

    auto* button = card.row<Group>()->add<RyButton>(With::label("Busy"));
    button->setToggle(true);
    // Matches the indicators, which addBusyForm() has already made visible. The listener is
    // attached afterwards, so this call does not run it.
    button->setIsToggled(true);
    // The pointers are captured by value, since these locals are gone when the button is tapped.
    button->addEventListener(Event::CHANGE, &card, [=] {
        plain->setVisible(button->isToggled());
        counting->setVisible(button->isToggled());
    });
}

void showImages(Page& page)
{
    Card& card = page.card("Images", "A picture of the theme, pixels or the bytes of a file, fitted into a box.");
    const auto size = With::size(176, 110);
    const auto grey = Style::backgroundColor(0xeeeeee);
    card.sample<RyImage>("from the theme", size, Style::dynamicImage("background"));
    card.sample<RyImage>("disabled", size, Style::dynamicImage("background"), With::enabled(false));
    card.sample<RyImage>("loading", size, grey)->setCurrentState(State::loading);
    // These ten bytes are plain text in no image format, which is what produces the invalid state.
    card.sample<RyImage>("invalid", size, grey)->setSource(QByteArray("no picture"));
}

void showSmallThings(Page& page)
{
    Card& card = page.card("Line and frame rate", "A separator, and a diagnostic for module authors.");
    card.sample<RyLineSpacer>("line spacer", With::width(120));
    card.sample<RyFPSCounter>("frame-rate counter", Style::fontFamily("Open Sans"));
}

const Section pictures(60, "Pictures", [](Page& page) {
    showIndicators(page);
    showImages(page);
    showSmallThings(page);
});

} // namespace
} // namespace ry::gallery
