#pragma once

#include "app/ShellWindow.h"
#include "endurance/Dice.h"
#include "ryCore/Core.h"
#include "support/ScriptedDevice.h"
#include "support/UI.h"

#include <QTemporaryDir>

namespace ry::test {

/// One run of the application, and a user without a plan in front of it. Each action is told on the standard output
/// before it is done, so that the last lines lead up to a crash.
class Tapper {
public:
    Tapper(Dice& dice, ScriptedDevice& device, const QString& domain);

    void act();
    /// Whether taps and patience get rid of every dialog. The server must be sound.
    bool leaveDialogs();
    /// Whether the example's screens come up, once every dialog on the way is left. The server must be sound.
    bool reachScreens();

    /// The class of the front dialog; empty when there is none.
    QString frontDialog() const;
    void saveScreenshot(const QString& name) { _user.saveScreenshot(name); }

private:
    void tapControl();
    void workOnPhotos();
    void tapTwice();
    void tapAnywhere();
    void dragSomething();
    void holdWhileActing();
    void turnWheel();
    void typeText();
    void pressKey();
    void wait();
    void changeSurroundings();
    bool answerDevice();
    /// One try at leaving the front dialog.
    void stepOut();
    void tapWayOut(const RyPopUp& dialog);

    QPointF anyPoint();
    /// The centre of a control that a tap would reach.
    QPointF anyControl(DisplayObject* within = nullptr);
    std::shared_ptr<MediaItem> anyPicture();
    QString anyPictureFile();
    bool isReachable(const DisplayObject* element);

    Dice& _dice;
    ScriptedDevice& _device;
    QTemporaryDir _pictures;
    ShellWindow _stage;
    Core _core;
    User _user{_stage};
};

} // namespace ry::test
