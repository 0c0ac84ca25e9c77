#include "ryPlatform/device/DesktopDevice.h"
#include "ryPlatform/files/Files.h"
#include "ryPlatform/files/Storage.h"
#include "support/Testing.h"

#include <QQuickWindow>
#include <QTest>

namespace ry::test {
namespace {

TEST(DesktopDevice, TheFileDialogReportsTheChosenFileOrCancel)
{
    DesktopDevice device;
    FileBrowser& browser = device.fileBrowser();
    EventLog log(browser, Event::SELECT, Event::CANCEL);
    const FileBrowser::Filter images{"images", "*.jpg;*.png"};

    browser.browseForOpen(images);
    processEvents();
    EXPECT_EQ(log.take(), QStringList{"cancel"}) << "There is no window to show it over.";

    QQuickWindow window;
    window.resize(800, 600);
    window.show();
    browser.browseForOpen(images);
    QTest::keyClick(&window, Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !log.names().isEmpty(); }));
    EXPECT_EQ(log.take(), QStringList{"cancel"});

    const QString photo = storage::path("dent 1.png");
    ASSERT_TRUE(files::replace(photo, "pixels"));
    QObject* dialog = *std::ranges::find_if(window.children(), [](QObject* child) {
        return child->property("nameFilters").toStringList() == QStringList{"images (*.[jJ][pP][gG] *.[pP][nN][gG])"};
    });
    dialog->setProperty("selectedFile", QUrl::fromLocalFile(photo));
    browser.browseForOpen(images);
    QMetaObject::invokeMethod(dialog, "accept");
    EXPECT_EQ(log.take(), QStringList{"select"});
    EXPECT_EQ(browser.file(), photo);
}

TEST(DesktopDevice, AsksQtMultimediaForCameras)
{
    const TraceLog traces;
    DesktopDevice().hasCamera();
    EXPECT_FALSE(traces.contains("MediaDevices") || traces.contains("not installed"));
}

} // namespace
} // namespace ry::test
