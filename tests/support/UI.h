#pragma once

#include "ryComponents/theming/RefreshWalk.h"
#include "ryToolkit/events/MouseEvent.h"
#include "ryToolkit/skins/Skinnable.h"
#include "ryToolkit/stage/Stage.h"
#include "support/TestSkinManager.h"
#include "support/Testing.h"

#include <QImage>

void PrintTo(const QPointF& point, std::ostream* out);
void PrintTo(const QSizeF& size, std::ostream* out);
void PrintTo(const QRectF& rect, std::ostream* out);

namespace ry {

void PrintTo(const State& state, std::ostream* out);

} // namespace ry

namespace ry::test {

/// A place on the stage: a point, the centre of an element, or a point in an element's coordinates.
class Spot {
public:
    Spot(QPointF stagePoint)
        : _point(stagePoint)
    {
    }
    Spot(qreal stageX, qreal stageY)
        : _point(QPointF(stageX, stageY))
    {
    }
    Spot(const DisplayObject* element);
    Spot(const DisplayObject* element, QPointF point);
    Spot(const Part& part)
        : Spot(part.element())
    {
    }

    QPointF onStage() const;

private:
    const DisplayObject* _element = nullptr;
    std::optional<QPointF> _point;
};

/// What the labels within an element show while they are on screen, each as its lines between line breaks, in the
/// order of the tree.
QStringList shownTexts(const DisplayObject& root);

/// Drives a stage as a user does, through the events of its window. Each action settles before and after it.
class User {
public:
    enum class Pointer { Mouse, Finger };

    /// Shows the stage's window.
    explicit User(Stage& stage);

    /// Runs queued events and deferred deletions and validates, until nothing is left to do.
    void settle();
    /// These move the frozen clock on; the second settles after each frame.
    void advance(std::chrono::milliseconds time);
    void advanceFrames(int count = 1);

    void moveTo(const Spot& spot);
    void press(const Spot& spot);
    void release();
    void click(const Spot& spot);
    /// A click with a finger, whatever `pointer` is.
    void tap(const Spot& spot);
    /// Presses, moves in some steps with a frame between them, and releases.
    void drag(const Spot& from, QPointF distance, int steps = 8);
    /// Negative notches scroll down.
    void wheel(const Spot& spot, qreal notches);

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void type(const QString& text);

    /// What the window shows, in its own pixels.
    QImage grab();
    /// As 0xRRGGBB.
    QRgb pixel(const Spot& spot);
    /// Saves `<name>.png` in the folder that QELVO_SCREENSHOTS names, if it names one.
    void saveScreenshot(const QString& name);

    /// What `moveTo`, `press`, `release`, `click` and `drag` use.
    Pointer pointer = Pointer::Mouse;

private:
    enum class Action { Press, Move, Release };

    void send(Action action, QPointF stagePoint);
    void sendKey(int key, const QString& text, Qt::KeyboardModifiers modifiers);

    Stage& _stage;
    QPointF _position;
    bool _isDown = false;
};

/// Holds the stage of a `UI`, which must exist before its user.
struct Screen {
    Screen(QSizeF size, int densityClass);

    TestSkinManager theme;
    RefreshWalk walk;
    Stage stage;
};

/// A stage on screen with the built-in theme and a user in front of it. It freezes the clock.
class UI : public Screen, public User {
public:
    explicit UI(QSizeF size = {800, 600}, int densityClass = Stage::authoringDensity);

    /// Adds an element to the stage as `DisplayObject::add` does, themes it and settles.
    template<typename T>
    T* add(const auto&... settings)
    {
        T* element = stage.add<T>(settings...);
        walk.refresh(*element);
        settle();
        return element;
    }

    /// Themes all that is on the stage again, as after a change of `theme`, and settles.
    void refresh();
};

} // namespace ry::test
