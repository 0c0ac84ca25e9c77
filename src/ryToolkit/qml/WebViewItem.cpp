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

/// Location events name the address without its password.
QString withoutPassword(const QString& url)
{
    const QUrl address(url);
    return address.password().isEmpty() ? url : address.adjusted(QUrl::RemovePassword).toString();
}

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
        .trust = []() -> WebEngineRules::Judge {
            return [check = CertificateCheck(trustedRoots(settings::caFile()))](
                       const auto& chain, const QString& host) { return check.judge(chain, host); };
        },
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
        // A rule has refused the address that the page itself was going to, so it is not reached.
        if (_load == Load::Ended && !_refusal.isEmpty()) {
            _load = Load::Going;
            break;
        }
        if (_load != Load::Requested)
            _refusal.clear();
        _load = Load::Going;
        _reporter(Step::Started, withoutPassword(text));
        passHeldMove();
        break;
    case int(Step::Moved):
        if (_load == Load::Requested)
            _heldMove = text;
        // The address that a rule has refused is not shown.
        else if (_refusal.isEmpty())
            _reporter(Step::Moved, withoutPassword(text));
        break;
    case int(Step::Succeeded):
        passHeldMove();
        _load = Load::Ended;
        _refusal.clear();
        _reporter(Step::Succeeded, text);
        break;
    case int(Step::Failed):
        passHeldMove();
        _load = Load::Ended;
        _reporter(Step::Failed, _refusal.isEmpty() ? text : std::exchange(_refusal, {}));
        break;
    case stopped:
        passHeldMove();
        // The engine itself stops a load whose answer is no page: a download, or a status of 204 or 205.
        if (const Load was = std::exchange(_load, Load::Ended);
            was == Load::Going || was == Load::Requested || !_refusal.isEmpty())
            _reporter(Step::Failed,
                      _refusal.isEmpty() ? QStringLiteral("The address is not a page.") : std::exchange(_refusal, {}));
        break;
    }
}

void WebViewItem::passHeldMove()
{
    if (std::optional<QString> move = std::exchange(_heldMove, std::nullopt))
        _reporter(Step::Moved, withoutPassword(*move));
}

void WebViewItem::request(const QString& address, const std::function<void()>& send)
{
    switch (_load) {
    case Load::Ended:
        // A refusal that no load followed is forgotten.
        _refusal.clear();
        _load = Load::Requested;
        break;
    case Load::Going:
    case Load::Stopping:
        // The engine goes on with the load that it has, now to this address, and says nothing of a new one.
        _load = Load::Going;
        _reporter(Step::Started, withoutPassword(address));
        break;
    case Load::Requested:
        break;
    }
    send();
}

void WebViewItem::refuse(const QString& reason)
{
    _refusal = reason;
}

WebViewItem::~WebViewItem() = default;

void WebViewItem::loadURL(const QUrl& url)
{
    // The engine moves to another part of the page that it shows without a load of its own.
    const QUrl shown = get("url").toUrl();
    if (_load == Load::Ended && url.hasFragment() && url.fragment() != shown.fragment()
        && url.adjusted(QUrl::RemoveFragment) == shown.adjusted(QUrl::RemoveFragment)) {
        _refusal.clear();
        _reporter(Step::Started, withoutPassword(url.toString()));
        set("url", url);
        _reporter(Step::Succeeded, url.toString());
        return;
    }
    request(url.toString(), [&] { set("url", url); });
}

void WebViewItem::loadText(const QString& text, const QString& mimeType)
{
    // The engine takes a text in an address of its own, which it would refuse in silence beyond its limit. The rules
    // serve a longer one.
    constexpr qsizetype longestAddress = 2 * 1024 * 1024;
    const QByteArray bytes = text.toUtf8();
    const bool isHtml = mimeType == u"text/html";
    // That is the address which the engine makes of an HTML text.
    const QByteArray inAddress = isHtml ? "data:text/html;charset=UTF-8," + bytes.toPercentEncoding()
                                        : "data:" + mimeType.toUtf8() + ";charset=utf-8;base64," + bytes.toBase64();
    QUrl address;
    if (inAddress.size() > longestAddress)
        QMetaObject::invokeMethod(_rules.get(), "addressOfLongText", Q_RETURN_ARG(QUrl, address), Q_ARG(QString, text),
                                  Q_ARG(QString, mimeType));
    else
        address = QUrl(QString::fromLatin1(inAddress));
    if (isHtml && address.scheme() == u"data")
        request(address.toString(), [&] { QMetaObject::invokeMethod(&item(), "loadHtml", Q_ARG(QString, text)); });
    else
        request(address.toString(), [&] { set("url", address); });
}

void WebViewItem::stop()
{
    if (_load != Load::Ended)
        _load = Load::Stopping;
    call("stop");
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
