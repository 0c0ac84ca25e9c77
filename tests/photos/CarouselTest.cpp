/*
 * Drives a photo carousel with clicks and scripted answers of the file dialog and the gallery,
 * then checks the record node, the stored files and the pixels on the stage. The fixture keeps one
 * shell and one node for the whole test, so a further build sets a new carousel on what the former
 * one left in the node, as a restart would. Photos are converted after the click has returned, so
 * a test waits with outcomeOf or waitUntil before it reads a result.
 */
#include "photos/Photos.h"
#include "ryCommonLibrary/dataStructures/DImage.h"
#include "ryDynamicComponents/RyDCImageCarousel.h"
#include "support/ScriptedDevice.h"

namespace ry::test {
namespace {

class Carousel : public testing::Test {
protected:
    void build(const QString& maxImages = "null")
    {
        // The pointer is overwritten below, so the former carousel is taken down while it can
        // still be reached. The first call has none.
        if (carousel) {
            carousel->destroy();
            carousel->discard();
        }
        // The limit goes in as text, so a test can also pass an empty one. Copies are named after
        // the last part of the storage path and a number, such as door_0.jpg.
        const XML structure("photos", {XML("label", "Left door"), XML("maxImages", maxImages),
                                       XML("imageStoragePath", "storage:/job/door")});
        carousel = shell.addField<RyDCImageCarousel>(node, structure);
    }

    RyDCImage* page() const { return dynamic_cast<RyDCImage*>(carousel->container->elementAt(0)); }

    // The source file is named by the colour, so two photos of one colour share one source.
    void addPhoto(QRgb color)
    {
        shell.click(carousel->buttonNew);
        device.fileDialog.choose(storeFile(QString("%1.png").arg(color), plainPicture(color)));
        // This has to be read before outcomeOf waits: the page exists already, but its picture is
        // not converted yet, and until then the carousel must not be valid.
        EXPECT_FALSE(carousel->valid());
        ASSERT_EQ(outcomeOf(page()), State::normal);
        EXPECT_TRUE(carousel->valid());
    }

    QString visibleButtons() const
    {
        QStringList names;
        for (const auto* part :
             {&carousel->buttonPrev, &carousel->buttonNext, &carousel->buttonNew, &carousel->buttonDelete}) {
            // The six letters of "button" are cut off, so "buttonPrev" gives "Prev". The names
            // come in the order of the list above.
            if ((*part)->visible())
                names << (*part)->id().sliced(6);
        }
        return names.join(' ');
    }

    // Gives the file names in the order of the nodes, which is that of the pages:
    // "storage:/job/door_1.jpg" becomes "door_1.jpg".
    QStringList localURLs() const
    {
        QStringList urls;
        for (const XML& image : node.children("image"))
            urls << DImage(image).localURL().section('/', -1);
        return urls;
    }

