/*
 * Shows text labels with different formats, translated keys and timestamps turned into dates.
 * Three builders fill one card each, and the `Section` object runs them in that order.
 */
#include "Page.h"

namespace ry::gallery {
namespace {

void showFormats(Page& page)
{
    Card& card = page.card("Labels", "Font, size and colour come from the theme.");
    const auto text = With::text("Rear door");
    card.sample<RyLabel>("regular", text);
    card.sample<RyLabel>("bold", text, Style::fontWeight(FontWeight::Bold));
    card.sample<RyLabel>("italic", text, Style::fontStyle(FontStyle::Italic));
    card.sample<RyLabel>("size 30", text, Style::dynamicFontSize(30));
    card.sample<RyLabel>("colour", text, Style::dynamicColor("fontColorInvalid"));
    card.sample<RyLabel>("background", text, With::padding(8, 4), Style::dynamicBackgroundColor("listColorHover"));
    // The width of 110 is too narrow for the text and only one line is allowed, so the rest is cut
    // off.
    card.sample<RyLabel>("cut off", With::text("Rear door, left side"), With::width(110), Style::maxDisplayedLines(1));
}

void showTranslation(Page& page)
{
    Card& card = page.card("Translation", "Each word that is a key is translated. Switch the language above.");
    // These texts are long, so each takes a row instead of a tile.
    for (const char* text : {"YES / NO / OTHERS", "MODULE_NOT_DEFINED Tyres", "USERMESSAGE_START_OFFLINE_MESSAGE"})
        card.row<RyLabel>(With::text(text), Style::translation(true));
}

void showDates(Page& page)
{
    Card& card = page.card("Dates", "A timestamp such as 2030-03-05T14:30:00+0100 shows as a date.");
    // The same timestamp goes into all three labels, so the two flags alone make the difference.
    // They are set before the text.
    const auto addDate = [&card](const char* caption, bool day, bool time) {
        auto* label = card.sample<RyLabel>(caption, Style::translation(true));
        label->setDateParserDayVisible(day);
        label->setDateParserTimeVisible(time);
        label->setText("2030-03-05T14:30:00+0100");
    };
    addDate("month", false, false);
    addDate("with the day", true, false);
    addDate("with the time", true, true);
}

const Section labels(20, "Labels", [](Page& page) {
    showFormats(page);
    showTranslation(page);
    showDates(page);
});

} // namespace
} // namespace ry::gallery
