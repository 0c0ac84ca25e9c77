#include "ryPlatform/device/DesktopDevice.h"

#include "ryPlatform/device/DesktopServices.h"

#include <QGuiApplication>
#include <QInputDevice>
#include <QLocale>
#include <QScreen>
#include <QSequentialIterable>

#include <algorithm>
#include <array>

namespace ry {

DesktopDevice::DesktopDevice()
{
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &_connections,
                     [this] { dispatchEvent(EXITING); });
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QObject::connect(application, &QGuiApplication::applicationStateChanged, &_connections,
                         [this](Qt::ApplicationState state) {
                             if (state != Qt::ApplicationActive)
                                 dispatchEvent(SUSPEND);
                         });
    }
}

int DesktopDevice::densityClass() const
{
    // A desktop screen is viewed from further away than a tablet, so an unscaled one counts as 160 whatever it
    // measures.
    constexpr int unscaled = 160;
    constexpr std::array steps{120, 160, 240, 320, 480, 640};
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double density = unscaled * (screen ? screen->devicePixelRatio() : 1);
    return std::ranges::min(steps, {}, [density](int step) { return std::abs(step - density); });
}

bool DesktopDevice::hasTouchScreen() const
{
    return std::ranges::any_of(QInputDevice::devices(), [](const QInputDevice* device) {
        return device->type() == QInputDevice::DeviceType::TouchScreen;
    });
}

QString DesktopDevice::applicationVersion() const
{
    return QStringLiteral(QELVO_VERSION);
}

QString DesktopDevice::systemLanguage() const
{
    // Qt reads LC_ALL, LC_MESSAGES, LANG and LANGUAGE, in the order that the system gives them.
    return QLocale::system().name();
}

bool DesktopDevice::hasCamera() const
{
    QObject owner;
    const QObject* devices = createDesktopService("QtMultimedia", "MediaDevices", &owner);
    return devices && devices->property("videoInputs").value<QSequentialIterable>().size() > 0;
}

void DesktopDevice::quit()
{
    // Not `quit`, which would first ask every window to close, and a window's close is a request to quit.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(); }, Qt::QueuedConnection);
}

} // namespace ry
