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
    shell.window().show();
    return QGuiApplication::exec();
}
