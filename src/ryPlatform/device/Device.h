#pragma once

#include "ryPlatform/events/EventDispatcher.h"

#include <QString>

namespace ry {

class FileBrowser;
class PictureSource;

/// All that differs from one kind of device to the next. It is chosen at run time, so the paths for every platform
/// run in tests on a desktop.
class Device : public virtual EventDispatcher {
public:
    /// The application leaves the foreground and may be ended without further notice.
    static constexpr EventType<Event> SUSPEND{"suspend"};
    /// The application has been asked to end, and is still running. A listener that prevents the default keeps it
    /// running, to tell the user first what would be lost.
    static constexpr EventType<Event> QUITTING{"quitting"};
    /// The application is about to quit, and shows nothing any more.
    static constexpr EventType<Event> EXITING{"exiting"};

    /// The installed device; the desktop when none is.
    static Device& current();
    /// Makes the device the current one for as long as it lives.
    static void install(Device* device);

    /// Three capitals that name the operating system, such as "LNX", "AND" or "IOS".
    virtual QString platformCode() const = 0;
    /// On iOS code comes only from the application itself, and workers run in-process.
    bool isIOS() const { return platformCode() == u"IOS"; }

    /// The standard density step of the screen in dots per inch: 120, 160, 240, 320, 480 or 640.
    virtual int densityClass() const = 0;
    virtual bool hasTouchScreen() const = 0;
    virtual QString applicationVersion() const = 0;
    /// The locale in which the user reads the system's messages, such as "de_DE"; "C" where none is set.
    virtual QString systemLanguage() const = 0;

    /// Null on a device that cannot browse a photo gallery.
    virtual PictureSource* gallery() = 0;
    /// Null on a device that offers no camera application.
    virtual PictureSource* cameraApplication() = 0;
    /// Whether there is a camera whose live picture the application can show itself.
    virtual bool hasCamera() const = 0;
    virtual FileBrowser& fileBrowser() = 0;

    /// Ends the application once control returns to the event loop, unless a listener of `QUITTING` objects.
    void exit();
    /// Whether `exit` was called and nothing objected, so that the application ends once control returns to the event
    /// loop. What is still delivered until then finds it so.
    bool isEnding() const { return _ending; }

protected:
    /// Ends the application once control returns to the event loop.
    virtual void quit() = 0;
    /// For a device whose application goes on after `quit`, as one in a test does.
    void resume() { _ending = false; }

private:
    bool _ending = false;
};

} // namespace ry
