/*
 * Fills the Dialogs page with buttons that open dialogs for entering values, messages and photos.
 * Each `addDialog` call describes one dialog by its class, an XML structure and an optional
 * function that fills it. No dialog is shown while the page is built: the description is stored
 * with the page and carried out when the button is clicked or the screenshots are taken. Buttons
 * in all three cards share one map on the page, so their labels must differ.
 */
#include "Door.h"
#include "Page.h"
#include "Vehicles.h"
#include "ryComponents/ryDrawingTool/RyDrawingTool.h"
#include "ryPlatform/clock/Timer.h"
#include "ryPopUps/RyPopUpAutorisation.h"
#include "ryPopUps/RyPopUpCalendar.h"
#include "ryPopUps/RyPopUpDataList.h"
#include "ryPopUps/RyPopUpError.h"
#include "ryPopUps/RyPopUpImage.h"
#include "ryPopUps/RyPopUpImageCamera.h"
#include "ryPopUps/RyPopUpImageSelection.h"
#include "ryPopUps/RyPopUpInfoList.h"
#include "ryPopUps/RyPopUpInfoText.h"
#include "ryPopUps/RyPopUpKeyboard.h"
#include "ryPopUps/RyPopUpLoader.h"
#include "ryPopUps/RyPopUpNumpad.h"
#include "ryPopUps/RyPopUpOK.h"

namespace ry::gallery {
namespace {

using namespace std::chrono_literals;

/// Adds a button that shows the dialog. `fill` runs once it has its structure.
template<typename Dialog>
void addDialog(Page& page, Card& card, const QString& label, const QString& className, const XML& structure,
               std::function<void(Dialog&)> fill = {})
{
    // The closure copies the structure and takes over `fill`, since the caller's arguments are
    // gone by the time of a click. The page is held by reference, as it stores the closure itself.
    page.addOpener(card, label, className, [=, &page, fill = std::move(fill)](PopUpOpener& opener) {
        auto* dialog = opener.show<Dialog>(page.uiController);
        dialog->initControllers(&page.dataController, &page.uiController);
        // The structure goes in after the controllers and before `fill`, which can therefore rely
        // on both, as when it hands rows to the list picker.
        dialog->setStructureXML(structure);
        // Calling an empty `std::function` throws, and dialogs described by XML alone pass none.
        if (fill)
            fill(*dialog);
    });
}

XML titled(const QString& title, std::initializer_list<XML> settings = {})
{
    // The settings become children first, and the title follows as `label`. For the title "Left
    // door" with an `imageSize`, the result is a structure with these two children.
    XML structure("structure", settings);
    structure.append(XML("label", title));
    return structure;
}

void showEntryDialogs(Page& page)
{
    Card& card = page.card("Entering a value", "The form fields open these. Each shrinks to fit a small screen.");
    addDialog<RyPopUpKeyboard>(page, card, "Keyboard", "RyPopUpKeyboard", titled("NAME", {XML("value", "Ada Berg")}));
    addDialog<RyPopUpKeyboard>(
        page, card, "Long text", "RyPopUpKeyboard",
        titled("Remarks", {XML("multiline", "true"), XML("value", "Smells of smoke.\nThe seats are clean.")}));
    addDialog<RyPopUpNumpad>(
        page, card, "Number", "RyPopUpNumpad",
        titled("Tread depth in mm", {XML("value", "5.5"), XML("allowDecimal", "true"), XML("allowMinus", "true")}));
    addDialog<RyPopUpCalendar>(
        page, card, "Calendar", "RyPopUpCalendar",
        titled("MODIFIED_DATE", {XML("value", "2024-09-14T09:30:00+0100"), XML("minYear", "1990"),
                                 XML("maxYear", "2040"), XML("dayVisible", "true"), XML("timeVisible", "true")}));
    // The table goes in as structure and the rows as data. With eight to a page, 43 rows make five
    // full pages and one of three.
    addDialog<RyPopUpDataList>(page, card, "List picker", "RyPopUpDataList",
                               titled("SELECTION", {vehicleTable(), XML("pager", {XML("itemsPerPage", "8")})}),
                               [](RyPopUpDataList& picker) { picker.setData(vehicles(43)); });
    addDialog<RyPopUpAutorisation>(page, card, "Domain", "RyPopUpAutorisation", XML("structure"));
}

void showMessages(Page& page)
{
    Card& card = page.card("Messages", "Titles and messages are translated.");
    addDialog<RyPopUpOK>(page, card, "Question", "RyPopUpOK",
                         titled("USERMESSAGE_RESET_LABEL", {XML("message", "USERMESSAGE_RESET_MESSAGE")}));
    addDialog<RyPopUpError>(page, card, "Errors", "RyPopUpError", XML("structure"), [](RyPopUpError& errors) {
        errors.addError("ERROR_NO_INTERNET_OR_WRONG_DOMAIN");
        errors.addError("ERROR_DOWNLOADING_APPSTRUCTURE");
    });
    addDialog<RyPopUpInfoText>(
        page, card, "Text", "RyPopUpInfoText",
        titled("INFO", {XML("text", "Walk round the vehicle clockwise, starting at the driver's door.\n\nPhotograph "
                                    "each damage from an arm's length, and mark it on the photo.")}));
    // Here the XML holds the values as well, each with its label as an attribute, so no `fill` is
    // needed.
    addDialog<RyPopUpInfoList>(page, card, "Details", "RyPopUpInfoList", *XML::parse(R"(
        <information buttonCall="Call the owner">
            <owner label="NAME">Ada Berg</owner>
            <address label="Address">1 Harbour Lane, Eastwick</address>
            <insured label="Insured" translation="true">YES</insured>
            <due label="MODIFIED_DATE" dayVisible="true" timeVisible="true">2030-03-10T09:30:00+0100</due>
        </information>)"));

    // This one has no button, so it leaves by itself.
    addDialog<RyPopUpLoader>(page, card, "Progress", "RyPopUpLoader", XML("structure"),
                             [timer = std::make_shared<Timer>([&page] {
                                  // `std::function` needs a closure that can be copied, which the
                                  // shared pointer allows; the copies use the same timer. It hides
                                  // the dialog by its class and so keeps no pointer to it.
                                  page.uiController.hidePopUp(Class<RyPopUp>::of<RyPopUpLoader>());
                              })](RyPopUpLoader& loader) {
                                 loader.setLoadingText("Sending the report");
                                 loader.setLoadingPercent(60);
                                 // Two seconds leave time for the screenshot, which is due half a
                                 // second after the dialog is set up.
                                 timer->startOnce(2s);
                             });
}

void showPhotoDialogs(Page& page)
{
    Card& card = page.card("Photos", "A device with a single source of pictures skips the choice.");
    addDialog<RyPopUpImageSelection>(page, card, "Source", "RyPopUpImageSelection",
                                     titled("Left door", {XML("imageSize", "640x480")}));
    addDialog<RyPopUpImageCamera>(page, card, "Camera", "RyPopUpImageCamera",
                                  titled("Left door", {XML("imageSize", "640x480")}));
    addDialog<RyPopUpImage>(page, card, "Annotation", "RyPopUpImage", titled("Left door"),
                            [](RyPopUpImage& editor) { editor.drawPanel->init(doorPicture(blueDoor), doorMarks()); });
}

const Section dialogs(80, "Dialogs", [](Page& page) {
    showEntryDialogs(page);
    showMessages(page);
    showPhotoDialogs(page);
});

} // namespace
} // namespace ry::gallery
