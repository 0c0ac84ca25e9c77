/*
 * Opens the file dialog behind a photo carousel's button for new pictures and works it as a user
 * would, with keys, clicks and a look at the texts on screen. Each test builds a Shell, adds a
 * carousel for one picture without camera images and clicks that button. The dialog's items are
 * found by the text they show, inside waitUntil, since they need not be there at once. Two of the
 * tests move the working directory to the storage directory, where they have stored the file that
 * the dialog is to list.
 */
#include "photos/Photos.h"
#include "ryDynamicComponents/RyDCImageCarousel.h"
#include "ryPlatform/translation/TranslationManager.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTest>

namespace ry::test {
namespace {

// Searches depth first and returns the first visible item whose whole text equals the one given,
// or null. An invisible item rules out everything beneath it, so leftovers of a hidden dialog are
// not found. An item without a text property reads as empty, so an empty text would match the
// first visible item.
QQuickItem* itemShowing(const QString& text, QQuickItem* within)
{
    if (!within->isVisible())
        return nullptr;
    if (within->property("text").toString() == text)
        return within;
    for (QQuickItem* child : within->childItems()) {
        if (QQuickItem* found = itemShowing(text, child))
            return found;
    }
    return nullptr;
}

TEST(FileDialog, QtsOwnDialogTakesThePointerAndEveryWayOutGivesItBack)
{
    // A camera's name for a file, which only a match without regard to case lists.
    QImage photo(800, 600, QImage::Format_RGB32);
    photo.fill(green);
    QBuffer jpeg;
    photo.save(&jpeg, "jpeg");
    storeFile("IMG_0001.JPG", jpeg.data());
    // The working directory belongs to the whole process, and a failed ASSERT leaves the test
    // early, so a guard puts it back. It reads the former path before the next line changes it.
    const auto restore = qScopeGuard([former = QDir::currentPath()] { QDir::setCurrent(former); });
    QDir::setCurrent(storage::directory());

    Shell shell({480, 800});
    const XML node = shell.node("photos");
    auto* carousel = shell.addField<RyDCImageCarousel>(
        node, XML("photos", {XML("maxImages", "1"), XML("cameraImagesAllowed", "false")}), With::width(400));
    QQuickWindow& window = shell.stage.window();
    shell.click(carousel->buttonNew);
    QTest::keyClick(&window, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !shell.front(); }));

    shell.click(carousel->buttonNew);
    QTest::mouseClick(&window, Qt::LeftButton, {}, {5, 5});
    ASSERT_TRUE(waitUntil([&] { return !shell.front(); })) << "A press beside the dialog closes it too.";

    shell.click(carousel->buttonNew);
    for (const char* text : {"IMG_0001.JPG", "Open"}) {
        QQuickItem* item = nullptr;
        // Each round grabs the window before it searches. The condition also assigns the item, so
        // behind the ASSERT it is not null.
        ASSERT_TRUE(
            waitUntil([&] { return !shell.grab().isNull() && (item = itemShowing(text, window.contentItem())); }));
        shell.saveScreenshot("file-dialog");
        // The centre is in the item's own coordinates, while the click needs those of the window.
        QTest::mouseClick(&window, Qt::LeftButton, {}, item->mapToScene(item->boundingRect().center()).toPoint());
    }
    // The picture's arrival in the carousel and the end of the dialog are waited for together, as
    // either may come last.
    ASSERT_TRUE(waitUntil([&] { return carousel->valid() && !itemShowing("Open", window.contentItem()); }));
    EXPECT_THAT(shell.pixel(carousel), LooksLike(green));

    shell.click(carousel->buttonDelete);
    EXPECT_EQ(node.childCount(), 0);
}

TEST(FileDialog, NamesThePicturesThatItOffersInWordsAsFarAsTheyFit)
{
    // Whole texts are compared, so the narrow window passes only if the list of formats is gone,
    // not if it is merely cut off on screen.
    for (const auto& [size, shown] : {std::pair{QSizeF(1280, 800), "Pictures (JPEG, PNG, WebP, TIFF, …)"},
                                      std::pair{QSizeF(480, 800), "Pictures"}}) {
        Shell shell(size);
        auto* carousel = shell.addField<RyDCImageCarousel>(
            shell.node("photos"), XML("photos", {XML("maxImages", "1"), XML("cameraImagesAllowed", "false")}),
            With::width(400));
        QQuickWindow& window = shell.stage.window();
        shell.click(carousel->buttonNew);
        EXPECT_TRUE(waitUntil([&] { return !shell.grab().isNull() && itemShowing(shown, window.contentItem()); }))
            << shown;
        shell.saveScreenshot(QStringLiteral("file-dialog-%1").arg(size.width()));
        QTest::keyClick(&window, Qt::Key_Escape);
        ASSERT_TRUE(waitUntil([&] { return !shell.front(); }));
    }
}

TEST(FileDialog, SpeaksTheAppsLanguageItsOwnWordsAndTheSizesOfFilesToo)
{
    // The content is no picture, as only the name and size are listed here: 2048 bytes are 2 times
    // 1024, with a decimal comma in German.
    storeFile("Schaden.jpg", QByteArray(2048, 'x'));
    const auto restore = qScopeGuard([former = QDir::currentPath()] { QDir::setCurrent(former); });
    QDir::setCurrent(storage::directory());

    Shell shell({1280, 800});
    // The language has to be set before the click that opens the dialog, whose texts are looked up
    // in German below.
    TranslationManager::instance().setLocaleChain({"de_DE"});
    auto* carousel = shell.addField<RyDCImageCarousel>(
        shell.node("photos"), XML("photos", {XML("maxImages", "1"), XML("cameraImagesAllowed", "false")}),
        With::width(400));
    QQuickWindow& window = shell.stage.window();
    shell.click(carousel->buttonNew);
    for (const char* text : {"Öffnen", "Abbrechen", "Bilder (JPEG, PNG, WebP, TIFF, …)", "2,00 KiB"}) {
        EXPECT_TRUE(waitUntil([&] { return !shell.grab().isNull() && itemShowing(text, window.contentItem()); }))
            << text;
    }
    shell.saveScreenshot("file-dialog-de");
    QTest::keyClick(&window, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !shell.front(); }));
}

} // namespace
} // namespace ry::test
