/*
 * Takes a single image field through loading, drawing, failing and restarting, and checks what the
 * node, the stored copies and the error dialog hold afterwards. The node "door" carries the URL of
 * the source, of the plain local copy and of the copy with the drawing, and the tests read them
 * through photo. Pictures are worked on after a call has returned, so outcomeOf comes before each
 * look at a finished result; where it is left out, the test means to interrupt the work. A test
 * may replace the shell midway, after which photo, field and editor are stale until addField and
 * openEditor set them again.
 */
#include "photos/Photos.h"
#include "ryCommonLibrary/dataStructures/DImage.h"
#include "ryCommonLibrary/tools/MediaPromiseImage.h"
#include "ryDynamicSkins/Default/skinClasses/popUps/RyPopUpImageSkin.h"
#include "ryPopUps/RyPopUpImage.h"
#include "support/FullDisk.h"
#include "support/LoopbackServer.h"
#include "support/Pictures.h"
#include "support/ScriptedMedia.h"

#include <QDir>
#include <QImageReader>
#include <QTemporaryDir>

namespace ry::test {
namespace {

constexpr QRgb red = 0xff0000;

// Promises a picture that lies in a file of the storage directory. Unlike a stream, it can still
// be read after a restart.
std::shared_ptr<MediaPromiseImage> pictureFile(const QString& name, const QByteArray& content)
{
    return std::make_shared<MediaPromiseImage>("640x480", mediaFile(storeFile(name, content)));
}

class ImageField : public testing::Test {
protected:
    void addField(const QString& rootURL, const QString& storagePath = "storage:/job/door",
                  const QString& imageSize = "640x480")
    {
        // The node is fetched anew from the current shell, as the one from before belongs to a
        // shell that may be gone.
        photo = DImage(shell->node("door"));
        // An empty URL leaves the node as it is, so addField({}) puts a new field on whatever an
        // earlier one has left there.
        if (!rootURL.isEmpty())
            photo.setRootURL(rootURL);
        const XML structure(
            "door", {XML("label", "Left door"), XML("imageStoragePath", storagePath), XML("imageSize", imageSize)});
        field = shell->addField<RyDCImage>(photo.xml(), structure.with("editable", "true"), With::height(480));
    }

    /// As the error dialog gets a failure of the field, which names the photo by its label.
    static QString named(const QString& message) { return "Left door:\n" + message; }

    void addLoadedField()
    {
        addField(storeFile("source.png", plainPicture(blue)));
        ASSERT_EQ(outcomeOf(field), State::normal);
    }

    void openEditor()
    {
        shell->click(field);
        editor = shell->front<RyPopUpImage>();
        // The editor is in front before its picture has loaded. Without a size, points on the
        // photo could not be mapped to the stage.
        ASSERT_TRUE(editor && waitUntil([this] { return !editor->drawPanel->imageSize().isEmpty(); }));
    }

    // Points are given in pixels of the stored picture, so a test can draw at a point and read the
    // same point from the file.
    Spot onPhoto(QPointF point) const { return {editor->findElement("drawArea"), point}; }
    void stroke(QPointF from, QPointF to)
    {
        shell->settle();
        // The drag takes a distance on the stage, which differs from that on the photo when the
        // editor scales it. So both ends are mapped first and then subtracted.
        shell->drag(onPhoto(from), onPhoto(to).onStage() - onPhoto(from).onStage());
    }

    // The arrow runs from x = 100 to x = 500, so the pixel at (300, y) lies on its shaft. The
    // editor stays open, and nothing is accepted yet.
    void drawArrow(qreal y)
    {
        openEditor();
        shell->click(editor->buttonArrow);
        stroke({100, y}, {500, y});
    }

    // Closing with this button accepts the drawing; the state returned is that of the rendering
    // which follows.
    State annotate(qreal y)
    {
        drawArrow(y);
        shell->click(editor->buttonClose);
        return outcomeOf(field);
    }

