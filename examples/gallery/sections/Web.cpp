/*
 * Fills one gallery page with a web view, a status line below it and a snapshot button. The view
 * loads HTML held in the program, and its events end up as text in the status line: the page title
 * on success, the error text on failure.
 */
#include "Page.h"
#include "ryComponents/buttons/RyButton.h"
#include "ryComponents/web/RyWebView.h"
#include "ryPlatform/events/ErrorEvent.h"

namespace ry::gallery {
namespace {

constexpr char guide[] = R"(
    <title>Grading a scratch</title>
    <style>body { font: 16px "Open Sans", sans-serif; background: #f4f1ea; margin: 16px }</style>
    <h3>Grading a scratch</h3>
    <details open><summary>Clear coat only</summary>A fingernail does not catch. Polish.</details>
    <details><summary>Down to the primer</summary>The line is grey or white. Repaint the spot.</details>
    <details><summary>Down to the metal</summary>It will rust. Repaint the panel.</details>
    <p><input placeholder="Your own note"></p>)";

const Section web(95, "Web view", [](Page& page) {
    Card& card = page.card("Web view", "A URL or an HTML text. A snapshot can stand in for the live page.");
    auto* view = card.row<RyWebView>();
    auto* status = card.row<RyLabel>(With::text("Loading"));
    // Both listeners are attached before setContent(), so that no outcome of the load can be
    // missed, however early it comes.
    view->addEventListener(Event::COMPLETE, status, [=] { status->setText("Loaded: " + view->title()); });
    view->addEventListener(ErrorEvent::ERROR, status, [=](const ErrorEvent& error) { status->setText(error.text); });
    view->setContent(guide);

    auto* button = card.row<Group>()->add<RyButton>(With::label("Snapshot"));
    button->setToggle(true);
    // The toggle state is passed straight on, so releasing the button brings back the live page.
    button->addEventListener(Event::CHANGE, view, [=] { view->setSnapshotMode(button->isToggled()); });
});

} // namespace
} // namespace ry::gallery
