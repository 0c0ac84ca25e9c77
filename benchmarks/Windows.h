#pragma once

#include "Comparison.h"
#include "support/Testing.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

namespace ry::bench {

inline void showFirstFrame(QQuickWindow& window)
{
    QEventLoop loop;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    window.show();
    loop.exec();
}

/// Makes the window that the QML describes, and shows its first frame. From the second time on, the engine is warm and
/// the QML compiled, as ours are.
template<const char* qml>
std::unique_ptr<QQuickWindow> showReferenceWindow(QSize size, QVariantMap properties)
{
    static QQmlComponent* const component = [] {
        auto* engine = new QQmlEngine(QCoreApplication::instance());
        auto* made = new QQmlComponent(engine, engine);
        made->setData(qml, {});
        return made;
    }();
    properties.insert({{"width", size.width()}, {"height", size.height()}});
    std::unique_ptr<QQuickWindow> window(
        qobject_cast<QQuickWindow*>(component->createWithInitialProperties(properties)));
    if (!window)
        qFatal("%s", qPrintable(component->errorString()));
    showFirstFrame(*window);
    return window;
}

/// Times a function that shows a window and returns its owner. Closing the window is not counted.
template<auto show>
void timeToFirstFrame(benchmark::State& state)
{
    for (auto _ : state) {
        auto shown = show();
        state.PauseTiming();
        shown.reset();
        test::processEvents();
        state.ResumeTiming();
    }
}

} // namespace ry::bench