    // The error dialog is closed first so that the click reaches the button in the field.
    State retry()
    {
        shell->ui.closeAllPopUps();
        shell->click(field->refreshButton);
        return outcomeOf(field);
    }

    /// Starts anew from the process file as a crash would leave it, before the shell can save on its way out.
    State crashAndRestart()
    {
        // Needs a test that has called setDataSave with this file. The content is read before the
        // shell is replaced, since the old one may still write to the file as it goes.
        const Result<XML> process = XML::parse(*files::read(processFile));
        shell.emplace();
        for (const XML& entry : process->child("form").child("door").children())
            shell->node("door").append(entry);
        // The entries must be in the node by now, because the field starts from what it finds
        // there.
        addField({});
        // Saving goes on in the new shell, so a test can crash a second time.
        EXPECT_TRUE(shell->data.setDataSave(processFile));
        return outcomeOf(field);
    }

    // Reads the file and not the stage. The current URL is that of the annotated copy if there is
    // one, else of the local copy, else of the source.
    QRgb currentPixel(int x, int y) const { return pictureAt(photo.currentURL()).pixel(x, y); }
    // A field with a drawing has two files here, the plain copy and the annotated one. More would
    // mean that an old copy was left behind.
    static QStringList copies() { return QDir(storage::path("job")).entryList({"*.jpg"}); }

