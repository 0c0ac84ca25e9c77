#pragma once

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
    void exit() override;

private:
    QObject _connections;
};

} // namespace ry
