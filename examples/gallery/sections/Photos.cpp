/*
 * Shows photo fields, the drawing tool and a live camera. Door pictures are written to storage as
 * files, and the fields get XML nodes that point to them by URL, under the module "photos". The
 * drawing tool needs no such node: it takes picture and marks directly, and the buttons below it
 * call its methods.
 */
#include "Door.h"
#include "Page.h"
#include "ryCommonLibrary/interfaces/IDataController.h"
#include "ryComponents/buttons/RyButton.h"
#include "ryComponents/images/RyCamera.h"
#include "ryComponents/ryDrawingTool/RyDrawingTool.h"
#include "ryDynamicComponents/RyDCImage.h"
#include "ryDynamicComponents/RyDCImageCarousel.h"
#include "ryPlatform/Trace.h"
#include "ryPlatform/files/Files.h"
#include "ryPlatform/files/Storage.h"
#include "ryToolkit/layout/HGroup.h"

namespace ry::gallery {
namespace {

XML doorNode(const QString& name, const QColor& paint)
{
    // The colour names the file: 0x4f8a62 gives samples/4f8a62.jpg. Doors of different colours
    // thus do not overwrite each other.
    const QString path = storage::path("samples/" + paint.name().sliced(1) + ".jpg");
    // A failed write is only traced; the node is returned all the same.
    if (const Status written = files::replace(path, doorPicture(paint)); !written)
        trace(written.error());
    return XML(name, {XML("rootURL", storage::urlOf(path))});
}

template<typename Field>
void addField(Page& page, Card& card, const QString& caption, const XML& firstData, const XML& structure)
{
    const XML photos = page.dataController.createModuleNode("photos");
    // The name serves as the node's key and as the last part of the storage path, so each field on
    // the page needs its own.
    const QString name = firstData.name();
    structure.append(XML("label", "Left door"));
    structure.append(XML("imageStoragePath", "storage:/photos/" + name));
    // A node that is there already wins over `firstData`, so photos kept under that name are not
    // replaced by the samples.
    card.sample<Field>(caption, With::size(280, 210))
        ->init(&page.dataController, &page.uiController,
               photos.child(name) ? photos.child(name) : photos.append(firstData), structure.with("editable", "true"));
}

void showFields(Page& page)
{
    Card& card = page.card("Photo fields", "A tap on a photo opens it for annotation.");
    addField<RyDCImage>(page, card, "image", doorNode("door", blueDoor), XML("structure"));
    addField<RyDCImageCarousel>(
        page, card, "carousel",
        XML("series", {doorNode("image", QColor(0x4f8a62)), doorNode("image", QColor(0x8a8f96))}),
        XML("structure", {XML("maxImages", "5")}));
    // `none` has no children, so this carousel starts without a photo.
    addField<RyDCImageCarousel>(page, card, "empty, and so not valid", XML("none"),
                                XML("structure", {XML("maxImages", "5")}));
}

void showDrawingTool(Page& page)
{
    Card& card = page.card("Drawing tool", "Tap a shape to get its handles, or choose a new one and drag.");
    // The row stretches the group to the full width, while the tool inside has its own size of 360
    // by 270.
    auto* tool = card.row<Group>()->add<RyDrawingTool>(With::size(360, 270));
    tool->init(doorPicture(blueDoor), doorMarks());

    auto* buttons = card.row<HGroup>();
    const auto addButton = [&](const QString& icon, const auto& action) {
        buttons->add<RyButton>(With::size(44, 44), Style::dynamicIcon(icon),
                               With::listener(MouseEvent::CLICK, tool, action));
    };
    addButton("DrawingTool_Arrow", [tool] { tool->addForm("arrow", markColor, 1, markThickness, false); });
    addButton("DrawingTool_Circle", [tool] { tool->addForm("circle", markColor, 1, markThickness, false); });
    addButton("UI_Delete", [tool] { tool->removeSelectedForm(); });
}

void showCamera(Page& page)
{
    Card& card = page.card("Camera", "It holds the camera only while it is shown, and stays black without one.");
    auto* button = card.row<Group>()->add<RyButton>(With::label("Live picture"));
    auto* camera = card.row<RyCamera>(With::height(210), With::shown(false));
    camera->setSize(640, 480);
    button->setToggle(true);
    // The button starts untoggled and the camera hidden, so the two agree from the start; after
    // that each change copies the button's state.
    button->addEventListener(Event::CHANGE, camera, [=] { camera->setShown(button->isToggled()); });
}

const Section photos(90, "Photos", [](Page& page) {
    showFields(page);
    showDrawingTool(page);
    showCamera(page);
});

} // namespace
} // namespace ry::gallery
