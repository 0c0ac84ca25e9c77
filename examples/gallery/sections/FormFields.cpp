/*
 * Builds two forms out of short pieces of XML. `Form` opens a card, and its `add` parses the
 * markup, ensures a node named like the root element, and connects a new field to it. The fields
 * share the module "form", so an expression such as `$form.plate$` in one field can refer to
 * another's value.
 */
#include "Page.h"
#include "ryCommonLibrary/interfaces/IDataController.h"
#include "ryDynamicComponents/RyDCCheckBox.h"
#include "ryDynamicComponents/RyDCDate.h"
#include "ryDynamicComponents/RyDCInputArea.h"
#include "ryDynamicComponents/RyDCNumber.h"
#include "ryDynamicComponents/RyDCYesNoBox.h"

namespace ry::gallery {
namespace {

/// A card of rows, each bound to the node of the data layer that is named like its structure.
class Form {
public:
    // The rows have no gap, so their alternating backgrounds touch.
    Form(Page& page, const QString& title, const QString& note)
        : _page(page)
        , _rows(page.card(title, note).row<VGroup>(With::gap(0)))
    {
    }

    template<typename Field>
    Field* add(const char* markup, const auto&... settings)
    {
        const XML structure = *XML::parse(markup);
        // The element name picks the node, so two fields with the same name would share a value,
        // even across the two cards.
        const XML node = _page.dataController.createModuleNode("form").ensureChild(structure.name());
        auto* field =
            _rows->add<Field>(With::fullWidth, With::padding(10, 5), Style::dynamicHoverColor("hoverColor1"),
                              Style::dynamicAlternateBackgroundColors({"indexColor1", "indexColor2"}), settings...);
        // `init` runs before the field is returned, so what a caller sets on it, such as
        // `setPrompt`, applies to a field that is already connected.
        field->init(&_page.dataController, &_page.uiController, node, structure);
        return field;
    }

private:
    Page& _page;
    // Belongs to the card. A `Form` can go out of scope once its fields are added.
    VGroup* _rows;
};

void showTextFields(Page& page)
{
    Form form(page, "Text, numbers and dates", "A tap opens the keyboard, the numeric pad or the calendar.");
    form.add<RyDCInput>(
        "<plate editable='true' required='true' shiftMode='caps'><label>Plate, required</label></plate>",
        Style::dynamicIcon("Input_Keyboard"));
    form.add<RyDCInput>("<copy value='$form.plate$'><label>Bound to the plate</label></copy>");
    form.add<RyDCInput>("<code editable='true' value='1234'><label>Door code</label></code>")
        ->setDisplayAsPassword(true);
    form.add<RyDCNumber>("<tread editable='true' allowDecimal='true' value='4.5'><label>Tread in mm</label></tread>",
                         Style::dynamicIcon("Input_Numpad"));
    form.add<RyDCDate>("<seen editable='true' dayVisible='true' timeVisible='true' value='currentDate'>"
                       "<label>Inspected</label></seen>",
                       Style::dynamicIcon("Input_Calendar"));
    form.add<RyDCInput>("<driver editable='true'><label>A label as the prompt</label></driver>")->setPrompt(true);
}

void showToggleFields(Page& page)
{
    Form form(page, "Ticks and answers", "A rule shows the remark only while the answer is yes.");
    form.add<RyDCCheckBox>("<keys editable='true' value='true'><label>Both keys handed over</label></keys>")
        ->setFullSizeCheck(true);
    form.add<RyDCYesNoBox>("<damaged editable='true' value='true'><label>Damaged</label></damaged>");
    // `dynExp` yields the value of `damaged`, and `regExp` must match it. As that value starts as
    // "true", the remark is visible at first.
    form.add<RyDCInputArea>("<remark editable='true'><label>Remark</label><visibleExp><dynExp>$form.damaged$</dynExp>"
                            "<regExp>true</regExp></visibleExp></remark>",
                            With::height(110));
}

const Section formFields(70, "Form fields", [](Page& page) {
    showTextFields(page);
    showToggleFields(page);
});

} // namespace
} // namespace ry::gallery
