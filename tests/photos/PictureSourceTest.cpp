/*
 * Checks the ways to a picture: the camera view by itself, the dialog that picks one of the
 * device's sources, and the camera dialog that serves where there is no camera application. A
 * scripted device plays the file dialog, the gallery and the camera application, so the tests
 * decide when and how these answer. In the ImageSelection fixture, open() empties the answer and
 * shows the dialog, whose callbacks write "close" or "cancel" into it; result() then reads the
 * stored picture. The fixture's tests run in a wide and in a narrow window.
 */
#include "photos/Photos.h"
#include "ryCommonLibrary/events/PopUpEvent.h"
#include "ryCommonLibrary/tools/MediaPromiseImage.h"
#include "ryPlatform/device/CameraFeed.h"
#include "ryPopUps/RyPopUpImage.h"
#include "ryPopUps/RyPopUpImageCamera.h"
#include "ryPopUps/RyPopUpImageSelection.h"
#include "support/ScriptedDevice.h"

#include <QPainter>
#include <QVideoFrame>
#include <QVideoSink>

namespace ry::test {
namespace {

/// Sends a frame of twice the width of 4:3, whose middle 4:3 is green above and blue below and whose sides are red.
void feedWideFrame(const RyCamera& camera)
{
    QVideoFrame frame(QVideoFrameFormat({320, 120}, QVideoFrameFormat::Format_BGRX8888));
    // A failed assertion leaves this helper only, and the calling test runs on. The sink is
    // checked before map(), so without one the frame is not mapped at all.
    ASSERT_TRUE(camera.videoSink() && frame.map(QVideoFrame::WriteOnly));
    // The image borrows the frame's mapped memory and may not be used after unmap(). Rows can be
    // padded, so their length is taken from the frame.
    QImage pixels(frame.bits(0), frame.width(), frame.height(), frame.bytesPerLine(0), QImage::Format_RGB32);
    pixels.fill(Qt::red);
    // At a height of 120, 4:3 is 160 wide, which leaves (320 - 160) / 2 = 80 red columns at either
    // side. The painters are temporaries: each has let go of the image by the end of its
    // statement, before the next begins.
    QPainter(&pixels).fillRect(80, 0, 160, 60, QColor(green));
    QPainter(&pixels).fillRect(80, 60, 160, 60, QColor(blue));
    frame.unmap();
    camera.videoSink()->setVideoFrame(frame);
    processEvents();
}

TEST(Camera, AFrameCoversTheCaptureSizeAndComesOnlyWhileTheViewIsOnScreen)
{
    UI ui;
    auto* holder = ui.add<Group>();
    auto* camera = holder->add<RyCamera>(With::width(320), With::height(480));
    EXPECT_EQ(camera->snapShot(), "");
    camera->setSize();
    EXPECT_EQ(ui.pixel({160, 120}), 0x000000u);
    // Having a size is not enough: until a frame arrives the view is black and the snapshot stays
    // empty.
    EXPECT_EQ(camera->snapShot(), "");

    feedWideFrame(*camera);
    EXPECT_EQ(ui.pixel({2, 2}), green);
    // The view was given 320x480 but keeps 4:3 within its width: 320 * 3 / 4 = 240 rows. So row
    // 237 is still picture, and row 243 is the white behind it.
    EXPECT_EQ(ui.pixel({317, 237}), blue);
    EXPECT_EQ(ui.pixel({160, 243}), 0xffffffu);
    // The snapshot has the capture size and not the size on screen: 640 * 480 pixels of 4 bytes
    // are 1228800 bytes.
    EXPECT_EQ(camera->snapShot().size(), 640 * 480 * 4);
    EXPECT_EQ(camera->snapShot().first(4).toHex(), "ff30a050");

    // Hiding the parent is enough to stop the view. The frame sent meanwhile is not kept, nor is
    // the one before it: shown again, the view is black until a new frame comes.
    holder->setVisible(false);
    feedWideFrame(*camera);
    EXPECT_EQ(camera->snapShot().size(), 0);
    holder->setVisible(true);
    EXPECT_EQ(ui.pixel({2, 2}), 0x000000u);
    feedWideFrame(*camera);
    EXPECT_EQ(ui.pixel({2, 2}), green);
}

class ImageSelection : public testing::TestWithParam<QSizeF> {
protected:
    void open(std::initializer_list<XML> entries = {})
    {
        // Must come before the dialog is shown, for a dialog without any source cancels before
        // open() returns, and that answer would be lost.
        answer.clear();
        dialog = opener.show<RyPopUpImageSelection>(
            shell.ui, [this](RyPopUpImageSelection&) { answer = "close"; }, [this] { answer = "cancel"; });
        dialog->initControllers(&shell.data, &shell.ui);
        const XML structure("structure", entries);
        structure.append(XML("label", "Left door"));
        dialog->setStructureXML(structure);
        shell.settle();
    }

