/*
 * Plays a user who taps, drags, types and waits at random in front of a running application. Each
 * call of act draws one action by weight, unless a dialog of the device is open and gets answered
 * instead. The actions get their points from anyControl, which looks for something a tap would
 * really reach, or from anyPoint. leaveDialogs and reachScreens are the counterpart: they repeat
 * stepOut, which always seeks the way out, until the wanted state is there or patience ends. The
 * random choices are drawn from the one Dice handed in.
 */
#include "endurance/Tapper.h"

#include "ryClasses/RyPopUp.h"
#include "ryComponents/buttons/RyButton.h"
#include "ryModules/ResourceManager/ResourceManagerView.h"
#include "ryPlatform/clock/Clock.h"
#include "ryPlatform/files/Files.h"
#include "ryPlatform/http/NetworkChanges.h"

#include <QBuffer>

#include <ranges>

using namespace std::chrono_literals;

namespace ry::test {
namespace {

void tell(const auto&... words)
{
    QString line;
    (QDebug(&line).noquote() << ... << words);
    std::puts(qUtf8Printable(line));
    // Output to a file or pipe is buffered, and a crash would take the last lines with it.
    std::fflush(stdout);
}

/// A whole start-up under the sanitizers on a busy machine takes longer than `waitUntil` waits.
bool persevere(const std::function<bool()>& attempt)
{
    // any_of stops at the first success, so the five waits are used up only by an attempt that
    // keeps failing. The attempt is called many times and may act as well as look.
    constexpr int patiences = 5;
    return std::ranges::any_of(std::views::iota(0, patiences), [&attempt](int) { return waitUntil(attempt); });
}

// Lists the elements that listen for a tap, parents before their children. An element off the
// screen ends the search for its whole branch.
void collectControls(DisplayObject& element, DisplayObject::Elements& controls)
{
    if (!element.isOnScreen())
        return;
    for (const auto type : {MouseEvent::CLICK, MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP}) {
        if (element.hasEventListener(type)) {
            controls.push_back(&element);
            // One entry per element, however many of the three events it listens for; a second
            // would double its chance of being drawn.
            break;
        }
    }
    for (QObject* child : element.children()) {
        if (auto* inner = dynamic_cast<DisplayObject*>(child))
            collectControls(*inner, controls);
    }
}

QByteArray pictureOf(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QBuffer file;
    picture.save(&file, "JPEG");
    return file.data();
}

} // namespace

// The core is built from the regions and the pop-up container of the stage, so _stage has to stay
// declared before _core. The same order lets the core go first at the end.
Tapper::Tapper(Dice& dice, ScriptedDevice& device, const QString& domain)
    : _dice(dice)
    , _device(device)
    , _core(_stage.regions(), *_stage.popUpContainer, domain)
{
    _stage.resizeWindow({1280, 800});
}

void Tapper::act()
{
    // Saving what it has typed into the maintenance view would be the user's own way of ruining a file.
    for (QObject* view : _stage.mainContainer->children()) {
        // Repeated before each action, because the view may have been opened since the last one.
        if (const auto* maintenance = dynamic_cast<ResourceManagerView*>(view))
            maintenance->buttonSave->setEnabled(false);
    }
    // Now and then the device's own screen goes unanswered, as when a phone ends it, and the user is back in the
    // program, which must still let them out.
    if (!_dice.oneIn(4) && answerDevice())
        return;

    struct Habit {
        int percent;
        void (Tapper::*action)();
    };
    // The shares must add up to 100. With less, a high roll would find no habit, and the search
    // result is dereferenced without a look at the end.
    constexpr Habit habits[] = {
        {34, &Tapper::tapControl}, {12, &Tapper::workOnPhotos},      {4, &Tapper::tapTwice},
        {6, &Tapper::tapAnywhere}, {10, &Tapper::dragSomething},     {3, &Tapper::holdWhileActing},
        {3, &Tapper::turnWheel},   {8, &Tapper::typeText},           {11, &Tapper::pressKey},
        {7, &Tapper::wait},        {2, &Tapper::changeSurroundings},
    };
    // Each habit takes its share off the roll until it falls below zero. A roll of 47 goes to 13,
    // then 1, then -3, which is tapTwice; 99 has 1 left at the last entry and ends there at -1.
    int roll = _dice.below(100);
    const Habit* habit =
        std::ranges::find_if(habits, [&roll](const Habit& each) { return (roll -= each.percent) < 0; });
    (this->*habit->action)();
    // One time in four no frames pass here, so the next action meets the program in the middle of
    // its reaction.
    if (!_dice.oneIn(4))
        _user.advanceFrames();
}

bool Tapper::leaveDialogs()
{
    tell("leave the dialogs");
    return persevere([this] {
        // Leaving one dialog can uncover another, so a step out comes before each look.
        stepOut();
        return frontDialog().isEmpty();
    });
}

bool Tapper::reachScreens()
{
    tell("reach the screens");
    return persevere([this] {
        stepOut();
        // The tab may not exist yet, which isReachable takes as a no, and a dialog lying over it
        // counts as a no too.
        return isReachable(_stage.findElement("menu_vehicle"));
    });
}

QString Tapper::frontDialog() const
{
    const RyPopUp* dialog = _stage.popUpContainer->frontPopUp();
    return dialog ? dialog->className() : QString();
}

// The actions

void Tapper::tapControl()
{
    const QPointF point = anyControl();
    tell("tap", point);
    _user.click(point);
}

/// Photos lie several right taps deep, where chance alone seldom gets.
void Tapper::workOnPhotos()
{
    // Goes one stage deeper with each call, depending on what is in reach: draw on an open canvas,
    // or else go to the damage tab and tap something among the photos.
    _user.settle();
    if (const DisplayObject* canvas = _stage.inputRoot()->findElement("drawArea"); isReachable(canvas)) {
        tapControl();
        // Starts at half the height of the canvas and goes half the way to a random point: from
        // (200, 300) towards (1000, 100) the stroke is (400, -100).
        const QPointF from = canvas->mapToStage(QPointF(_dice.between(0, canvas->width()), canvas->height() / 2));
        const QPointF distance = (anyPoint() - from) / 2;
        tell("draw", from, "by", distance);
        return _user.drag(from, distance, 3);
    }
    if (const DisplayObject* tab = _stage.findElement("menu_damage"); isReachable(tab)) {
        tell("go to the photos");
        _user.click(tab);
    }
    DisplayObject* photos = _stage.findElement("photos");
    // Without reachable photos the choice falls back to the controls of the whole input root.
    const QPointF point = anyControl(isReachable(photos) ? photos : nullptr);
    tell("tap", point);
    _user.click(point);
}

void Tapper::tapTwice()
{
    // The point is chosen once, so the second tap meets whatever the first has brought there.
    const QPointF point = anyControl();
    tell("tap twice", point);
    _user.click(point);
    _user.click(point);
}

void Tapper::tapAnywhere()
{
    const QPointF point = anyPoint();
    tell("tap", point);
    _user.click(point);
}

void Tapper::dragSomething()
{
    const QPointF from = _dice.oneIn(2) ? anyControl() : anyPoint();
    // The factor gives a nudge, a half-way drag or an overshoot. From x = 200 towards x = 1000 it
    // moves 80, 400 or 1200, and the last ends at 1400, beyond a window 1280 wide.
    const QPointF distance = (anyPoint() - from) * _dice.oneOf({0.1, 0.5, 1.5});
    tell("drag", from, "by", distance);
    _user.drag(from, distance, 3);
}

/// What lies under the finger may be gone by the time it lifts.
void Tapper::holdWhileActing()
{
    const QPointF point = anyControl();
    tell("hold", point);
    // Both actions that may follow leave the pointer alone, so the press holds until the release
    // below.
    _user.press(point);
    (this->*_dice.oneOf({&Tapper::pressKey, &Tapper::wait}))();
    _user.release();
}

void Tapper::turnWheel()
{
    const QPointF point = anyPoint();
    const qreal notches = _dice.between(-8, 5);
    tell("wheel", point, notches);
    _user.wheel(point, notches);
}

void Tapper::typeText()
{
    // Short and overlong numbers, blanks, markup, a placeholder, URL and path characters,
    // right-to-left text and a control character: input that parsing, escaping or layout could
    // trip over.
    const QString text =
        _dice.oneOf<QString>({"7", "31", "2020", "-1.5", "99999999999", "Ab c", "  ", "<a>&\"'", "]]>",
                              "$vehicle.plate$", "%2F#?+", "../..", "\\", "ß😀", "אב\u202e", "\x01\uffff"});
    // Encoded so that control characters and direction marks cannot garble the output; "]]>" is
    // told as %5D%5D%3E.
    tell("type", text.toUtf8().toPercentEncoding());
    _user.type(text);
}

void Tapper::pressKey()
{
    using namespace Qt;
    // Return stands in four of the 21 places and Tab in two, to make them likelier. With Control,
    // the letters are the usual keys for select all, paste, cut and undo.
    const Key key = _dice.oneOf({Key_Return, Key_Return,    Key_Return,   Key_Return, Key_Escape, Key_Tab, Key_Tab,
                                 Key_Space,  Key_Backspace, Key_Delete,   Key_Left,   Key_Right,  Key_Up,  Key_Down,
                                 Key_Home,   Key_End,       Key_PageDown, Key_A,      Key_V,      Key_X,   Key_Z});
    const KeyboardModifier modifier = _dice.oneIn(3) ? _dice.oneOf({ShiftModifier, ControlModifier}) : NoModifier;
    tell("key", key, modifier);
    _user.key(key, modifier);
}

void Tapper::wait()
{
    // The longest outlasts every time-out.
    const std::chrono::milliseconds time =
        _dice.oneIn(30) ? 200s : _dice.oneOf<std::chrono::milliseconds>({50ms, 600ms, 6s});
    tell("wait", time.count(), "ms");
    _user.advance(time);
}

void Tapper::changeSurroundings()
{
    switch (_dice.below(4)) {
    case 0:
        tell("turn the screen");
        // The wide size is listed twice, so that the window is often brought back to it.
        _stage.resizeWindow(_dice.oneOf<QSizeF>({{1280, 800}, {1280, 800}, {480, 800}, {800, 480}}));
        break;
    case 1:
        tell("change between mouse and finger");
        _user.pointer = _dice.oneOf({User::Pointer::Mouse, User::Pointer::Finger});
        break;
    case 2:
        tell("change the network");
        networkChanges().dispatchEvent(Event::CHANGE);
        break;
    default:
        tell("suspend");
        _device.dispatchEvent(Device::SUSPEND);
    }
}

/// Plays the user in the device's own dialogs. Returns false when none is open.
bool Tapper::answerDevice()
{
    if (_device.fileDialog.openWith) {
        tell("answer the file dialog");
        _dice.oneIn(5) ? _device.fileDialog.cancel() : _device.fileDialog.choose(anyPictureFile());
        return true;
    }
    // Either source may be absent on the device, hence the optional. A source counts as waiting
    // when it asks for permission or is open.
    for (std::optional<ScriptedPictureSource>* source : {&_device.photoGallery, &_device.cameraApp}) {
        if (!*source || !((*source)->asking || (*source)->isOpen))
            continue;
        tell("answer the gallery or the camera");
        // The question comes before the picture: it is granted two times in three, and a later
        // call can then pick or cancel.
        if ((*source)->asking)
            (*source)->answer(!_dice.oneIn(3));
        else
            _dice.oneIn(5) ? (*source)->cancel() : (*source)->pick(anyPicture());
        return true;
    }
    return false;
}

/// The device's own dialog lies over the program, so it is answered first.
void Tapper::stepOut()
{
    // Whether there was something to answer does not matter here. The front dialog is looked up
    // afterwards, since the answer may have changed it.
    answerDevice();
    if (const RyPopUp* dialog = _stage.popUpContainer->frontPopUp())
        tapWayOut(*dialog);
    _user.advanceFrames();
}

/// Uses no key, since a device may have none.
void Tapper::tapWayOut(const RyPopUp& dialog)
{
    // Cancel is tried first, so a dialog that offers both is left without being accepted.
    for (const char* id : {"buttonCancel", "buttonClose"}) {
        if (const DisplayObject* button = dialog.findElement(id); isReachable(button))
            return _user.click(button);
    }
    // That closes a drop-down which lies over the buttons.
    _user.click(QPointF(1, 1));
}

// The choices

QPointF Tapper::anyPoint()
{
    const qreal x = _dice.between(0, _stage.width());
    return {x, _dice.between(0, _stage.height())};
}

// Draws among the controls found and strikes out those a tap would not reach, so the loop ends
// after at most one pass per control. If none is left, a random point has to do.
QPointF Tapper::anyControl(DisplayObject* within)
{
    // Lets movement come to rest first, so that the point returned still lies on the control when
    // it is used.
    _user.settle();
    DisplayObject::Elements controls;
    collectControls(within ? *within : *_stage.inputRoot(), controls);
    while (!controls.empty()) {
        const auto chosen = controls.begin() + _dice.below(std::ssize(controls));
        if (isReachable(*chosen)) {
            tell("aim at", (*chosen)->className(), (*chosen)->id());
            return Spot(*chosen).onStage();
        }
        controls.erase(chosen);
    }
    return anyPoint();
}

// One picture in eight comes without bytes. The others are handed over as bytes or as a file, and
// a file that could not be read goes on as its path, so the program meets the failure itself.
std::shared_ptr<MediaItem> Tapper::anyPicture()
{
    if (_dice.oneIn(8))
        return mediaStream(std::nullopt);
    const QString path = anyPictureFile();
    const Result<QByteArray> bytes = files::read(path);
    return bytes && _dice.oneIn(2) ? mediaStream(*bytes) : mediaFile(path);
}

QString Tapper::anyPictureFile()
{
    // The name is full of characters that mean something in URLs or in placeholders; a draw of 42
    // gives "$a #42 100%+.jpg".
    const QString path = _pictures.filePath(QStringLiteral("$a #%1 100%+.jpg").arg(_dice.below(1'000'000)));
    QByteArray bytes = pictureOf(_dice.oneOf<QSize>({{640, 480}, {300, 400}, {900, 3}, {1, 1}}));
    // Cuts the file short at a random length, which may be zero.
    if (_dice.oneIn(6))
        bytes.truncate(_dice.below(bytes.size()));
    const bool isGone = _dice.oneIn(12);
    // One path in twelve is returned without being written. The order matters: isGone skips the
    // writing.
    EXPECT_TRUE(isGone || files::replace(path, bytes));
    return path;
}

bool Tapper::isReachable(const DisplayObject* element)
{
    if (!element || !element->isOnScreen())
        return false;
    const QPointF centre = Spot(element).onStage();
    // What lies under the centre may be the element itself or something inside it, such as its
    // label. A dialog on top makes the test fail.
    return QRectF({}, _stage.size()).contains(centre) && element->contains(_stage.elementUnder(centre));
}

} // namespace ry::test
