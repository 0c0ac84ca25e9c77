/*
 * Obtains one picture from a gallery, a file dialog, a camera application or the program's own
 * camera dialog, and closes with it in `mediaPromiseImage`. The step runs from opening through
 * choosing to waiting, and the box is hidden during the wait. A platform source is held in
 * `_source` while its answer is awaited, and its listeners are taken off before the dialog closes
 * or cancels. Where the structure and the device leave just one kind of source, it starts without
 * a choice.
 */
#include "ryPopUps/RyPopUpImageSelection.h"

#include "CommonWorkers/ImageSize.h"
#include "CommonWorkers/PictureKind.h"
#include "ryCommonLibrary/tools/MediaPromiseImage.h"
#include "ryPlatform/device/CameraFeed.h"
#include "ryPlatform/device/Device.h"
#include "ryPlatform/device/FileBrowser.h"
#include "ryPlatform/device/MediaEvent.h"
#include "ryPlatform/device/PictureSource.h"
#include "ryPlatform/translation/TranslationManager.h"
#include "ryPopUps/RyPopUpImageCamera.h"
#include "ryToolkit/events/MouseEvent.h"

namespace ry {

RyPopUpImageSelection::RyPopUpImageSelection()
    : _imageSize(defaultImageSize)
{
    useSkin(QStringLiteral("RyPopUpImageSelectionSkin"));
    // Clicks bubble up to the dialog itself, so this hears taps on the veil as well as those in
    // the box, and the handler tells them apart.
    addEventListener(MouseEvent::CLICK, this, &RyPopUpImageSelection::giveUpWaiting);
}

void RyPopUpImageSelection::setStructureXML(const XML& structure)
{
    // A late answer to the previous showing must not end the new one.
    leaveSource();
    // Set before the base class takes the structure, because `initStructure` reads it to tell an
    // opening from a new skin.
    _step = Step::Opening;
    RyPopUp::setStructureXML(structure);
}

void RyPopUpImageSelection::initStructure(const XML& structure)
{
    // A new skin brings the last structure again, which must not start a source once more.
    const bool isOpening = _step == Step::Opening;
    // With a new skin the step stays the same, but it is entered again so that the new box is
    // hidden too while a source is awaited.
    enter(isOpening ? Step::Choosing : _step);
    if (!structure)
        return;
    label->setText(structure.child("label").text());
    _imageSize = imageSizeIn(structure);
    if (isOpening)
        startSingleSource(structure);
}

void RyPopUpImageSelection::startSingleSource(const XML& structure)
{
    Device& device = Device::current();
    // Only the text "false" forbids a kind of source. With `cameraImagesAllowed` "false" and
    // nothing said of local images, the gallery or file dialog opens at once; with both forbidden,
    // the dialog cancels.
    const bool offersLocal = structure.child("localImagesAllowed").text() != u"false";
    const bool offersCamera =
        structure.child("cameraImagesAllowed").text() != u"false" && (device.cameraApplication() || device.hasCamera());
    if (offersLocal && offersCamera)
        return;
    if (offersLocal)
        local();
    else if (offersCamera)
        camera();
    else
        cancel();
}

void RyPopUpImageSelection::enter(Step step)
{
    _step = step;
    if (contentGroup)
        contentGroup->setVisible(step != Step::Waiting);
}

void RyPopUpImageSelection::local()
{
    enter(Step::Waiting);
    if (PictureSource* gallery = Device::current().gallery())
        ask(*gallery);
    else
        browseForFile();
}

void RyPopUpImageSelection::camera()
{
    enter(Step::Waiting);
    if (PictureSource* application = Device::current().cameraApplication())
        ask(*application);
    else
        openCameraDialog();
}

void RyPopUpImageSelection::ask(PictureSource& source)
{
    // Comes before the other listeners are added, since it removes those of this dialog from the
    // previous source, which may be this same object. Otherwise one pick could be delivered twice.
    waitFor(source);
    source.addEventListener(MediaEvent::PICKED, this, [this](const MediaEvent& picked) {
        deliver(std::make_shared<MediaPromiseImage>(_imageSize, picked.item));
    });
    if (source.hasPermission())
        return source.open();

    // The source opens only once the prompt is answered. The permission is then read from the
    // source again, and a refusal cancels the dialog.
    source.addEventListenerOnce(PictureSource::PERMISSION_STATUS, this, [this, &source] {
        if (source.hasPermission())
            source.open();
        else
            cancel();
    });
    source.requestPermission();
}

void RyPopUpImageSelection::browseForFile()
{
    FileBrowser& browser = Device::current().fileBrowser();
    waitFor(browser);
    browser.addEventListener(Event::SELECT, this, [this, &browser] {
        // A selection without a file counts as giving up.
        if (browser.file().isEmpty())
            return cancel();
        auto picture = std::make_shared<MediaPromiseImage>(_imageSize);
        picture->setFile(browser.file());
        deliver(std::move(picture));
    });
    browser.browseForOpen(pictureKind::fileFilter(TranslationManager::instance().translate("PICTURES")));
}

// Leaves `_source` unset, so `giveUpWaiting` does not act while the camera dialog is up. That
// dialog reports its own end, either with a snapshot or by cancelling this one.
void RyPopUpImageSelection::openCameraDialog()
{
    if (!uiController)
        return cancel();
    // The default camera's own setting. The dialog's view then asks it for the capture size.
    CameraFeed::setDefaultMode({.size = {640, 480}, .framesPerSecond = 30});
    auto* dialog = _cameraDialog.show<RyPopUpImageCamera>(*uiController, {}, [this] { cancel(); });
    _cameraDialog.beforeClose([this, dialog](const QString&) { takeSnapShot(dialog->snapShot()); });
    dialog->initControllers(dataController, uiController);
    dialog->setStructureXML(XML("structure", {XML("label", label->text()), XML("imageSize", _imageSize)}));
}

void RyPopUpImageSelection::takeSnapShot(const QByteArray& pixels)
{
    // The camera dialog hands over empty pixels when the camera had no picture, so the user gets
    // an error in place of an empty image.
    if (pixels.isEmpty()) {
        uiController->showError("ERROR_NO_CAMERA_PICTURE");
        return cancel();
    }
    auto picture = std::make_shared<MediaPromiseImage>(_imageSize);
    picture->convertStart(pixels);
    deliver(std::move(picture));
}

// Keeps to one source at a time. Listeners for its answer are added by the caller afterwards.
void RyPopUpImageSelection::waitFor(EventDispatcher& source)
{
    leaveSource();
    _source = &source;
    source.addEventListener(Event::CANCEL, this, &RyPopUpImageSelection::cancel);
}

void RyPopUpImageSelection::leaveSource()
{
    // The member is emptied first, so calling this again, as when a cancel is followed by
    // `destroy`, does nothing.
    if (EventDispatcher* source = std::exchange(_source, nullptr))
        source->removeEventListeners(this);
}

/// A phone may end its gallery, camera application, file dialog or permission prompt without an answer. While one of
/// them is open, it lies over the application, so a tap that reaches the veil means that it has gone.
void RyPopUpImageSelection::giveUpWaiting(const MouseEvent& click)
{
    // The tap that started the source is still bubbling up from its button in the box.
    if (_source && innerGroup && !innerGroup->contains(click.element()))
        cancel();
}

void RyPopUpImageSelection::deliver(std::shared_ptr<MediaPromiseImage> picture)
{
    // Listening ends before the close, so a further event from the source cannot deliver or cancel
    // a second time. The picture is stored before it too, for whoever reacts to the close.
    leaveSource();
    mediaPromiseImage = std::move(picture);
    close();
}

void RyPopUpImageSelection::cancel()
{
    leaveSource();
    RyPopUp::cancel();
}

void RyPopUpImageSelection::destroy()
{
    // Hiding the dialog only stops listening to a platform source and does not close it, whereas
    // the camera dialog is hidden along with it.
    leaveSource();
    _cameraDialog.hide();
}

} // namespace ry
