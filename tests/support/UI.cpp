/*
 * Turns a test's gestures into Qt input events on the real window. A `Spot` is resolved to stage
 * coordinates, `send` maps these to the window and delivers a mouse or touch event, and the stage
 * is settled around each action, so that layout is current before the next position is read. Time
 * moves through the shared `Clock`, and the results are read back as pixels, screenshots or shown
 * texts.
 */
#include "support/UI.h"

#include "ryPlatform/clock/Clock.h"
#include "ryToolkit/skins/Skin.h"
#include "ryToolkit/text/Label.h"

#include <QDir>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTest>

#include <set>

void PrintTo(const QPointF& point, std::ostream* out)
{
    *out << '(' << point.x() << ", " << point.y() << ')';
}

void PrintTo(const QSizeF& size, std::ostream* out)
{
    *out << size.width() << " x " << size.height();
}

void PrintTo(const QRectF& rect, std::ostream* out)
{
    *out << testing::PrintToString(rect.size()) << " at " << testing::PrintToString(rect.topLeft());
}

void ry::PrintTo(const State& state, std::ostream* out)
{
    *out << state.name;
}

namespace ry::test {

Spot::Spot(const DisplayObject* element)
    : _element(element)
{
    // Fails at the call that names the missing element, before any event is sent.
    if (!element)
        throw std::logic_error("The element to point at does not exist.");
}

Spot::Spot(const DisplayObject* element, QPointF point)
    : Spot(element)
{
    _point = point;
}

QPointF Spot::onStage() const
{
    // Without an element the point is already in stage coordinates.
    if (!_element)
        return *_point;
    // Without a point the centre is meant: an element of 100 x 40 is hit at its own (50, 20).
    return _element->mapToStage(_point.value_or(QPointF(_element->width(), _element->height()) / 2));
}

User::User(Stage& stage)
    : _stage(stage)
{
    _stage.window().show();
    _stage.window().requestActivate();
    // Qt Quick renders only into an exposed window, and the window system exposes it some time
    // after `show`.
    EXPECT_TRUE(waitUntil([this] { return _stage.window().isExposed(); }));
    settle();
}

void User::settle()
{
    // A validation may queue calls, and those may invalidate again.
    constexpr int rounds = 3;
    // The fixed number of rounds keeps an element that invalidates itself endlessly from hanging
    // the test.
    for (int round = 0; round < rounds; ++round) {
        _stage.validateNow();
        processEvents();
    }
    // The events of the last round may have invalidated something too.
    _stage.validateNow();
}

void User::advance(std::chrono::milliseconds time)
{
    // Pending work is done at the old time, before the clock moves on.
    settle();
    Clock::instance().advance(time);
    settle();
}

void User::advanceFrames(int count)
{
    settle();
    // Frames pass singly, so that the changes of one are laid out before the next begins.
    for (int frame = 0; frame < count; ++frame) {
        Clock::instance().advanceFrames();
        settle();
    }
}

void User::moveTo(const Spot& spot)
{
    settle();
    send(Action::Move, spot.onStage());
}

void User::press(const Spot& spot)
{
    moveTo(spot);
    // Uses the position that `moveTo` stored, even if the element has moved in response to the
    // pointer.
    send(Action::Press, _position);
}

void User::release()
{
    send(Action::Release, _position);
}

void User::click(const Spot& spot)
{
    press(spot);
    release();
}

void User::tap(const Spot& spot)
{
    // Only this click uses the finger; the test's own choice of pointer returns afterwards.
    const Pointer usual = std::exchange(pointer, Pointer::Finger);
    click(spot);
    pointer = usual;
}

void User::drag(const Spot& from, QPointF distance, int steps)
{
    press(from);
    const QPointF start = _position;
    for (int step = 1; step <= steps; ++step) {
        // Each point is measured from the start, so rounding does not add up: 90 pixels in 3 steps
        // give 30, 60 and 90.
        send(Action::Move, start + distance * step / steps);
        // With a frozen clock no frame would pass between the moves by itself.
        if (Clock::instance().isFrozen())
            advanceFrames();
    }
    release();
}

void User::wheel(const Spot& spot, qreal notches)
{
    settle();
    const QPointF position = _stage.mapToWindow(spot.onStage());
    // A notch is 120 units in Qt, so -1.5 notches give an angle of -180.
    const QPoint angle(0, qRound(notches * int(QWheelEvent::DefaultDeltasPerStep)));
    QWheelEvent event(position, _stage.window().mapToGlobal(position), {}, angle, {}, {}, Qt::NoScrollPhase, false);
    QGuiApplication::sendEvent(&_stage.window(), &event);
    settle();
}

void User::key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    const QHash<int, QString> controls{{Qt::Key_Return, "\r"}, {Qt::Key_Enter, "\r"}, {Qt::Key_Escape, "\x1b"}};
    // Below `Key_Escape` Qt's key codes are character codes, while keys such as arrows lie above.
    // With Control held, a letter carries no text.
    const bool isPrintable = key < Qt::Key_Escape && !modifiers.testFlag(Qt::ControlModifier);
    const QString letter = isPrintable ? QString(QChar(key)) : controls.value(key);
    // Qt's letter keys stand for capitals: `Key_A` types "a", and "A" only with Shift.
    sendKey(key, modifiers.testFlag(Qt::ShiftModifier) ? letter : letter.toLower(), modifiers);
}

