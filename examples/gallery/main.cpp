#include "Gallery.h"
#include "Section.h"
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

namespace {

using namespace ry;
using namespace std::chrono_literals;

/// The desktop, posing as a screen of another density.
class PosingDevice : public DesktopDevice {
public:
    int densityClass() const override { return posedDensity > 0 ? posedDensity : DesktopDevice::densityClass(); }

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
        const Result<QByteArray> bytes = files::read(source);
        if (Status status = bytes ? files::replace(storage::path(name), *bytes) : bytes.failure(); !status)
            return status;
    }
    return {};
}

/// Saves each section as it is and then with all switches flipped, pausing for what loads in the background.
class Photographer {
public:
    Photographer(gallery::Gallery& window, const QString& folder)
        : _window(window)
        , _folder(folder)
    {
        _folder.mkpath(".");
        shootAfterPause();
    }

private:
    void shootAfterPause()
    {
        // The first drawing of a page can take longer than the whole pause.
        _window.validateNow();
        _window.window().grabWindow();
        _pause.startOnce(500ms);
    }

    void shoot()
    {
        const QString name =
            _section->second->title.toLower().replace(' ', '-') + (_flipped ? "-switched.png" : ".png");
        _window.validateNow();
        if (!_window.window().grabWindow().save(_folder.filePath(name))) {
            qCritical() << "Cannot write" << _folder.filePath(name);
            return QCoreApplication::exit(EXIT_FAILURE);
        }

        if (++_section == gallery::Section::all().end()) {
            _section = gallery::Section::all().begin();
            if (std::exchange(_flipped, true))
                return QCoreApplication::quit();
            _window.flipSwitches();
        }
        _window.showSection(_section->second->title);
        shootAfterPause();
    }

    gallery::Gallery& _window;
    QDir _folder;
    decltype(gallery::Section::all().begin()) _section = gallery::Section::all().begin();
    bool _flipped = false;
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
    const QGuiApplication application(argc, argv);

    const QCommandLineOption density("density", "The density class to pose as, such as 320.", "dpi");
    const QCommandLineOption portrait("portrait", "Opens at 480 by 800 in place of 1280 by 800.");
    const QCommandLineOption screenshots("screenshots", "Saves a picture of each section and ends.", "folder");
    QCommandLineParser arguments;
    arguments.setApplicationDescription("Shows every control of Qelvo in its states.");
    arguments.addHelpOption();
    arguments.addOptions({density, portrait, screenshots});
    arguments.process(application);

    PosingDevice device;
    device.posedDensity = arguments.value(density).toInt();
    Device::install(&device);
    registerBuiltInClasses();
    if (const Status installed = installPackages(); !installed) {
        qCritical().noquote() << installed.error();
        return EXIT_FAILURE;
    }

    gallery::Gallery gallery;
    gallery.resizeWindow(arguments.isSet(portrait) ? QSizeF(480, 800) : QSizeF(1280, 800));
    gallery.window().setTitle("Qelvo gallery");
    gallery.window().show();

    std::optional<Photographer> photographer;
    if (arguments.isSet(screenshots))
        photographer.emplace(gallery, arguments.value(screenshots));
    return QGuiApplication::exec();
}
