#pragma once

#include "ryPlatform/device/Device.h"
#include "support/ScriptedMedia.h"

namespace ry::test {

/// A device that answers as the test says. It is the current one while it lives.
class ScriptedDevice : public Device {
public:
    explicit ScriptedDevice(QString platform = "AND")
        : platform(std::move(platform))
    {
        install(this);
    }

    QString platformCode() const override { return platform; }
    int densityClass() const override { return density; }
    bool hasTouchScreen() const override { return touchScreen; }
    QString applicationVersion() const override { return "1.2.3"; }
    QString systemLanguage() const override { return language; }
    PictureSource* gallery() override { return photoGallery ? &*photoGallery : nullptr; }
    PictureSource* cameraApplication() override { return cameraApp ? &*cameraApp : nullptr; }
    bool hasCamera() const override { return camera; }
    FileBrowser& fileBrowser() override { return fileDialog; }
    void quit() override { exited = true; }
    /// Lets the application go on as if it had been started anew.
    void restart()
    {
        exited = false;
        resume();
    }

    QString platform;
    int density = 160;
    bool touchScreen = false;
    QString language = "C";
    std::optional<ScriptedPictureSource> photoGallery; ///< `emplace` gives the device one.
    std::optional<ScriptedPictureSource> cameraApp;
    bool camera = false;
    ScriptedFileBrowser fileDialog;
    bool exited = false;
};

} // namespace ry::test
