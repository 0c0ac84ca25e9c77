#include "app/AlreadyOpenWindow.h"
#include "app/BuiltInClasses.h"
#include "app/Qelvo_XAndroid.h"
#include "app/QuitOnSignals.h"
#include "ryPlatform/Trace.h"
#include "ryPlatform/files/Storage.h"
#include "ryPlatform/files/StorageLock.h"

#include <QGuiApplication>
#include <QQuickWindow>

namespace {

constexpr char noDepthBuffer[] = "QSG_NO_DEPTH_BUFFER";

int run(ry::Stage& stage)
{
    // Completing the stage starts what it holds. Done here, what that queues (for the shell: the language, the
    // packages of a stored structure) runs before the window's first frame, which then shows the modules rather than
    // the loading view.
    stage.validateNow();
    stage.window().show();
    return QGuiApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    // Qt would keep a depth buffer to sort what is opaque, and a renderer in software spends a third of every frame
    // on it. Nearly all that the shell draws is blended, and so drawn in its order anyway.
    if (!qEnvironmentVariableIsSet(noDepthBuffer))
        qputenv(noDepthBuffer, "1");
    const QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Qelvo"));
    const ry::QuitOnSignals quitOnSignals;
    ry::registerBuiltInClasses();

    // Two copies on one storage would write over each other's answers.
    const ry::StorageLock storageLock;
    if (storageLock.isHeldElsewhere()) {
        ry::trace(
            QStringLiteral("Another copy of the program is using %1, so this one ends.").arg(ry::storage::directory()));
        ry::AlreadyOpenWindow notice;
        run(notice);
        return EXIT_FAILURE;
    }

    ry::Qelvo_XAndroid shell;
    return run(shell);
}
