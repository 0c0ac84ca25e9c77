#include "app/Qelvo_XAndroid.h"

#include "ryCore/Core.h"
#include "ryPlatform/clock/Clock.h"

#include <QQuickWindow>

namespace ry {

namespace {

constexpr int framesPerSecond = 60;
constexpr QSizeF desktopSize(1280, 800);

} // namespace

Qelvo_XAndroid::Qelvo_XAndroid()
{
    Clock::instance().setFrameRate(framesPerSecond);
    window().setTitle(QStringLiteral("Qelvo"));
    resizeWindow(desktopSize);
    addEventListenerOnce(DisplayEvent::CREATION_COMPLETE, this, &Qelvo_XAndroid::startCore);
}

Qelvo_XAndroid::~Qelvo_XAndroid() = default;

void Qelvo_XAndroid::startCore()
{
    _core = std::make_unique<Core>(regions(), *popUpContainer);
}

} // namespace ry
