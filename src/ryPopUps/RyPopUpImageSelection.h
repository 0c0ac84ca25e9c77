#pragma once

#include "ryClasses/RyPopUp.h"
#include "ryCommonLibrary/tools/PopUpOpener.h"
#include "ryComponents/buttons/RyButton.h"

namespace ry {

class MediaItem;
class MediaPromiseImage;
class MouseEvent;
class PictureSource;

/// Lets the user take a picture from the gallery (or, without one, from a file) or from the camera.
///
/// Its structure has the children `label`, `imageSize`, `localImagesAllowed` and `cameraImagesAllowed`; "false" in one
/// of the last two forbids that source. A single source starts at once, and with none the dialog dispatches `cancel`
/// while the structure is being set. While the device's gallery, camera application or file dialog is up, only the
/// veil shows; a tap on it gives up the wait, as the device may have ended its screen without an answer.
class RyPopUpImageSelection : public RyPopUp {
public:
    SkinPart<RyLabel> label{this, "label", Required};
    SkinPart<RyButton> buttonCancel{this, "buttonCancel"};
    SkinPart<RyButton> buttonLocal{this, "buttonLocal"};
    SkinPart<RyButton> buttonCamera{this, "buttonCamera"};

    /// The result, set before `close`. Its file may come later.
    std::shared_ptr<MediaPromiseImage> mediaPromiseImage;

    RyPopUpImageSelection();

    /// These start a source, and hide the box while it is up.
    void local();
    void camera();

    void setStructureXML(const XML& structure) override;
    void cancel() override;
    /// A source that answers after this is not heard.
    void destroy() override;

protected:
    void initStructure(const XML& structure) override;

private:
    enum class Step { Opening, Choosing, Waiting };

    void startSingleSource(const XML& structure);
    void enter(Step step);
    void ask(PictureSource& source);
    void browseForFile();
    void openCameraDialog();
    void takeSnapShot(const QByteArray& pixels);

    /// Makes the sender the one source that the dialog hears, and passes its `cancel` on.
    void waitFor(EventDispatcher& source);
    void leaveSource();
    void giveUpWaiting(const MouseEvent& click);
    void deliver(std::shared_ptr<MediaPromiseImage> picture);

    QString _imageSize;
    Step _step = Step::Choosing;
    Weak<EventDispatcher> _source;
    PopUpOpener _cameraDialog;
};

} // namespace ry
