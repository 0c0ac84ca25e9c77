/*
 * Checks the desktop's file dialog and its question for cameras against Qt itself. The dialog is
 * found among the window's children by its name filters; the test then reads these, sets a file
 * and accepts it in the user's stead.
 */
#include "ryPlatform/device/DesktopDevice.h"
#include "ryPlatform/files/Files.h"
#include "ryPlatform/files/Storage.h"
#include "support/Testing.h"

#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>

namespace ry::test {
namespace {

/// Whether a dialog with these name filters offers a file of that name: Qt's dialog takes the globs from the last
/// parentheses of each filter, and matches them case-sensitively.
bool offers(const QStringList& nameFilters, const QString& name)
{
    static const QRegularExpression globs(R"(\(([^()]*)\)\s*$)");
    return std::ranges::any_of(nameFilters, [&](const QString& filter) {
        // From "Pictures (*.jpg *.png)" this takes "*.jpg *.png" and splits it at the blanks. A
        // filter without parentheses captures nothing and so offers no file.
        const QStringList patterns = globs.match(filter).captured(1).split(u' ', Qt::SkipEmptyParts);
        return std::ranges::any_of(patterns, [&](const QString& pattern) {
            // The expression made from a wildcard is anchored at both ends, so "*.png" does not
            // match "dent.png.txt".
            return QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern)).match(name).hasMatch();
        });
    });
}

TEST(DesktopDevice, TheFileDialogReportsTheChosenFileOrCancel)
{
    DesktopDevice device;
    FileBrowser& browser = device.fileBrowser();
    EventLog log(browser, Event::SELECT, Event::CANCEL);
    const FileBrowser::Filter pictures{"Pictures (JPEG, PNG)", "*.jpg;*.png"};

    browser.browseForOpen(pictures);
    processEvents();
    EXPECT_EQ(log.take(), QStringList{"cancel"}) << "There is no window to show it over.";

    QQuickWindow window;
    window.resize(800, 600);
    window.show();
    browser.browseForOpen(pictures);
    QTest::keyClick(&window, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !log.names().isEmpty(); }));
    EXPECT_EQ(log.take(), QStringList{"cancel"});

    const auto dialog = std::ranges::find_if(window.children(), [](const QObject* child) {
        return !child->property("nameFilters").toStringList().isEmpty();
    });
    ASSERT_NE(dialog, window.children().end());
    const QStringList nameFilters = (*dialog)->property("nameFilters").toStringList();
    // The filter was given in lower case. As matching is case-sensitive, these names pass only if
    // the dialog's globs cover other spellings too.
    for (const QString name : {"dent 1.png", "DENT.JPG", "dent.Jpg"})
        EXPECT_TRUE(offers(nameFilters, name)) << name.toStdString();
    for (const QString name : {"dent.jpeg", "dent.png.txt", "jpg", "notes.txt"})
        EXPECT_FALSE(offers(nameFilters, name)) << name.toStdString();

    const QString photo = storage::path("dent 1.png");
    ASSERT_TRUE(files::replace(photo, "pixels"));
    (*dialog)->setProperty("selectedFile", QUrl::fromLocalFile(photo));
    // Opens the dialog found above once more; accept() goes to that same object.
    browser.browseForOpen(pictures);
    QMetaObject::invokeMethod(*dialog, "accept");
    EXPECT_EQ(log.take(), QStringList{"select"});
    EXPECT_EQ(browser.file(), photo);
}

TEST(DesktopDevice, AsksQtMultimediaForCameras)
{
    const TraceLog traces;
    // The answer depends on the machine, so the traces are checked instead.
    DesktopDevice().hasCamera();
    EXPECT_FALSE(traces.contains("MediaDevices") || traces.contains("not installed"));
}

} // namespace
} // namespace ry::test
