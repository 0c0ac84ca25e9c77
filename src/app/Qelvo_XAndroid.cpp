#include "app/Qelvo_XAndroid.h"

#include "ryCore/Core.h"
#include "ryPlatform/clock/Clock.h"
#include "ryPlatform/device/Device.h"

#include <QQuickWindow>

namespace ry {

namespace {

constexpr int framesPerSecond = 60;
constexpr QSizeF desktopSize(1280, 800);

/// Closing the window asks the device to quit, which may keep the application for a word to the user first.
class CloseAsQuit : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* /*window*/, QEvent* event) override
    {
        if (event->type() != QEvent::Close)
            return false;
        event->ignore();
        Device::current().exit();
        return true;
    }
};

} // namespace

Qelvo_XAndroid::Qelvo_XAndroid()
{
    Clock::instance().setFrameRate(framesPerSecond);
    window().setTitle(QStringLiteral("Qelvo"));
    // On a small screen the window would reach beyond its edges, and every input with it.
    const QSizeF room = screenRoom();
    resizeWindow(room.isEmpty() ? desktopSize : desktopSize.boundedTo(room));
    window().installEventFilter(new CloseAsQuit(&window()));
    addEventListenerOnce(DisplayEvent::CREATION_COMPLETE, this, &Qelvo_XAndroid::startCore);
}

Qelvo_XAndroid::~Qelvo_XAndroid() = default;

void Qelvo_XAndroid::startCore()
{
    _core = std::make_unique<Core>(regions(), *popUpContainer);
}

} // namespace ry