    const QString processFile = storage::path("job/process.xml");
    std::optional<Shell> shell{std::in_place};
    DImage photo;
    RyDCImage* field = nullptr;
    RyPopUpImage* editor = nullptr;
};

TEST_F(ImageField, FiveShapesDrawnByPointerAreInTheJpegAndCanBeEditedAfterARestart)
{
    ASSERT_TRUE(shell->data.setDataSave(processFile));
    addLoadedField();
    ASSERT_EQ(annotate(40), State::normal);
    // The next edit is stored under another URL, and the file of this one must then be gone.
    const QString firstCopy = photo.editedURL();

    openEditor();
    // The circle is drawn from its centre: a stroke from (110, 200) to (170, 200) gives a radius
    // of 60, so its top is at (110, 140). The other two run from corner to corner and from end to
    // end.
    for (const auto& [button, from, to] : {
             std::tuple{editor->buttonCircle.get(), QPointF(110, 200), QPointF(170, 200)},
             std::tuple{editor->buttonRect.get(), QPointF(240, 130), QPointF(400, 270)},
             std::tuple{editor->buttonMeasure.get(), QPointF(100, 420), QPointF(540, 420)},
         }) {
        shell->click(button);
        stroke(from, to);
    }
    // This shape takes one click for each of its four corners, not a stroke.
    shell->click(editor->buttonSquare);
    for (const QPointF corner : {QPointF(460, 130), {600, 150}, {590, 270}, {470, 250}})
        shell->click(onPhoto(corner));
    shell->click(editor->buttonClose);
    ASSERT_EQ(outcomeOf(field), State::normal);
    shell->saveScreenshot("image-field");

    const QImage saved = pictureAt(photo.currentURL());
    ASSERT_EQ(saved.size(), QSize(640, 480));
    // One point for each shape, in the order in which they were drawn. (530, 200) is near the
    // middle of the four corners, so that shape is red inside, while the rectangle stays blue at
    // (320, 200).
    for (const QPoint onShape : {QPoint(300, 40), {110, 140}, {320, 130}, {530, 200}, {170, 420}})
        EXPECT_THAT(saved.pixel(onShape), LooksLike(red)) << onShape.x() << ", " << onShape.y();
    for (const QPoint beside : {QPoint(300, 85), {110, 200}, {320, 200}, {620, 320}})
        EXPECT_THAT(saved.pixel(beside), LooksLike(blue)) << beside.x() << ", " << beside.y();
    // The plain copy must stay free of marks, or a shape that is deleted later could not be taken
    // out of the picture.
    EXPECT_THAT(pictureAt(photo.localURL()).pixel(300, 40), LooksLike(blue));
    EXPECT_EQ(ImageCopies::existingFile(firstCopy), "");

    const DrawData drawn = DrawData::parse(photo.drawData());
    // Without the source, the field has to come back from its stored copies alone.
    QFile::remove(storage::path("source.png"));
    ASSERT_EQ(crashAndRestart(), State::normal);
    EXPECT_EQ(field->image->source(), saved);

    openEditor();
    EXPECT_EQ(DrawData::parse(editor->drawPanel->drawData()), drawn);
    QStringList types;
    for (const DrawData::Form& form : drawn.forms)
        types << form.type;
    EXPECT_EQ(types, QStringList({"arrow", "circle", "rect", "measure", "square"}));

    // A click on a shape selects it, and the button then deletes that one only: its place turns
    // blue again while the arrow stays.
    shell->click(onPhoto({530, 200}));
    shell->click(editor->buttonDelete);
    shell->click(editor->buttonClose);
    ASSERT_EQ(outcomeOf(field), State::normal);
    EXPECT_THAT(currentPixel(530, 200), LooksLike(blue));
    EXPECT_THAT(currentPixel(300, 40), LooksLike(red));
}

TEST_F(ImageField, PhotosOfEveryOrientationAreUprightInTheLocalAndTheAnnotatedCopy)
{
    for (const bool isPortrait : {false, true}) {
        for (int orientation = 1; orientation <= 8; ++orientation) {
            // A file that the field converts itself, or one that comes from the camera application's stream.
            shell.emplace();
            const QByteArray taken = orientedPhoto(isPortrait, orientation);
            // Odd orientations come from a file and even ones from a stream. For a stream the node
            // starts without a source.
            addField(orientation % 2 ? storeFile("taken.jpg", taken) : QString());
            if (orientation % 2 == 0)
                field->setMediaPromiseImage(std::make_shared<MediaPromiseImage>("640x480", mediaStream(taken)));
            ASSERT_EQ(outcomeOf(field), State::normal);
            openEditor();
            shell->click(editor->buttonArrow);
            // The stroke fits into both 640x480 and 480x640 and keeps clear of their corners.
            stroke({200, 200}, {280, 280});
            shell->click(editor->buttonClose);
            ASSERT_EQ(outcomeOf(field), State::normal);

            for (const QString& copy : {photo.localURL(), photo.editedURL()}) {
                EXPECT_EQ(describe(pictureAt(copy)), isPortrait ? "480x640 RGBY" : "640x480 RGBY")
                    << isPortrait << orientation << copy.toStdString();
                // The pixels themselves have been turned. An orientation left in the file would
                // make a viewer that follows it turn them once more.
                EXPECT_EQ(QImageReader(ImageCopies::existingFile(copy)).transformation(),
                          QImageIOHandler::TransformationNone);
            }
        }
    }
}

TEST_F(ImageField, AMissingCopyIsMadeAgainTheWayItsDrawingWasMadeOn)
{
    // An earlier version stored a copy as the camera's pixels lay; this one turns it upright.
    for (const auto& [drawnOn, remade] :
         {std::pair{QSizeF(640, 480), "640x480 GYRB"}, {QSizeF(480, 640), "480x640 RGBY"}}) {
        shell.emplace();
        // The copy of the former round would otherwise be found, and nothing would have to be made
        // again.
        QFile::remove(storage::path("job/door.jpg"));
        // The drawing and the name of the missing copy are in the node before the field is added,
        // as if an earlier run had left them.
        DImage(shell->node("door"))
            .setDrawData(DrawData{{{"arrow", red, 20, {{100, 100}, {300, 100}}}}, drawnOn}.toString());
        DImage(shell->node("door")).setLocalURL("storage:/job/door.jpg");
        addField(storeFile("taken.jpg", orientedPhoto(true, 6)));
        ASSERT_EQ(outcomeOf(field), State::normal);
        // Upright, this photo is 480x640. A drawing with bounds of 640x480 was made on the lying
        // pixels, so the copy is made lying again and the arrow still points at the same spot.
        EXPECT_EQ(describe(pictureAt(photo.localURL())), QString(remade));
        EXPECT_EQ(DrawData::parse(photo.drawData()).bounds, drawnOn);
    }
}

TEST_F(ImageField, AServerPictureIsFetchedOnceAndAgainOnlyForAMissingOrDamagedCopy)
{
    LoopbackServer server;
    addField(server.url("/door.png"));
    EXPECT_EQ(outcomeOf(field), State::refresh);
    EXPECT_FALSE(field->valid());
    EXPECT_EQ(shell->errors().size(), 1);

    server.serve("/door.png", plainPicture(blue));
    // Forgets the requests that have failed, so that the count below starts with the retry.
    server.takeTargets();
    EXPECT_EQ(retry(), State::normal);
    EXPECT_EQ(photo.localURL(), "storage:/job/door.jpg");
    EXPECT_EQ(photo.currentURL(), photo.localURL());
    EXPECT_THAT(shell->pixel(field), LooksLike(blue));

    // Setting the same URL again makes the field load anew.
    const auto reload = [this] {
        photo.setRootURL(photo.rootURL());
        return outcomeOf(field);
    };
    EXPECT_EQ(reload(), State::normal);
    // The one request is that of the retry. The reload found the local copy and did not ask the
    // server.
    EXPECT_EQ(server.takeTargets().size(), 1);

    QFile::remove(storage::path("job/door.jpg"));
    EXPECT_EQ(reload(), State::normal);
    storeFile("job/door.jpg", "damaged");
    // A missing copy is fetched at once, but a damaged one is reported first and fetched on retry.
    // That makes one request each, two in all.
    EXPECT_EQ(reload(), State::refresh);
    EXPECT_EQ(retry(), State::normal);
    EXPECT_EQ(server.takeTargets().size(), 2);
}

TEST_F(ImageField, WhatCannotBeShownOrStoredEndsInRefreshWithAMessageAndNamesNoFile)
{
    const QTemporaryDir outside;
    // Without a storage path nothing is converted, so content that is no picture fails on loading
    // and not on converting. A good picture fails as well if its storage path contains "..",
    // whether it starts in the storage directory or outside.
    for (const auto& [content, storagePath, message] : {
             std::tuple{QByteArray(), QString("storage:/job/door"), "ERROR_IMAGE_FILE_EMPTY"},
             std::tuple{QByteArray("{no picture"), QString(), "ERROR_LOADING_IMAGE"},
             std::tuple{QByteArray("no picture"), QString("storage:/job/door"), "ERROR_CONVERTING_IMAGE"},
             std::tuple{plainPicture(blue), QString("storage:/../door"), "ERROR_CONVERTING_IMAGE"},
             std::tuple{QByteArray::fromHex("0000001c") + "ftypheic" + QByteArray(16, '\0'),
                        QString("storage:/job/door"), "ERROR_IMAGE_FORMAT"},
             std::tuple{plainPicture(blue), outside.filePath("a/../door"), "ERROR_CONVERTING_IMAGE"},
         }) {
        shell.emplace();
        addField(storeFile("source.png", content), storagePath);
        EXPECT_EQ(outcomeOf(field), State::refresh) << storagePath.toStdString();
        EXPECT_EQ(shell->errors(), QStringList{named(message)}) << storagePath.toStdString();
        // A copy that was not stored must not be named in the node, or the next start would look
        // for it.
        EXPECT_EQ(photo.localURL(), "");
    }
    shell->ui.closeAllPopUps();
    shell->saveScreenshot("image-field-failed");
}

TEST_F(ImageField, AFailureNamesItsCauseToTheUserAndThePathOrValueToTheTrace)
{
    const QString missing = storage::path("DCIM/IMG_0001.JPG");
    // Storing a file below this name makes the name itself a directory: it exists, but cannot be
    // read as a picture.
    const QString folder = QFileInfo(storeFile("DCIM/IMG_0002.JPG/inside", "")).path();
    const QString empty = storage::path("DCIM/IMG_0003.JPG");
    // The same file fails with the same message online and offline, so a missing file is not put
    // down to the connection. In the last row the file is fine and the size is malformed, so the
    // trace must hold that value instead of a path.
    for (const auto& [rootURL, imageSize, isOnline, message, traced] : {
             std::tuple{empty, "640x480", false, "ERROR_IMAGE_FILE_EMPTY", empty},
             std::tuple{empty, "640x480", true, "ERROR_IMAGE_FILE_EMPTY", empty},
             std::tuple{missing, "640x480", false, "ERROR_IMAGE_FILE_MISSING", missing},
             std::tuple{missing, "640x480", true, "ERROR_IMAGE_FILE_MISSING", missing},
             std::tuple{folder, "640x480", true, "ERROR_IMAGE_FILE_UNREADABLE", folder},
             std::tuple{storage::path("source.png"), "640*480", true, "ERROR_IMAGE_SIZE", QString("640*480")},
         }) {
        shell.emplace();
        // The connection has to be set before the field is added, since that starts the load.
        shell->data.dataLayer()
            .ensureChild("resources")
            .setChildText("internetConnection", isOnline ? "true" : "false");
        storeFile("source.png", plainPicture(blue));
        storeFile("DCIM/IMG_0003.JPG", "");
        // Listens from just before the field is added, so that the trace of its first load is
        // caught.
        const TraceLog traces;
        addField(rootURL, "storage:/job/door", imageSize);
        EXPECT_EQ(outcomeOf(field), State::refresh);
        EXPECT_EQ(shell->errors(), QStringList{named(message)}) << rootURL.toStdString();
        EXPECT_TRUE(traces.contains(traced)) << traces.lines().join('\n').toStdString();

        // A retry that fails again says so again.
        EXPECT_EQ(retry(), State::refresh);
        // The list of errors keeps those whose dialog was closed, so the first failure and the
        // retry make two.
        EXPECT_EQ(shell->errors(), QStringList(2, named(message)));
    }
}

TEST_F(ImageField, APictureThatWasLostBeforeItWasStoredLeavesTheFieldInvalidUntilOneIs)
{
    // An item that cannot be read, one that does not decode, and one without a byte.
    for (const auto& [item, message] : {std::pair{std::optional<QByteArray>(), "ERROR_IMAGE_FILE_UNREADABLE"},
                                        std::pair{std::optional<QByteArray>("no picture"), "ERROR_CONVERTING_IMAGE"},
                                        std::pair{std::optional<QByteArray>(""), "ERROR_IMAGE_FILE_EMPTY"}}) {
        shell.emplace();
        addField({});
        field->setMediaPromiseImage(std::make_shared<MediaPromiseImage>("640x480", mediaStream(item)));
        EXPECT_EQ(outcomeOf(field), State::refresh);
        // Three checks with a retry after the first and the second. Each retry adds one message
        // and must leave the field invalid, although its node names no source.
        for (const int failures : {1, 2, 3}) {
            EXPECT_FALSE(field->valid());
            EXPECT_EQ(shell->errors(), QStringList(failures, named(message)));
            if (failures < 3) {
                EXPECT_EQ(retry(), State::refresh);
            }
        }
    }
    // Goes to the field of the last round, which has just failed three times. A picture that can
    // be read ends the failure.
    field->setMediaPromiseImage(std::make_shared<MediaPromiseImage>("640x480", mediaStream(plainPicture(green))));
    EXPECT_EQ(outcomeOf(field), State::normal);
    EXPECT_TRUE(field->valid());
}

TEST_F(ImageField, APictureLostAfterItsFieldWasGoneLeavesTheNextFieldsOnTheNodeInvalid)
{
    constexpr auto message = "ERROR_CONVERTING_IMAGE";
    ASSERT_TRUE(shell->data.setDataSave(processFile));
    addField({});
    field->setMediaPromiseImage(std::make_shared<MediaPromiseImage>("640x480", mediaStream("no picture")));
    // The field goes before the stream has been converted, so the failure comes up when there is
    // no field to show it.
    field->destroy();
    delete field;
    ASSERT_TRUE(waitUntil([this] { return !shell->errors().isEmpty(); }));

    // The next field in this run, and the next one after a restart.
    addField({});
    // The node has no picture, yet the new field must not pass for one that was simply left empty.
    // So the loss has to be known from the node.
    EXPECT_EQ(outcomeOf(field), State::refresh);
    EXPECT_FALSE(field->valid());
    // The picture was lost where no field could name it.
    EXPECT_EQ(shell->errors(), QStringList({message, named(message)}));
    ASSERT_EQ(crashAndRestart(), State::refresh);
    EXPECT_EQ(retry(), State::refresh);
    EXPECT_FALSE(field->valid());
    // The new shell starts with an empty list: one error comes from the restart and one from the
    // retry.
    EXPECT_EQ(shell->errors(), QStringList(2, named(message)));

    field->setMediaPromiseImage(std::make_shared<MediaPromiseImage>("640x480", mediaStream(plainPicture(green))));
    EXPECT_EQ(outcomeOf(field), State::normal);
    EXPECT_TRUE(field->valid());
    ASSERT_EQ(crashAndRestart(), State::normal);
    EXPECT_THAT(currentPixel(300, 300), LooksLike(green));
    // Once a picture is stored, no mark of unfinished or lost work may be left on the entries.
    for (const XML& entry : photo.xml().children())
        EXPECT_TRUE(entry.attributes().empty()) << entry.name().toStdString();
}

TEST_F(ImageField, AFailedEditKeepsTheFormerCopyAndIsRenderedOnRetry)
{
    addLoadedField();
    ASSERT_EQ(annotate(100), State::normal);
    const QString former = photo.editedURL();
    {
        // The disk is full only within this block, so the plain copy and the first annotated one
        // are already stored, and the retry has room again.
        const FullDisk disk(1000);
        EXPECT_EQ(annotate(300), State::refresh);
    }
    // The node changes to a new copy only when that is written completely. Until then it names the
    // former one, which must still open.
    EXPECT_EQ(photo.editedURL(), former);
    EXPECT_FALSE(pictureAt(former).isNull());

    EXPECT_EQ(retry(), State::normal);
    // The second arrow was drawn before the failure, so the retry has to render it from the
    // drawing that was kept.
    EXPECT_THAT(currentPixel(300, 300), LooksLike(red));
    EXPECT_EQ(copies().size(), 2);
}

TEST_F(ImageField, WhatWasAcceptedJustBeforeACrashIsWrittenAfterIt)
{
    ASSERT_TRUE(shell->data.setDataSave(processFile));
    addLoadedField();
    ASSERT_EQ(annotate(100), State::normal);
    drawArrow(300);
    // No wait follows: the process file must already hold the drawing at this point, though its
    // copy has not been rendered.
    editor->close();
    ASSERT_EQ(crashAndRestart(), State::normal);
    EXPECT_THAT(currentPixel(300, 300), LooksLike(red));
    EXPECT_EQ(copies().size(), 2);

    // Handed over as a file, because after the crash the picture has to be read again.
    field->setMediaPromiseImage(pictureFile("new.png", plainPicture(green)));
    ASSERT_EQ(crashAndRestart(), State::normal);
    EXPECT_THAT(currentPixel(300, 300), LooksLike(green));
    for (const XML& entry : photo.xml().children())
        EXPECT_TRUE(entry.attributes().empty()) << entry.name().toStdString();
}

TEST_F(ImageField, MarksAndPicturesReachTheirOwnNodeWhenTheFieldHasMovedOn)
{
    addLoadedField();
    const XML other = shell->node("bonnet");
    drawArrow(100);
    // The editor was opened for the first node and is still open when the field moves to the other
    // one. Its marks belong to the first.
    field->init(&shell->data, &shell->ui, other);
    shell->click(editor->buttonClose);
    field->init(&shell->data, &shell->ui, photo.xml());
    ASSERT_EQ(outcomeOf(field), State::normal);
    EXPECT_THAT(currentPixel(300, 100), LooksLike(red));

    photo.setRootURL(photo.rootURL());
    // The load that was just started is cut off at once, before it can end.
    field->destroy();
    field->discard();
    EXPECT_EQ(photo.currentURL(), photo.editedURL()) << "A load that is cut off must not hide the marks.";

    // The field leaves its node while the stream is still being stored, first by moving to another
    // node and then by being deleted. Each round uses another colour than the one before, so an
    // old picture cannot pass for the new one.
    for (const bool isRebound : {true, false}) {
        addField({});
        const QRgb color = isRebound ? green : blue;
        field->setMediaPromiseImage(std::make_shared<MediaPromiseImage>("640x480", mediaStream(plainPicture(color))));
        if (isRebound)
            field->init(&shell->data, &shell->ui, other);
        else
            delete field;
        // Has to be read before the picture arrives. Otherwise the wait below would look for a
        // change that has already happened.
        const QString former = photo.rootURL();
        addField({});
        ASSERT_TRUE(waitUntil([&] { return photo.rootURL() != former && field->valid(); }));
        // The arrow crossed this point, so the plain colour also shows that the marks went with
        // the picture they were made on.
        EXPECT_THAT(currentPixel(300, 100), LooksLike(color));
        delete field;
    }
    // Both texts must be empty: neither a picture nor a drawing may have strayed into the other
    // node.
    EXPECT_EQ(DImage(other).rootURL() + DImage(other).drawData(), "");
}

TEST_F(ImageField, MarksOutlastANewSkinOfTheOpenEditorAndTheLossOfTheirCopy)
{
    struct OtherSkin : RyPopUpImageSkin {};
    addLoadedField();
    drawArrow(100);
    // The new skin replaces the parts of the open editor, while the arrow exists in the editor
    // alone.
    editor->setStyle(Style::skinClass, Class<Skin>::of<OtherSkin>());
    shell->settle();
    ASSERT_TRUE(dynamic_cast<OtherSkin*>(editor->skin()));
    shell->click(editor->buttonClose);
    ASSERT_EQ(outcomeOf(field), State::normal);
    EXPECT_THAT(currentPixel(300, 100), LooksLike(red));

    // The drawing has not changed when the editor is closed, but its copy is gone, so it must be
    // rendered all the same.
    QFile::remove(ImageCopies::existingFile(photo.editedURL()));
    openEditor();
    shell->click(editor->buttonClose);
    ASSERT_EQ(outcomeOf(field), State::normal);
    EXPECT_THAT(currentPixel(300, 100), LooksLike(red));
}

TEST_F(ImageField, AForeignFileNamedInTheNodeIsNeverDeleted)
{
    const QTemporaryDir outside;
    const QString foreign = outside.filePath("holiday.jpg");
    ASSERT_TRUE(files::replace(foreign, plainPicture(green)));
    // The node names a file as its annotated copy that the field has not made, next to the place
    // where its own copies go.
    DImage(shell->node("door")).setEditedURL(storage::urlOf(foreign));
    addField(storeFile("source.png", plainPicture(blue)), storage::urlOf(outside.filePath("door")));
    ASSERT_EQ(outcomeOf(field), State::normal);

    ASSERT_EQ(annotate(100), State::normal);
    // The first edit takes the place of the foreign file and the second that of the field's own
    // copy. Only the latter may be removed, so three files remain.
    ASSERT_EQ(annotate(300), State::normal);
    EXPECT_THAT(QDir(outside.path()).entryList(QDir::Files),
                testing::ElementsAre("door.jpg", photo.editedURL().section('/', -1), "holiday.jpg"));
}

TEST_F(ImageField, OnlyAChangedDrawingOfAnEditableFieldWithCopiesIsRendered)
{
    addLoadedField();
    ASSERT_EQ(annotate(100), State::normal);
    photo.setMediaID("17");
    ASSERT_EQ(outcomeOf(field), State::normal);
    // A copy is needed, as the node itself would change along with the field and be equal to
    // itself.
    const XML before = photo.xml().copy();
    // First the editor is closed without a change, then a rectangle is drawn and cancelled.
    // Neither may alter the node.
    openEditor();
    shell->click(editor->buttonClose);
    openEditor();
    shell->click(editor->buttonRect);
    stroke({100, 300}, {200, 400});
    shell->click(editor->buttonCancel);
    EXPECT_TRUE(photo.xml().hasSameContent(before));

    field->setEditable(false);
    shell->click(field);
    EXPECT_FALSE(shell->front());

    shell.emplace();
    // The path refers to a value that the form does not have, so no copy can be stored. The field
    // shows the source itself and does not open the editor.
    addField(storage::path("source.png"), "storage:/$form.missing$/door");
    ASSERT_EQ(outcomeOf(field), State::normal);
    EXPECT_EQ(photo.currentURL(), photo.rootURL());
    shell->click(field);
    EXPECT_FALSE(shell->front());
}

TEST_F(ImageField, AHandedPictureReplacesTheCopiesOnlyOnceItHasConverted)
{
    addLoadedField();
    ASSERT_EQ(annotate(100), State::normal);
    const QString source = photo.rootURL();
    const auto stream = [] { return std::make_shared<MediaPromiseImage>("640x480", mediaStream("no picture")); };
    // A stream and a file must fail alike.
    for (const bool isFile : {false, true}) {
        field->setMediaPromiseImage(isFile ? pictureFile("new.png", "no picture") : stream());
        EXPECT_EQ(outcomeOf(field), State::refresh);
        // The retry goes back to the picture that the field still has, with its arrow, and not to
        // the one that failed.
        EXPECT_EQ(retry(), State::normal);
        EXPECT_THAT(currentPixel(300, 100), LooksLike(red));
        EXPECT_EQ(photo.rootURL(), source);
    }

    field->setMediaPromiseImage(std::make_shared<MediaPromiseImage>("640x480", mediaStream(plainPicture(green))));
    // While the new picture is converted, the field must not count as valid with the old one.
    EXPECT_FALSE(field->valid());
    EXPECT_EQ(outcomeOf(field), State::normal);
    EXPECT_THAT(currentPixel(300, 100), LooksLike(green));
    EXPECT_EQ(photo.drawData(), "");
    // The drawing was made on the old picture, so its copy is deleted too and only the plain one
    // is left.
    EXPECT_EQ(copies(), QStringList{"door.jpg"});
}

TEST_F(ImageField, NamesWithReservedCharactersLoad)
{
    // The dollar signs in the value must not be read as another reference, nor "%41" in the file
    // name as an escaped "A".
    shell->node("order", "$a #1 50% +b$");
    addField(storeFile("$a #1 %41 +b$.png", plainPicture(blue)), "storage:/job/$form.order$");
    ASSERT_EQ(outcomeOf(field), State::normal);
    ASSERT_EQ(annotate(100), State::normal);
    EXPECT_THAT(copies(), testing::Contains("$a #1 50% +b$.jpg"));
}

TEST_F(ImageField, AListenerMayDeleteTheFieldAtAnyChange)
{
    addLoadedField();
    field->discard();
    // Each round lets the listener delete the field one change later than the round before, so the
    // work is cut off at another step each time.
    for (int fatalChange = 1; fatalChange <= 4; ++fatalChange) {
        // Without the copy, the field has to go through the whole conversion and not just load a
        // file.
        QFile::remove(storage::path("job/door.jpg"));
        addField({});
        // Turns empty when the field is deleted, so the test can ask without touching the deleted
        // object.
        const Weak<RyDCImage> alive = field;
        field->addEventListener(Event::CHANGE, field, [this, left = fatalChange]() mutable {
            if (--left == 0)
                delete field;
        });
        photo.setRootURL(photo.rootURL());
        // The wait also fails if fewer changes come than the round needs, so it shows that there
        // really are four.
        ASSERT_TRUE(waitUntil([&] { return !alive; })) << fatalChange;
    }
    EXPECT_EQ(shell->errors(), QStringList());
}

} // namespace
} // namespace ry::test
