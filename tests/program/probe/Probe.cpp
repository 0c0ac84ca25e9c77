// A plugin that Qt loads into the unchanged program when QT_QPA_GENERIC_PLUGINS names it. It only looks: each line on
// standard input is a question about the screen, and each line on standard output an answer, both in JSON.

#include "Sight.h"
#include "ryToolkit/stage/Stage.h"

#include <QBuffer>
#include <QGenericPlugin>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QQuickWindow>
#include <QSocketNotifier>

#include <iostream>

namespace ry::probe {
namespace {

void answer(const QJsonObject& object)
{
    std::cout << QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString() << std::endl;
}

/// A click, a notch of the wheel or a typed character.
bool isStroke(const QEvent& event)
{
    if (event.type() == QEvent::KeyPress)
        return !static_cast<const QKeyEvent&>(event).text().isEmpty();
    return event.type() == QEvent::MouseButtonRelease || event.type() == QEvent::Wheel;
}

class Probe : public QObject {
public:
    Probe()
    {
        QCoreApplication::instance()->installEventFilter(this);
        _questions.setEnabled(false);
        connect(&_questions, &QSocketNotifier::activated, this, &Probe::readQuestion);
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        // Nothing leads from a window to its stage, but the stage gives itself away when it adopts an element.
        if (!_stage && event->type() == QEvent::ChildAdded && (_stage = dynamic_cast<Stage*>(receiver)))
            _questions.setEnabled(true);
        if (receiver->isWindowType() && event->spontaneous() && isStroke(*event))
            ++_strokes;
        return false;
    }

private:
    void readQuestion()
    {
        std::string line;
        if (!std::getline(std::cin, line))
            std::_Exit(EXIT_FAILURE); // Whoever drove the program has died, and nobody else would end it.
        const QJsonDocument question = QJsonDocument::fromJson(QByteArray::fromStdString(line));
        const QStringList path = question["path"].toVariant().toStringList();
        if (question["ask"] == "firstFrame")
            return answerWhenDrawn(path);

        // What the last input has changed would otherwise get its place only with the next frame.
        _stage->validateNow();
        if (question["ask"] == "find")
            answer({{"found", describeAll(*_stage, path)}});
        else if (question["ask"] == "picture")
            answer(picture());
        else if (question["ask"] == "outline")
            answer({{"outline", outline(*_stage)}});
        else
            answer({{"strokes", _strokes},
                    {"window", qint64(_stage->window().winId())},
                    {"frames", _stage->framesDrawn()}});
    }

    QJsonObject picture() const
    {
        QQuickWindow& window = _stage->window();
        QBuffer png;
        window.grabWindow().save(&png, "PNG");
        return {{"png", QString::fromLatin1(png.data().toBase64())}, {"x", window.x()}, {"y", window.y()}};
    }

    void answerWhenDrawn(const QStringList& path)
    {
        // These signals may come from a render thread; the main thread stands still during the first.
        QQuickWindow* window = &_stage->window();
        _watch = connect(window, &QQuickWindow::beforeSynchronizing, [this, window, path] {
            if (!isOnScreen(*_stage, path))
                return;
            disconnect(_watch);
            _watch = connect(window, &QQuickWindow::frameSwapped, [this] {
                disconnect(_watch);
                answer({});
            });
        });
        window->update();
    }

    QSocketNotifier _questions{fileno(stdin), QSocketNotifier::Read};
    QPointer<Stage> _stage;
    QMetaObject::Connection _watch;
    int _strokes = 0;
};

} // namespace

class ProbePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "Probe.json")

public:
    QObject* create(const QString&, const QString&) override { return new Probe; }
};

} // namespace ry::probe

#include "Probe.moc"
