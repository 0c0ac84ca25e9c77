#pragma once

#include "ryPlatform/device/FileBrowser.h"
#include "ryPlatform/device/MediaItem.h"
#include "ryPlatform/device/PictureSource.h"

#include <optional>

namespace ry::test {

/// A media item that is at hand as that file.
std::shared_ptr<MediaItem> mediaFile(const QString& path);
/// A media item whose stream yields these bytes or, given none, fails.
std::shared_ptr<MediaItem> mediaStream(std::optional<QByteArray> bytes);

/// A gallery or camera application in which the test plays the user.
class ScriptedPictureSource : public PictureSource {
public:
    bool hasPermission() const override { return permitted; }
    void requestPermission() override { asking = true; }
    void open() override { isOpen = true; }

    void answer(bool granted);
    void pick(std::shared_ptr<MediaItem> item);
    void cancel();

    bool permitted = false;
    bool asking = false;
    bool isOpen = false;
};

/// A file dialog in which the test plays the user.
class ScriptedFileBrowser : public FileBrowser {
public:
    void browseForOpen(const Filter& filter) override { openWith = filter; }
    QString file() const override { return _file; }

    void choose(const QString& path);
    void cancel();

    std::optional<Filter> openWith; ///< None while the dialog is closed.

private:
    QString _file;
};

} // namespace ry::test
