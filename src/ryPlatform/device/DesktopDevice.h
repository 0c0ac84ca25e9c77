/*
 * Declares the desktop's device, which offers a file browser and perhaps a live camera, but no
 * gallery or camera application.
 */
#pragma once

#include "ryPlatform/device/DesktopFileBrowser.h"
#include "ryPlatform/device/Device.h"

#include <QObject>

namespace ry {

/// The computer that the program runs on, as Qt sees it.
class DesktopDevice : public Device {
public:
    DesktopDevice();

    QString platformCode() const override { return QStringLiteral("LNX"); }
    int densityClass() const override;
    bool hasTouchScreen() const override;
    QString applicationVersion() const override;
    QString systemLanguage() const override;
    PictureSource* gallery() override { return nullptr; }
    PictureSource* cameraApplication() override { return nullptr; }
    bool hasCamera() const override;
    FileBrowser& fileBrowser() override { return _fileBrowser; }

protected:
    void quit() override;

private:
    // The context of the constructor's connections: they end when it is destroyed, so their
    // lambdas are not called on a deleted device.
    QObject _connections;
    DesktopFileBrowser _fileBrowser;
};

} // namespace ry