    // The dialog closes before its picture is stored, hence the wait for a file name. The checks
    // are EXPECT because an ASSERT needs a function that returns void.
    QImage result() const
    {
        EXPECT_EQ(answer, "close");
        EXPECT_TRUE(waitUntil([this] { return !dialog->mediaPromiseImage->file().isEmpty(); }));
        return QImage(dialog->mediaPromiseImage->file());
    }

    // Declared before the shell, so that it is in place when the shell is built and still there
    // when the shell is torn down.
    ScriptedDevice device;
    Shell shell{GetParam()};
    PopUpOpener opener;
    RyPopUpImageSelection* dialog = nullptr;
    QString answer;
};

INSTANTIATE_TEST_SUITE_P(On, ImageSelection, testing::Values(QSizeF(1280, 800), QSizeF(480, 800)));

TEST_P(ImageSelection, ASingleSourceStartsAtOnceAndNoneCancels)
{
    // Nothing has been switched on in the device yet, so without local images no source is left.
    open({XML("localImagesAllowed", "false")});
    EXPECT_EQ(answer, "cancel");

    device.camera = true;
    // The camera exists but is forbidden. The file dialog is the one source left and opens without
    // a question, while the dialog's own content stays hidden.
    open({XML("cameraImagesAllowed", "false")});
    ASSERT_TRUE(device.fileDialog.openWith);
    // Only the kinds that are read, and no others that Qt could, such as SVG or TGA.
    EXPECT_THAT(device.fileDialog.openWith->patterns.split(u';'),
                testing::UnorderedElementsAre("*.jpg", "*.jpeg", "*.jpe", "*.png", "*.webp", "*.tif", "*.tiff", "*.bmp",
                                              "*.gif"));
    EXPECT_EQ(device.fileDialog.openWith->description, "Pictures (JPEG, PNG, WebP, TIFF, BMP, GIF)");
    EXPECT_FALSE(dialog->contentGroup->visible());
    // The dialog is closed while the file dialog still waits, so the choice that follows belongs
    // to no opening and must leave no picture.
    shell.ui.closeAllPopUps();
    device.fileDialog.choose("/too/late.jpg");
    EXPECT_FALSE(dialog->mediaPromiseImage);

    // A new skin must not take the last structure for a new opening.
    dialog->setStyle(Style::skinClass, {});
    shell.settle();
    dialog->setStyle(Style::skinClass, dialog->styleOr(Style::defaultSkin));
    shell.settle();
    EXPECT_FALSE(device.fileDialog.openWith);
}

TEST_P(ImageSelection, GalleryAndCameraApplicationOpenOnlyWithTheirPermission)
{
    // Both sources are put in place before the first round, so the dialog has two to offer and
    // must wait for a button.
    for (const auto& [source, button] :
         {std::pair{&device.photoGallery.emplace(), "buttonLocal"}, {&device.cameraApp.emplace(), "buttonCamera"}}) {
        const auto choose = [&, button = button] {
            open({XML("imageSize", "320x240")});
            shell.saveScreenshot(QString("image-source-%1").arg(GetParam().width()));
            shell.click(dialog->findElement(button));
        };
        choose();
        ASSERT_TRUE(source->asking);
        source->answer(false);
        EXPECT_FALSE(source->isOpen);
        EXPECT_EQ(answer, "cancel");

        choose();
        source->answer(true);
        ASSERT_TRUE(source->isOpen);
        source->cancel();
        EXPECT_EQ(answer, "cancel");

        choose();
        // The permission granted in the round before still holds, so the source opens without
        // asking again.
        EXPECT_FALSE(source->asking);
        source->pick(mediaStream(plainPicture(blue)));
        EXPECT_EQ(result().size(), QSize(320, 240));
    }
}

TEST_P(ImageSelection, ATapOnTheVeilGivesUpADeviceScreenThatNeverAnswers)
{
    struct Case {
        const char* waitingFor;
        // Points to the optional and not to its content, because the content is made anew for the
        // case that runs. Null stands for the file dialog, which has no permission to wait for.
        std::optional<ScriptedPictureSource>* source;
        bool permitted;
        XML forbidden;
    };
    for (const auto& [waitingFor, source, permitted, forbidden] : {
             Case{"file dialog", nullptr, false, XML("cameraImagesAllowed", "false")},
             Case{"permission", &device.photoGallery, false, XML("cameraImagesAllowed", "false")},
             Case{"gallery", &device.photoGallery, true, XML("cameraImagesAllowed", "false")},
             Case{"camera application", &device.cameraApp, true, XML("localImagesAllowed", "false")},
         }) {
        SCOPED_TRACE(waitingFor);
        // With the gallery gone, local pictures come from the file dialog, as the first case
        // needs. The other cases put back just their own source.
        device.photoGallery.reset();
        device.cameraApp.reset();
        if (source)
            (*source).emplace().permitted = permitted;
        open({forbidden});
        ASSERT_EQ(answer, "");
        shell.click(QPointF(1, 1));
        EXPECT_EQ(answer, "cancel");
        EXPECT_FALSE(shell.front());

        // The answer may still come, and must not count for the next opening.
        answer.clear();
        source ? (*source)->pick(mediaFile("/too/late.jpg")) : device.fileDialog.choose("/too/late.jpg");
        EXPECT_EQ(answer, "");
        EXPECT_FALSE(dialog->mediaPromiseImage);
    }
}

TEST_P(ImageSelection, WithoutACameraApplicationItsOwnDialogTakesTheSnapshot)
{
    device.camera = true;
    std::optional<CameraFeed::Mode> modeAtOpening;
    const Trackable listener;
    // The mode is noted at the moment of opening, before the view sets its own. The listener's
    // receiver is declared after the variable that it writes to, so it ends first.
    shell.ui.addEventListener(PopUpEvent::OPEN, &listener, [&] { modeAtOpening = CameraFeed::defaultMode(); });
    const auto openCamera = [this] {
        open({XML("localImagesAllowed", "false"), XML("imageSize", "400x300")});
        return shell.front<RyPopUpImageCamera>();
    };
    RyPopUpImageCamera* viewer = openCamera();
    ASSERT_TRUE(viewer);
    EXPECT_EQ(modeAtOpening, CameraFeed::Mode({640, 480}, 30));
    EXPECT_EQ(CameraFeed::defaultMode(), CameraFeed::Mode({400, 300}, 24)) << "The view asks for its capture size.";
    // 30 font sizes wide where there is room; on a phone narrower, for the buttons' sake.
    EXPECT_EQ(viewer->camera->size(), GetParam().width() > 1000 ? QSizeF(816, 612) : QSizeF(573, 430));
    shell.click(viewer->buttonCancel);
    EXPECT_EQ(answer, "cancel");

    feedWideFrame(*openCamera()->camera.get());
    shell.saveScreenshot(QString("camera-%1").arg(GetParam().width()));
    // A tap on the picture itself takes it. The viewer is the pointer from the first opening, so
    // this counts on later openings showing the same dialog object.
    shell.click(viewer->camera);
    EXPECT_FALSE(shell.front());
    EXPECT_EQ(result().size(), QSize(400, 300));
    EXPECT_THAT(result().pixel(5, 5), LooksLike(green));

    // The frame of the last opening must not pass for a new picture.
    shell.click(openCamera()->buttonClose);
    EXPECT_EQ(answer, "cancel");
    EXPECT_EQ(shell.errors(), QStringList{"ERROR_NO_CAMERA_PICTURE"});
}

TEST(CameraDialog, OnAPhoneItsButtonsAreAsLargeAsTheAnnotationDialogs)
{
    // Measures on the stage, so that any scaling between the button and the stage counts.
    const auto heightOnStage = [](const DisplayObject* element) {
        return element->mapToStage(QRectF({}, element->size())).height();
    };
    for (const int density : {int(Stage::authoringDensity), 320}) {
        ScriptedDevice device;
        Shell shell({480, 800}, density);
        const XML structure("structure", {XML("label", "Left door"), XML("imageSize", "640x480")});
        auto* annotation = shell.open<RyPopUpImage>(structure);
        annotation->drawPanel->init(plainPicture(blue, {640, 480}), {});
        // The picture must be loaded and the layout settled before measuring, since the height
        // found here is the yardstick for the camera dialog.
        ASSERT_TRUE(waitUntil([&] { return !annotation->drawPanel->imageSize().isEmpty(); }));
        shell.settle();
        const qreal annotationButton = heightOnStage(annotation->buttonCancel);
        shell.ui.closeAllPopUps();

        auto* dialog = shell.open<RyPopUpImageCamera>(structure);
        feedWideFrame(*dialog->camera.get());
        shell.settle();
        shell.saveScreenshot(QStringLiteral("camera-480x800-%1").arg(density));
        // Half a unit is allowed for rounding.
        for (const DisplayObject* button : {dialog->buttonCancel.get(), dialog->buttonClose.get()})
            EXPECT_GE(heightOnStage(button), annotationButton - 0.5) << density;
        // Large buttons must not be bought by pushing the dialog over the edge of the window.
        EXPECT_TRUE(
            QRectF(0, 0, 480, 800).contains(dialog->innerGroup->mapToStage(QRectF({}, dialog->innerGroup->size()))));
    }
}

} // namespace
} // namespace ry::test