void User::type(const QString& text)
{
    // Going by code points keeps a character whole that takes two `QChar`s. An "a" is sent as
    // `Key_A` with the text "a".
    for (const char32_t character : text.toStdU32String())
        sendKey(static_cast<int>(QChar::toUpper(character)), QString::fromUcs4(&character, 1), {});
}

QImage User::grab()
{
    settle();
    return _stage.window().grabWindow();
}

namespace {

void collectShownTexts(const DisplayObject& element, QStringList& texts, std::set<const DisplayObject*>& visited)
{
    // An element can be reached both through a skin and as a child; its texts count once.
    if (!visited.insert(&element).second)
        return;
    if (const auto* label = dynamic_cast<const Label*>(&element); label && label->isOnScreen()) {
        if (const QString shown = label->displayedLines().join(u'\n'); !shown.isEmpty())
            texts << shown;
    }
    // A component's skin is no element of it, while a container's elements lie within its skin.
    if (const auto* skinnable = dynamic_cast<const Skinnable*>(&element); skinnable && skinnable->skin())
        collectShownTexts(*skinnable->skin(), texts, visited);
    for (const DisplayObject* child : element.elements())
        collectShownTexts(*child, texts, visited);
}

} // namespace

QStringList shownTexts(const DisplayObject& root)
{
    QStringList texts;
    std::set<const DisplayObject*> visited;
    collectShownTexts(root, texts, visited);
    return texts;
}

QRgb User::pixel(const Spot& spot)
{
    // Grabbing settles the stage, so it must come before the spot is resolved.
    const QImage image = grab();
    // The image is in device pixels: at a ratio of 2, window position (100, 50) is pixel (200,
    // 100).
    const QPointF position = _stage.mapToWindow(spot.onStage()) * _stage.window().effectiveDevicePixelRatio();
    // The mask drops the alpha, so opaque red compares as 0xff0000.
    return image.pixel(static_cast<int>(position.x()), static_cast<int>(position.y())) & 0xffffff;
}

void User::saveScreenshot(const QString& name)
{
    // Without this variable no picture is taken.
    const QString folder = qEnvironmentVariable("QELVO_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    EXPECT_TRUE(grab().save(folder + '/' + name + ".png"));
}

void User::send(Action action, QPointF stagePoint)
{
    QWindow* window = &_stage.window();
    const QPointF position = _stage.mapToWindow(_position = stagePoint);
    // A move keeps the button as it was, which tells a drag from hovering.
    if (action != Action::Move)
        _isDown = action == Action::Press;

    if (pointer == Pointer::Mouse) {
        // The order must match that of `Action`, whose value is the index.
        constexpr QEvent::Type types[] = {QEvent::MouseButtonPress, QEvent::MouseMove, QEvent::MouseButtonRelease};
        QMouseEvent event(types[static_cast<int>(action)], position, window->mapToGlobal(position),
                          action == Action::Move ? Qt::NoButton : Qt::LeftButton,
                          _isDown ? Qt::LeftButton : Qt::NoButton, {});
        QGuiApplication::sendEvent(window, &event);
    } else if (action != Action::Move || _isDown) {
        // Created once and shared by all users in the process.
        static QPointingDevice* const screen = QTest::createTouchDevice();
        // The sequence sends its event when it is destroyed at the end of this block, thus before
        // `settle`.
        auto touch = QTest::touchEvent(window, screen);
        if (action == Action::Press)
            touch.press(0, position.toPoint(), window);
        else if (action == Action::Move)
            touch.move(0, position.toPoint(), window);
        else
            touch.release(0, position.toPoint(), window);
    }
    settle();
}

void User::sendKey(int key, const QString& text, Qt::KeyboardModifiers modifiers)
{
    settle();
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, modifiers, text);
        QGuiApplication::sendEvent(&_stage.window(), &event);
    }
    settle();
}

Screen::Screen(QSizeF size, int densityClass)
{
    walk.setSkinManager(&theme);
    stage.setDensityClass(densityClass);
    stage.resizeWindow(size);
}

UI::UI(QSizeF size, int densityClass)
    : Screen(size, densityClass)
    , User(stage)
{
    // The clock is shared, so a test may have frozen it beforehand.
    if (!Clock::instance().isFrozen())
        Clock::instance().freeze();
}

void UI::refresh()
{
    // Needed after a change to the theme's tables, which announce nothing themselves.
    walk.refreshElements(stage);
    settle();
}

} // namespace ry::test
