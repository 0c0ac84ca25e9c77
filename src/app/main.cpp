#include "app/BuiltInClasses.h"
#include "app/Qelvo_XAndroid.h"
#include "app/QuitOnSignals.h"

#include <QGuiApplication>
#include <QQuickWindow>

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Qelvo"));
    const ry::QuitOnSignals quitOnSignals;
    ry::registerBuiltInClasses();

    ry::Qelvo_XAndroid shell;
    // Completing the shell starts the core. Done here, what that queues (the language, the packages of a stored
    // structure) runs before the window's first frame, which then shows the modules rather than the loading view.
    shell.validateNow();
    shell.window().show();
    return QGuiApplication::exec();
}