    ScriptedDevice device;
    Shell shell{{480, 800}};
    XML node = shell.node("photos");
    RyDCImageCarousel* carousel = nullptr;
};

TEST_F(Carousel, PhotosAreAddedPagedAndDeletedUpToTheLimit)
{
    // With an empty limit not even the button for a new photo is offered.
    build("");
    EXPECT_EQ(visibleButtons(), "");
    build("3");
    EXPECT_EQ(carousel->size(), QSizeF(480, 360));
    EXPECT_EQ(visibleButtons(), "New");
    const QRgb invalid = carousel->styleOr(Style::colorInvalid);
    // A point in the middle of the top edge, where the empty carousel shows that it is invalid.
    EXPECT_EQ(shell.pixel({carousel, {240, 1}}), invalid);
    shell.saveScreenshot("carousel-empty");

    shell.click(carousel->buttonNew);
    device.fileDialog.cancel();
    // A cancelled dialog must leave neither a pop-up nor a node for a page without a picture.
    EXPECT_FALSE(shell.front());
    EXPECT_EQ(node.childCount(), 0);

    for (const QRgb color : {blue, green, 0xc0c040u})
        addPhoto(color);
    // The third of three photos reaches the limit, so New is gone, and as the last page is shown
    // there is no Next.
    EXPECT_EQ(visibleButtons(), "Prev Delete");
    EXPECT_NE(shell.pixel({carousel, {240, 1}}), invalid);
    shell.click(carousel->buttonPrev);
    EXPECT_THAT(shell.pixel(carousel), LooksLike(green));
    shell.saveScreenshot("carousel");

    EventLog log(*carousel, Event::CHANGE);
    // The green page in the middle goes and the blue one before it is shown. Two pages are below
    // the limit of three, so New is back.
    shell.click(carousel->buttonDelete);
    EXPECT_EQ(log.take().size(), 1);
    EXPECT_THAT(shell.pixel(carousel), LooksLike(blue));
    EXPECT_EQ(visibleButtons(), "Next New Delete");
    carousel->setEditable(false);
    EXPECT_EQ(visibleButtons(), "Next");
}

TEST_F(Carousel, PagesNeverShareAFileAfterDeletionsAndRestarts)
{
    build();
    for (const QRgb color : {blue, green, blue})
        addPhoto(color);
    // The pages hold door_0, door_1 and door_2. The third is deleted, then the first, which leaves
    // door_1 alone.
    shell.click(carousel->buttonDelete);
    shell.click(carousel->buttonPrev);
    shell.click(carousel->buttonDelete);
    ASSERT_EQ(localURLs(), QStringList{"door_1.jpg"});

    // A page that comes first and has no files yet must not take the number of one whose copy has gone missing.
    node.insertBefore(XML("image", {XML("rootURL", storeFile("first.png", plainPicture(blue)))}), node.child("image"));
    node.insertBefore(node.child("image").copy(), node.child("image"));
    QFile::remove(storage::path("job/door_1.jpg"));
    // Now 1 is taken by a node without a file and 3 by a file without a node. New copies must
    // count on from 4.
    storeFile("job/door_3.jpg", "of a deleted page");
    build();
    ASSERT_TRUE(waitUntil([this] { return carousel->valid(); }));
    addPhoto(blue);
    EXPECT_EQ(localURLs(), QStringList({"door_4.jpg", "door_5.jpg", "door_1.jpg", "door_6.jpg"}));
    // The missing copy was made again under its own name from its own green source.
    EXPECT_THAT(pictureAt("storage:/job/door_1.jpg").pixel(9, 9), LooksLike(green));
}

TEST_F(Carousel, APhotoJoinsTheRecordThatItWasTakenFor)
{
    build();
    addPhoto(blue);
    shell.click(carousel->buttonNew);
    const XML other = shell.node("otherPhotos");
    // The carousel moves to another record while the dialog for the first one is still open.
    carousel->init(&shell.data, &shell.ui, other);
    EXPECT_EQ(carousel->currentImageCount(), 0);
    device.fileDialog.choose(storeFile("late.png", plainPicture(green)));
    EXPECT_EQ(other.childCount(), 0);

    carousel->init(&shell.data, &shell.ui, node);
    ASSERT_TRUE(waitUntil([this] { return carousel->valid(); }));
    EXPECT_EQ(localURLs(), QStringList({"door_0.jpg", "door_1.jpg"}));
    EXPECT_THAT(pictureAt("storage:/job/door_1.jpg").pixel(9, 9), LooksLike(green));
}

TEST_F(Carousel, DeletingTakesThePagesOwnNodeAmongEqualOnes)
{
    // Both nodes are empty, so their content cannot tell them apart. A deletion that searched by
    // content would take the first instead of the one shown.
    const XML first = node.append(XML("image"));
    node.append(XML("image"));
    build();
    EXPECT_TRUE(carousel->valid());
    shell.click(carousel->buttonNext);
    shell.click(carousel->buttonDelete);
    EXPECT_EQ(node.children(), std::vector{first});
}

TEST_F(Carousel, APreloadedPictureIsNoPageAndGivesWayToOne)
{
    build();
    carousel->preloadImage(&shell.data, &shell.ui, storeFile("sample.png", plainPicture(green)));
    ASSERT_EQ(outcomeOf(page()), State::normal);
    EXPECT_THAT(shell.pixel(carousel), LooksLike(green));
    EXPECT_FALSE(carousel->valid());
    // The sample is on the stage, but it must not enter the record or make the carousel valid.
    EXPECT_EQ(node.childCount(), 0);

    addPhoto(blue);
    EXPECT_THAT(shell.pixel(carousel), LooksLike(blue));
    EXPECT_EQ(visibleButtons(), "Delete");
}

TEST_F(Carousel, APhotoThatTheGalleryCannotDeliverKeepsTheCarouselInvalid)
{
    build();
    // Once the device has a gallery, the button for a new photo asks it instead of the file
    // dialog.
    device.photoGallery.emplace().permitted = true;
    shell.click(carousel->buttonNew);
    device.photoGallery->pick(mediaStream(std::nullopt));
    ASSERT_EQ(outcomeOf(page()), State::refresh);
    // A retry that fails must not turn the page into an empty one, which would count as valid, so
    // the state is checked after each of two.
    for (int retry = 0; retry < 2; ++retry) {
        EXPECT_FALSE(carousel->valid());
        shell.ui.closeAllPopUps();
        shell.click(page()->refreshButton);
        EXPECT_EQ(outcomeOf(page()), State::refresh);
    }
    EXPECT_FALSE(carousel->valid()) << "A report must not go out without the photo.";

    // Until the page is deleted, or has a picture.
    shell.ui.closeAllPopUps();
    shell.click(carousel->buttonDelete);
    shell.click(carousel->buttonNew);
    device.photoGallery->pick(mediaStream(plainPicture(blue)));
    ASSERT_EQ(outcomeOf(page()), State::normal);
    EXPECT_TRUE(carousel->valid());
}

TEST_F(Carousel, EachPhotoThatFailsIsNamedByTheLabelAndItsPositionAfterDeletionsToo)
{
    build();
    for (const QRgb color : {blue, green, blue, green})
        addPhoto(color);
    // The fourth photo goes, which leaves blue, green and blue as door_0, door_1 and door_2. Both
    // blue pages share one source, so without it neither copy can be made again.
    shell.click(carousel->buttonDelete);
    // Their copies and the picture that they were made from.
    for (const QString& file : {QString("job/door_0.jpg"), QString("job/door_2.jpg"), QString("%1.png").arg(blue)})
        QFile::remove(storage::path(file));

    build();
    ASSERT_TRUE(waitUntil([this] { return !shell.errors().isEmpty() && !carousel->valid(); }));
    // The wait ends with the first error. Settling lets a second one, or one too many, arrive
    // before the list is compared.
    shell.settle();
    EXPECT_EQ(shell.errors(),
              QStringList({"Left door 1:\nERROR_IMAGE_FILE_MISSING", "Left door 3:\nERROR_IMAGE_FILE_MISSING"}));
    shell.saveScreenshot("carousel-photos-failed");
    QStringList names;
    for (const RyDCImage* each : carousel->pages())
        names << each->nameInMessages();
    // The page that did load keeps its position in the count, so the last one is 3 and not 2.
    EXPECT_EQ(names, QStringList({"Left door 1", "Left door 2", "Left door 3"}));
}

} // namespace
} // namespace ry::test
