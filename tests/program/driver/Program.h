#pragma once

#include <QImage>
#include <QJsonObject>
#include <QProcess>
#include <QRectF>

#include <functional>

namespace ry::test {

/// The real program as a child process, operated through the X server's pointer and keyboard.
///
/// It inherits the environment, and so the test's storage directory. Every step waits until it can be done, and for
/// the program to have taken it in. One that never can throws, with an outline of what was on the screen.
class Program {
public:
    /// Leads to visible elements. Each step lies somewhere within the one before it, and is a class, an id, a name, a
    /// text or a translation key: `{"RyPopUpError", "buttonCancel"}`.
    using Path = QStringList;

    /// Enough for a sanitized program that draws in software on a busy machine.
    static constexpr int patienceInMilliseconds = 60'000;

    /// The file dialog opens in the working directory.
    explicit Program(const QString& workingDirectory = {});
    ~Program();

    /// Scrolls the first such element into view, and clicks it when it stands still and nothing covers it.
    void click(const Path& path);
    /// The two points are given in fractions of the element's width and height.
    void drag(const Path& path, QPointF from, QPointF to);
    void scrollTo(const Path& path);
    void turnWheel(const Path& path, int notchesDown);
    void type(const QString& text);
    /// A key that has a character, as xdotool names it: "Return", "ctrl+a".
    void press(const QString& key);

    bool shows(const Path& path);
    /// Of all the elements that the path leads to. A button that is switched on adds its id, as "[yesButton]".
    QStringList texts(const Path& path);
    /// The pixels of the first such element.
    QImage picture(const Path& path);
    void waitFor(const Path& path);
    void waitUntil(const QString& what, const std::function<bool()>& condition);
    /// Returns the moment that a frame with the element is on the screen, and asks nothing of the program until then.
    void waitForFrameWith(const Path& path);
    /// Saves `<name>.png` in the folder that QELVO_SCREENSHOTS names, if it names one.
    void saveScreenshot(const QString& name);

    /// These two tell whether the program has ended by itself and with success.
    [[nodiscard]] bool closeWindow();
    [[nodiscard]] bool terminate();
    void kill();
    /// Waits for the program to end by itself, and gives its exit code; -1 when it does not end or crashes.
    int exitCode();

    qint64 processId() const { return _process.processId(); }
    /// How many frames its window has drawn so far.
    int framesDrawn();
    /// What it has written to standard error.
    QString traces();

private:
    QJsonObject ask(const QString& what, QJsonObject details = {});
    QJsonArray find(const Path& path);
    /// Its offset is the window's place on the screen.
    QImage grabWindow();
    QRectF reach(const Path& path);
    void turnWheelAt(QPointF point, int notchesDown);
    void operate(const QStringList& commands, qsizetype strokes);
    QString window();
    bool endsWell();

    QProcess _process;
    QByteArray _traces;
};

} // namespace ry::test
