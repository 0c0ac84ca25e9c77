// The least that a Qt Quick application does: a window of the shell's size with one text. It writes a line when that is
// on the screen.

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <iostream>

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(import QtQuick
        Window { width: 1280; height: 800; visible: true; Text { text: "Qelvo" } })");
    QObject::connect(qobject_cast<QQuickWindow*>(engine.rootObjects().at(0)), &QQuickWindow::frameSwapped,
                     [] { std::cout << std::endl; });
    return QGuiApplication::exec();
}
