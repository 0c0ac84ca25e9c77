/*
 * Fills one gallery page with a card of single-line inputs and a card of multi-line fields. Each
 * sample changes one thing against its neighbours, such as the prompt, the focus border or the
 * enabled flag, while the size is shared, so that the differences stand out.
 */
#include "Page.h"
#include "ryComponents/text/RyTextArea.h"
#include "ryComponents/text/RyTextInput.h"
#include "ryComponents/text/RyXMLViewer.h"

namespace ry::gallery {
namespace {

void showInputs(Page& page)
{
    Card& card = page.card("Text input", "One line. It never opens the device's own keyboard.");
    const auto width = With::width(310);
    card.sample<RyTextInput>("with text", width, With::text("Front bumper"));
    // Gets no text, because a prompt is for a field that is still empty.
    card.sample<RyTextInput>("with a prompt", width)->setPrompt("Number plate");
    card.sample<RyTextInput>("border shows the focus", width, With::text("Tap me"), Style::borderFocus(true));
    card.sample<RyTextInput>("password", width, With::text("not shown"))->setDisplayAsPassword(true);
    // With translation on, the text is a key to look up and not the words to show.
    card.sample<RyTextInput>("translated", width, Style::translation(true), With::text("NOENTRY"));
    card.sample<RyTextInput>("disabled", width, With::text("Front bumper"), With::enabled(false));
}

void showAreas(Page& page)
{
    Card& card = page.card("Text area and XML viewer", "Many lines, which scroll when they do not fit.");
    const auto size = With::size(310, 260);
    // Shared by the editable and the disabled area. The double line breaks make three paragraphs.
    const auto text = With::text(
        "Scratch across the rear door, about 12 cm long and down to the primer. The customer "
        "says that it was there at delivery.\n\nSmall dent beside the handle.\n\nThe trim below it is loose at "
        "both ends and one clip is missing.");
    card.sample<RyTextArea>("editable", size, text);
    card.sample<RyTextArea>("disabled", size, text, With::enabled(false));
    // Only the prompt is set here, so the viewer starts without content.
    card.sample<RyXMLViewer>("XML viewer", size)->setPrompt("<damage/>");
}

const Section textFields(30, "Text fields", [](Page& page) {
    showInputs(page);
    showAreas(page);
});

} // namespace
} // namespace ry::gallery
