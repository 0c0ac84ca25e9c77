#include "ryToolkit/qml/WebViewItem.h"

#include <QKeyEvent>
#include <QLibrary>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>

#include <unistd.h>

namespace ry {
namespace {

/// The steps are numbered as in `WebViewItem::Step`. A load that was stopped or overtaken reports no end.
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
        }
    })";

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

} // namespace

Result<std::unique_ptr<WebViewItem>> WebViewItem::create(Reporter reporter)
{
    if (engineWouldExit())
        return Failure{QStringLiteral("The web view does not run as root.")};
    static const bool isLoaded = loadEngine();
    if (!isLoaded || !qmlComponent(source).isReady())
        return Failure{QStringLiteral("The web view is not installed.")};
    return std::unique_ptr<WebViewItem>(new WebViewItem(std::move(reporter)));
}

WebViewItem::WebViewItem(Reporter reporter)
    : QmlItem(source)
    , _reports(onSignal(SIGNAL(stepTaken()), [this, reporter = std::move(reporter)] {
        reporter(static_cast<Step>(get("step").toInt()), get("stepText").toString());
    }))
{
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
