/*
 * Starts the gallery as a desktop program and, on request, photographs it. Startup goes in a fixed
 * order: a temporary data folder, the arguments, the posed device, the packages, then the window.
 * With `--screenshots`, a photographer works through a queue: the front shot sets up the window, a
 * timer waits, and the picture is saved before the shot is removed. Setting up a section adds
 * shots for its dialogs and further screenfuls right behind it, so the queue grows as it runs.
 */
#include "Gallery.h"
#include "Page.h"
#include "app/BuiltInClasses.h"
#include "ryPlatform/clock/Timer.h"
#include "ryPlatform/device/DesktopDevice.h"
#include "ryPlatform/files/Files.h"
#include "ryPlatform/files/Storage.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <list>

namespace {

using namespace ry;
using namespace std::chrono_literals;

/// The desktop, posing as a device with a camera and a screen of another density.
class PosingDevice : public DesktopDevice {
public:
    // Zero, which is also what a missing or unreadable `--density` yields, keeps the desktop's own
    // class.
    int densityClass() const override { return posedDensity > 0 ? posedDensity : DesktopDevice::densityClass(); }

    bool hasCamera() const override { return true; }

    int posedDensity = 0;
};

/// Puts the skin and the language packs where the application would have downloaded them to.
Status installPackages()
{
    for (const auto& [source, name] : {
             std::pair{QELVO_EXAMPLE_SKIN, "skins/Qelvo_DynamicSkin_Harbour.qpkg"},
             std::pair{":/locale/en_US.qm", "locale/en_US.qm"},
             std::pair{":/locale/de_DE.qm", "locale/de_DE.qm"},
         }) {
        // The first failure to read or write ends the loop and is returned; files already copied
        // stay.
        const Result<QByteArray> bytes = files::read(source);
        if (Status status = bytes ? files::replace(storage::path(name), *bytes) : bytes.failure(); !status)
            return status;
    }
    return {};
}

/// Saves each section, and each dialog that a section opens, pausing for what loads in the background.
class Photographer {
public:
    Photographer(gallery::Gallery& window, const QString& folder, const QStringList& titles)
        : _window(window)
        , _folder(folder)
    {
        _folder.mkpath(".");
        for (const QString& title : titles)
            _shots.push_back({title, [this, title] { showSection(title); }});
        prepareShot();
    }

private:
    struct Shot {
        // With an empty name nothing is saved for this shot.
        QString name;
        std::function<void()> setUp;
    };

    /// A page that is longer than the window is shot in screenfuls, as "<title>-2" and so on.
    void showSection(const QString& title)
    {
        _window.showSection(title);
        // Insertions go before the shot that followed this one, so they keep their order: section,
        // dialogs by label, second screenful, next section. A list suits this because the front's
        // `setUp` is still running, and its element must not move.
        auto place = std::next(_shots.begin());
        for (const auto& [label, open] : _window.page().openers())
            _shots.insert(place, {title + ' ' + label, open});
        // Dialogs are shot over the page's top, so the page turns only after them.
        _shots.insert(place, {title + " 2", [this, title] { turnPage(title, 2); }});
    }

    void turnPage(const QString& title, int number)
    {
        // Whether there is another screenful shows only when the page turns, so each successful
        // turn queues the next attempt, and the last attempt saves nothing.
        if (!_window.turnPage())
            return skipShot();
        _shots.insert(std::next(_shots.begin()),
                      {title + ' ' + QString::number(number + 1), [=, this] { turnPage(title, number + 1); }});
    }

    void skipShot() { _shots.front().name.clear(); }

    void prepareShot()
    {
        _shots.front().setUp();
        // The first drawing of a page can take longer than the whole pause.
        _window.validateNow();
        _window.window().grabWindow();
        _pause.startOnce(500ms);
    }

    void shoot()
    {
        // The name "Dialogs Long text" becomes dialogs-long-text.png.
        const QString path = _folder.filePath(_shots.front().name.toLower().replace(' ', '-') + ".png");
        _window.validateNow();
        if (!_shots.front().name.isEmpty() && !_window.window().grabWindow().save(path)) {
            qCritical() << "Cannot write" << path;
            // The code becomes the result of `exec`, and with it that of the program. No further
            // shot is started.
            return QCoreApplication::exit(EXIT_FAILURE);
        }

        // Dialogs close before the next shot, which would otherwise show them too.
        _window.page().uiController.closeAllPopUps();
        _shots.pop_front();
        _shots.empty() ? QCoreApplication::quit() : prepareShot();
    }

    gallery::Gallery& _window;
    QDir _folder;
    std::list<Shot> _shots;
    // The timer and the shots capture `this`, so a photographer must stay at its address; `main`
    // builds it in place.
    Timer _pause{[this] { shoot(); }};
};

} // namespace

int main(int argc, char** argv)
{
    // The gallery must not touch the records of the real application.
    const QTemporaryDir dataHome;
    if (!dataHome.isValid())
        qFatal("%s", qPrintable(dataHome.errorString()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    // `dataHome` is declared before the application, so on return from `main` the folder is
    // removed only after the objects below are gone.
    const QGuiApplication application(argc, argv);

    const QCommandLineOption density("density", "The density class to pose as, such as 320.", "dpi");
    const QCommandLineOption size("size", "The window's size at density 160.", "WxH", "1280x800");
    const QCommandLineOption flip("switch", "Turns Skin, Deutsch or Touch on. May be repeated.", "label");
    const QCommandLineOption screenshots("screenshots", "Saves a picture of each section and dialog.", "folder");
    QCommandLineParser arguments;
    arguments.setApplicationDescription("Shows every control of Qelvo in its states.");
    arguments.addHelpOption();
    arguments.addOptions({density, size, flip, screenshots});
    arguments.addPositionalArgument("sections", "The sections to photograph, in place of all.", "[section...]");
    arguments.process(application);

    const QStringList allTitles = gallery::Section::titles();
    const QStringList titles = arguments.positionalArguments().isEmpty() ? allTitles : arguments.positionalArguments();
    // "1280x800" splits into 1280 and 800. A missing or unreadable part counts as 0, which makes
    // the size empty and brings up the help.
    const QSizeF windowSize(arguments.value(size).section('x', 0, 0).toInt(),
                            arguments.value(size).section('x', 1).toInt());
    if (windowSize.isEmpty()
        || !std::ranges::all_of(titles, [&](const QString& title) { return allTitles.contains(title); }))
        arguments.showHelp(EXIT_FAILURE);

    // The device is installed by address, so it is declared before the gallery and outlives it.
    PosingDevice device;
    device.posedDensity = arguments.value(density).toInt();
    Device::install(&device);
    registerBuiltInClasses();
    if (const Status installed = installPackages(); !installed) {
        qCritical().noquote() << installed.error();
        return EXIT_FAILURE;
    }

    gallery::Gallery gallery;
    gallery.resizeWindow(windowSize);
    for (const QString& label : arguments.values(flip))
        gallery.flipSwitch(label);
    gallery.window().setTitle("Qelvo gallery");
    gallery.window().show();

    std::optional<Photographer> photographer;
    if (arguments.isSet(screenshots))
        photographer.emplace(gallery, arguments.value(screenshots), titles);
    return QGuiApplication::exec();
}
