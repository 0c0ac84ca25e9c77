// The least that a Qt Quick application does to show that it is busy: a window of the given size with a running
// BusyIndicator of Qt Quick Controls, placed at the given distance from the left edge. It writes a line when that is on
// the screen.
// Usage: busy_window WIDTH HEIGHT X

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <iostream>

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 4)
        return EXIT_FAILURE;
    QQmlApplicationEngine engine;
    engine.setInitialProperties(
        {{"width", arguments[1].toInt()}, {"height", arguments[2].toInt()}, {"x", arguments[3].toInt()}, {"y", 0}});
    engine.loadData(R"(import QtQuick
        import QtQuick.Controls
        Window { visible: true; BusyIndicator { anchors.centerIn: parent; running: true } })");
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window)
        return EXIT_FAILURE;
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window, [] { std::cout << std::endl; }, Qt::SingleShotConnection);
    return QGuiApplication::exec();
}
