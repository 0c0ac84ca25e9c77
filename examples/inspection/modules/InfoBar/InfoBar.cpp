// The module "InfoBar": whether the server can be reached, a title and the version of the application.
//
// It keeps the server's URL in its node `server` while the device is online, and leaves that empty while it is not. A
// list whose URL begins with this reference therefore waits for the connection instead of failing without one.

#include "ryClasses/RyModule.h"
#include "ryCommonLibrary/tools/DynamicWatcher.h"
#include "ryComponents/text/RyLabel.h"
#include "ryComponents/theming/Panel.h"
#include "ryPlatform/classes/PackageEntry.h"
#include "ryPlatform/http/ReachabilityProbe.h"
#include "ryToolkit/display/With.h"
#include "ryToolkit/graphics/Ellipse.h"
#include "ryToolkit/layout/HGroup.h"

using namespace ry;

namespace {

// A row of lamp, state, title and version. The controller writes `title` and `version` directly,
// but lamp and state change only together, through `setOnline`.
class InfoBarView : public RyModuleView {
public:
    InfoBarView()
    {
        auto* panel = add<Panel>(With::fullWidth, Style::dynamicOverlayColor("panelColorBackground"));
        auto* row = panel->add<HGroup>(With::fullWidth, With::padding(16, 6), With::gap(8),
                                       With::align(VerticalAlign::Middle), Style::dynamicFontSize(18));
        const auto onPanel = Style::dynamicColor("panelColorFont");
        _lamp = row->add<Ellipse>(With::size(10, 10));
        _state = row->add<RyLabel>("connectionState", onPanel, Style::translation(true));
        title = row->add<RyLabel>("processTitle", onPanel, With::fullWidth, With::minWidth(0),
                                  Style::textAlign(TextAlign::Center), Style::maxDisplayedLines(1));
        version = row->add<RyLabel>("appVersion", onPanel, With::alpha(0.7));
    }

    void setOnline(bool online)
    {
        constexpr QRgb green = 0x5fd080;
        constexpr QRgb red = 0xff7a6b;
        _lamp->setFill(online ? green : red);
        // The label has translation switched on, so these are keys for the translation and not the
        // final wording.
        _state->setText(online ? "ONLINE" : "OFFLINE");
    }

    RyLabel* title;
    RyLabel* version;

private:
    Ellipse* _lamp;
    RyLabel* _state;
};

class InfoBarController : public RyModuleController {
protected:
    // Both watchers must exist before the two show methods run, since those read `_online` and
    // `_title`. The direct calls fill the bar at once, as the listeners run only on a later
    // change. With an interval of zero or less the timer does not start, and the server is then
    // not probed.
    void build(const XML& structure) override
    {
        bar().version->setText(resources().child("appVersion").text());
        _online = follow("$resources.internetConnection$", &InfoBarController::showConnection);
        _title = follow(structure.child("title").text(), &InfoBarController::showTitle);
        showConnection();
        showTitle();
        if (const int seconds = structure.child("secondsBetweenChecks").toInt(); seconds > 0)
            _checks.start(std::chrono::seconds(seconds));
    }

    void destroy() override
    {
        // The timer goes first, so that no tick can start another probe once `_probe` has been
        // reset.
        _checks.stop();
        _probe.reset();
        _online.reset();
        _title.reset();
    }

private:
    // Wraps the string in a node of its own and calls `show` whenever its value changes. The
    // caller has to keep the watcher, because `show` reads the value back through the member.
    std::unique_ptr<DynamicWatcher> follow(const QString& dynamicString, void (InfoBarController::*show)())
    {
        auto watcher = dataController->setDynamicNode(XML("value", dynamicString));
        watcher->addEventListener(Event::CHANGE, this, show);
        return watcher;
    }

    void showConnection()
    {
        // Anything but the exact text `true` counts as offline, an empty value included.
        const bool online = _online->value() == u"true";
        bar().setOnline(online);
        createNode("server", /*noSave=*/true).setText(online ? serverURL() : QString());
    }

    void showTitle() { bar().title->setText(_title->value().simplified()); }

    /// The shell tests only when the device's network changes, which it does not when the server comes or goes.
    void checkServer()
    {
        // A probe that is still under way makes this tick do nothing, so there is at most one at a
        // time.
        if (_probe)
            return;
        // The URL comes from the resources and not from the node `server`, which is empty while
        // offline; otherwise a return of the server could not be noticed.
        _probe = std::make_unique<ReachabilityProbe>(serverURL());
        _probe->addEventListener(Event::COMPLETE, this, [this] {
            // Emptying the member lets the next tick probe again. The probe itself lives until the
            // end of this statement, long enough to be asked for its result.
            const bool available = std::exchange(_probe, nullptr)->available();
            // `_online` follows this node, so the result reaches the lamp and the node `server`
            // through `showConnection`.
            resources().setChildText("internetConnection", available ? "true" : "false");
        });
    }

    QString serverURL() const
    {
        const XML connection = resources().child("connection");
        return connection.child("protocol").text() + connection.child("domain").text();
    }

    XML resources() const { return dataController->dataLayer().child("resources"); }
    InfoBarView& bar() const { return static_cast<InfoBarView&>(*view()); }

    std::unique_ptr<DynamicWatcher> _online;
    std::unique_ptr<DynamicWatcher> _title;
    std::unique_ptr<ReachabilityProbe> _probe;
    Timer _checks{[this] { checkServer(); }};
};

} // namespace

void qelvoRegisterClasses(ClassRegistry& registry)
{
    RyModule::registerClasses<InfoBarView, InfoBarController>(registry, "InfoBar");
}
