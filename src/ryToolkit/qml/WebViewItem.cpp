#include "ryToolkit/qml/WebViewItem.h"

#include "ryPlatform/Settings.h"
#include "ryPlatform/classes/PlugIn.h"
#include "ryPlatform/http/Network.h"
#include "ryToolkit/qml/WebEngineRules.h"

#include <QKeyEvent>
#include <QLibrary>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>

#include <unistd.h>

namespace ry {
namespace {

/// The steps are numbered as in `WebViewItem::Step`, and 4 is a load that was stopped: by `stop`, by a later load or
/// by a rule.
constexpr char source[] = R"(
    import QtWebView
    WebView {
        property int step
        property string stepText
        signal stepTaken()
        function report(taken, text) { step = taken; stepText = text; stepTaken() }

        transformOrigin: WebView.TopLeft
        onUrlChanged: report(1, url)
        onLoadingChanged: load => {
            if (load.status === WebView.LoadStartedStatus)
                report(0, load.url)
            else if (load.status === WebView.LoadSucceededStatus)
                report(2, load.url)
            else if (load.status === WebView.LoadFailedStatus)
                report(3, load.errorString)
            else if (load.status === WebView.LoadStoppedStatus)
                report(4, load.url)
        }
    })";
constexpr int stopped = 4;

/// The engine's sandbox does not work for root, and the engine then ends the whole program.
bool engineWouldExit()
{
    return geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX");
}

/// Qt expects the engine to be set up at launch, which costs more than most runs get back. Doing it late takes two
/// precautions.
bool loadEngine()
{
    // The window's OpenGL context is not shared with the engine, which must therefore hand over pixels, not textures.
    constexpr char flags[] = "QTWEBENGINE_CHROMIUM_FLAGS";
    if (!QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts))
        qputenv(flags, (qgetenv(flags) + " --disable-gpu").trimmed());
    // The engine sets itself up as it is loaded, and only on this thread. QML would load it on another.
    return QLibrary("Qt6WebView", QT_VERSION_MAJOR).load();
}

/// The engine's own view, which Qt WebView makes when it is first asked about the page.
QQuickItem* engineView(QQuickItem& webView)
{
    webView.property("title");
    const QList<QQuickItem*> children = webView.childItems();
    return children.isEmpty() ? nullptr : children.first();
}

} // namespace

Result<std::unique_ptr<WebViewItem>> WebViewItem::create(Reporter reporter)
{
    if (engineWouldExit())
        return Failure{QStringLiteral("The web view does not run as root.")};
    static const bool isLoaded = loadEngine();
    static const auto applyRules =
        plugInEntry<decltype(qelvoApplyWebEngineRules)>("QelvoWebEngine", "qelvoApplyWebEngineRules");
    if (!isLoaded || !applyRules || !qmlComponent(source).isReady())
        return Failure{QStringLiteral("The web view is not installed.")};

    std::unique_ptr<WebViewItem> made(new WebViewItem(std::move(reporter)));
    const WebEngineRules rules{
        .roots = [] { return trustedRoots(settings::caFile()); },
        .refuse = [item = made.get()](const QString& reason) { item->refuse(reason); },
    };
    QQuickItem* view = engineView(made->item());
    made->_rules.reset(view ? applyRules(*view, rules) : nullptr);
    // A page that the rules would not hold is not shown at all.
    if (!made->_rules)
        return Failure{QStringLiteral("The web view is not installed.")};
    return made;
}

WebViewItem::WebViewItem(Reporter reporter)
    : QmlItem(source)
    , _reporter(std::move(reporter))
    , _reports(onSignal(SIGNAL(stepTaken()), [this] { takeStep(get("step").toInt(), get("stepText").toString()); }))
{
}

void WebViewItem::takeStep(int step, const QString& text)
{
    switch (step) {
    case int(Step::Started):
        _load = Load::Going;
        _refusal.clear();
        _reporter(Step::Started, text);
        break;
    case int(Step::Moved):
        // The address that a rule has refused is not shown.
        if (_refusal.isEmpty())
            _reporter(Step::Moved, text);
        break;
    case int(Step::Succeeded):
        _load = Load::Ended;
        _reporter(Step::Succeeded, text);
        break;
    case int(Step::Failed):
        _load = Load::Ended;
        _reporter(Step::Failed, _refusal.isEmpty() ? text : std::exchange(_refusal, {}));
        break;
    case stopped:
        _load = _refusal.isEmpty() ? Load::Stopped : Load::Ended;
        if (_load == Load::Ended)
            _reporter(Step::Failed, std::exchange(_refusal, {}));
        break;
    }
}

void WebViewItem::refuse(const QString& reason)
{
    if (_load == Load::Going) {
        _refusal = reason;
    } else if (_load == Load::Stopped) {
        // The engine stops a load that turns into a download before it offers the download.
        _load = Load::Ended;
        _reporter(Step::Failed, reason);
    }
    // A download from a page that is shown ends no load.
}

WebViewItem::~WebViewItem() = default;

void WebViewItem::loadText(const QString& text, const QString& mimeType)
{
    if (mimeType == u"text/html")
        QMetaObject::invokeMethod(&item(), "loadHtml", Q_ARG(QString, text));
    else
        loadURL(QUrl("data:" + mimeType + ";charset=utf-8;base64," + text.toUtf8().toBase64()));
}

void WebViewItem::runScript(const QString& script)
{
    QMetaObject::invokeMethod(&item(), "runJavaScript", Q_ARG(QString, script));
}

void WebViewItem::placeIn(QQuickItem& parent, QSizeF size, qreal pixelScale)
{
    // Qt sizes the page by the item's area in the window, so any scale of the item would count twice.
    const qreal scale = pixelScale / (parent.window() ? parent.window()->effectiveDevicePixelRatio() : 1);
    item().setParentItem(&parent);
    item().setScale(1 / scale);
    item().setSize(size * scale);
}

QImage WebViewItem::grab()
{
    QQuickWindow* window = item().window();
    if (!window || !window->isVisible() || item().size().isEmpty())
        return {};
    // The item's picture is made with the next frame, and grabbing the window draws that now.
    const auto result = item().grabToImage();
    window->grabWindow();
    return result ? result->image() : QImage();
}

void WebViewItem::setFocus(bool focused)
{
    for (QQuickItem* page : item().childItems()) {
        if (focused)
            page->forceActiveFocus();
        else
            page->setFocus(false);
    }
}

bool WebViewItem::sendKey(QKeyEvent& event)
{
    QQuickItem* target = item().window() ? item().window()->activeFocusItem() : nullptr;
    return target && item().isAncestorOf(target) && QCoreApplication::sendEvent(target, &event) && event.isAccepted();
}

void WebViewItem::call(const char* method)
{
    QMetaObject::invokeMethod(&item(), method);
}

} // namespace ry
