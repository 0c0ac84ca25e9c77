/*
 * Fills the Buttons page with cards for kinds of button, their states, a button grid and an
 * accordion. The `Section` object at the end registers itself during static initialisation, and
 * its function runs the four builders in the order of the cards. Small functions such as `toggled`
 * are passed among the settings and act on the new button.
 */
#include "Page.h"
#include "ryComponents/buttons/RyAccordion.h"
#include "ryComponents/buttons/RyButton.h"
#include "ryComponents/buttons/RyButtonGrid.h"

namespace ry::gallery {
namespace {

void emphasised(RyButton& button)
{
    // `configure` applies settings to a button that exists already, so one name can stand for five
    // of them.
    DisplayObject::configure(button, Style::dynamicColor("buttonColor2Content"),
                             Style::dynamicColorUp("buttonColor2Up"), Style::dynamicColorDown("buttonColor2Down"),
                             Style::dynamicColorBorder("buttonColor2Border"),
                             Style::dynamicColorBorderDown("buttonColor2BorderDown"));
}

void toggled(RyButton& button)
{
    button.setToggle(true);
    button.setIsToggled(true);
}

void showKinds(Page& page)
{
    Card& card = page.card("Buttons", "A label, an icon or both, in three skins. Try them with the mouse or a finger.");
    const auto round = Style::dynamicSkin("RyButtonRoundSkin");
    card.sample<RyButton>("label", With::label("CANCEL"), Style::translation(true));
    card.sample<RyButton>("icon", Style::dynamicIcon("UI_Delete"));
    card.sample<RyButton>("both", With::label("Save"), Style::dynamicIcon("UI_Save"));
    card.sample<RyButton>("second colours", With::label("Add"), Style::dynamicIcon("UI_Add"), emphasised);
    card.sample<RyButton>("toggle", With::label("YES"), Style::translation(true), toggled);
    card.sample<RyButton>("round", round, Style::dynamicIcon("PopUp_ImageSelection_Camera"));
    card.sample<RyButton>("check box", Style::dynamicSkin("RyButtonCheckBoxSkin"), toggled);
}

void showStates(Page& page)
{
    Card& card = page.card("States", "Each of the seven states, held still.");
    // The caption comes from the state itself, so a state added here needs no text of its own.
    for (const State state : {State::up, State::over, State::down, State::toggled, State::toggledOver,
                              State::toggledDown, State::disabled}) {
        auto* button = card.sample<RyButton>(QString::fromUtf8(QByteArrayView(state.name)), With::label("Inspect"));
        button->setClickBody(nullptr);
        // `sample` returns the button with its settings applied, and the state is then set by
        // hand, without a mouse.
        button->setCurrentState(state);
    }
}

void showGrid(Page& page)
{
    auto* grid = page.card("Button grid", "Exactly one of the buttons is chosen.").row<RyButtonGrid>();
    // One string holds all six options, parted by commas. The value is one of them, so it is set
    // only once they exist.
    grid->initFromString("Scratch,Dent,Crack,Stone chip,Rust,Missing");
    grid->setValue("Dent");
}

void showAccordion(Page& page)
{
    auto* accordion = page.card("Accordion", "One section is open at a time.").row<RyAccordion>();
    // Each section of the accordion is a plain label, whose name and text are set separately.
    for (const auto& [name, text] : {
             std::pair{"Exterior", "Walk round the vehicle and photograph each side."},
             std::pair{"Interior", "Check the seats, the trim and the luggage compartment."},
             std::pair{"Documents", "Note the registration papers, the service record and the keys."},
         })
        accordion->add<RyLabel>(With::name(name), With::text(text), With::fullWidth, With::padding(8));
}

const Section buttons(10, "Buttons", [](Page& page) {
    showKinds(page);
    showStates(page);
    showGrid(page);
    showAccordion(page);
});

} // namespace
} // namespace ry::gallery
