#include "ryComponents/web/RyWebView.h"

#include "ryPlatform/events/ErrorEvent.h"
#include "ryToolkit/events/KeyboardEvent.h"
#include "ryToolkit/events/PropertyChangeEvent.h"
#include "ryToolkit/graphics/BitmapImage.h"
#include "ryToolkit/stage/Stage.h"

namespace ry {
namespace {

constexpr QSizeF defaultSize(480, 320);
constexpr QSizeF leastSize(120, 160);
constexpr QLatin1String placeholder("[content]");

template<typename... Carriers>
void passOn(EventDispatcher& from, EventDispatcher& to, EventType<Carriers>... types)
{
    (from.addEventListener(types, &to, [&to](Carriers event) { to.dispatchEvent(event); }), ...);
}

} // namespace

RyWebView::RyWebView()
{
    setWebView(std::make_unique<WebView>());
    addEventListener(DisplayEvent::ADDED_TO_STAGE, this, &RyWebView::enterStage);
    addEventListener(DisplayEvent::REMOVED_FROM_STAGE, this, &RyWebView::leaveStage);
}

void RyWebView::setWebView(std::unique_ptr<WebView> view)
{
    if (WebView* former = std::exchange(_webView, view ? adopt(std::move(view)) : nullptr)) {
        former->removeEventListeners(this);
        former->discard();
    }
    if (!_webView)
        return;
    passOn(*_webView, *this, Event::COMPLETE, ErrorEvent::ERROR, LocationChangeEvent::LOCATION_CHANGING,
           LocationChangeEvent::LOCATION_CHANGE);
    invalidateProperties();
    invalidateLayout();
}

// Loading

void RyWebView::setAutoLoad(bool autoLoad)
{
    if (std::exchange(_autoLoad, autoLoad) != autoLoad)
        dispatchPropertyChange("autoLoad", !autoLoad, autoLoad);
}

void RyWebView::setSource(const QString& url)
{
    const QString former = std::exchange(_source, url);
    _sourceChanged = true;
    invalidateProperties();
    if (former != url)
        dispatchPropertyChange("source", former, url);
}

void RyWebView::setContent(const QString& text)
{
    const QString former = std::exchange(_content, text);
    _contentChanged = true;
    invalidateProperties();
    if (former != text)
        dispatchPropertyChange("content", former, text);
}

void RyWebView::load(const QString& url)
{
    const QString former = url.isEmpty() ? _source : std::exchange(_source, url);
    _sourceChanged = false;
    if (_webView)
        _webView->loadURL(_source);
    if (former != _source)
        dispatchPropertyChange("source", former, url);
}

void RyWebView::loadString(const QString& text, const QString& type)
{
    loadWrapped(text, type);
    setContent(text);
}

void RyWebView::loadWrapped(const QString& text, const QString& type)
{
    if (!_webView)
        return;
    QString document = htmlWrapper;
    if (text.contains(u"<html"))
        document = text;
    else if (const qsizetype at = document.indexOf(placeholder); at >= 0)
        document.replace(at, placeholder.size(), text);
    _webView->loadString(document, type);
}

void RyWebView::reload()
{
    if (_webView)
        _webView->reload();
}

void RyWebView::stop()
{
    if (_webView)
        _webView->stop();
}

// The history and the keys

void RyWebView::historyBack()
{
    if (_webView)
        _webView->historyBack();
}

void RyWebView::historyForward()
{
    if (_webView)
        _webView->historyForward();
}

QString RyWebView::title() const
{
    return _webView ? _webView->title() : QString();
}

bool RyWebView::isHistoryBackEnabled() const
{
    return _webView && _webView->isHistoryBackEnabled();
}

bool RyWebView::isHistoryForwardEnabled() const
{
    return _webView && _webView->isHistoryForwardEnabled();
}

void RyWebView::assignFocus(const QString& direction)
{
    if (!_webView)
        return;
    if (direction == u"top")
        _webView->focusControl(WebView::End::First);
    else if (direction == u"bottom")
        _webView->focusControl(WebView::End::Last);
    _webView->setFocus();
}

void RyWebView::navigate(KeyboardEvent& event)
{
    if (!navigationSupport)
        return;
    if (event.key == backKeyCode && isHistoryBackEnabled()) {
        historyBack();
        event.preventDefault();
    } else if (event.key == forwardKeyCode && isHistoryForwardEnabled()) {
        historyForward();
    }
}

// The snapshot

QImage RyWebView::takeSnapshot()
{
    // A page that is off the screen draws nothing, so a second snapshot repeats the first.
    const QSize pixels = size().isEmpty() ? QSize(1, 1) : QSize(int(width()), int(height())).expandedTo({1, 1});
    const bool wasVisible = isSnapshotVisible();
    QImage picture = wasVisible ? snapshotBitmapData().scaled(pixels) : QImage(pixels, QImage::Format_ARGB32);
    if (!wasVisible) {
        picture.fill(Qt::white);
        _webViewBitmap = add<BitmapImage>();
    }
    if (!size().isEmpty())
        drawViewPortToBitmapData(picture);

    _webViewBitmap->setSource(picture);
    setAttached(false);
    if (!wasVisible)
        dispatchPropertyChange("isSnapshotVisible", false, true);
    return picture;
}

void RyWebView::removeSnapshot()
{
    setAttached(true);
    freeSnapshot();
}

void RyWebView::setSnapshotMode(bool snapshot)
{
    if (snapshot)
        takeSnapshot();
    else
        removeSnapshot();
}

QImage RyWebView::snapshotBitmapData() const
{
    return _webViewBitmap ? _webViewBitmap->source() : QImage();
}

void RyWebView::drawViewPortToBitmapData(QImage& image)
{
    if (_webView)
        _webView->drawViewPortToBitmapData(image);
}

void RyWebView::freeSnapshot()
{
    if (BitmapImage* bitmap = std::exchange(_webViewBitmap, nullptr)) {
        bitmap->discard();
        dispatchPropertyChange("isSnapshotVisible", true, false);
    }
}

// The place on the stage

QRect RyWebView::viewPort() const
{
    if (!_webView || !stage())
        return {};
    const QPointF corner = mapToStage(QPointF());
    const QSizeF pixels = size() * stage()->densityClass() / Stage::authoringDensity;
    return {int(corner.x()), int(corner.y()), int(pixels.width()), int(pixels.height())};
}

void RyWebView::setVisible(bool visible)
{
    invalidateProperties();
    UIComponent::setVisible(visible);
}

void RyWebView::setAttached(bool attached)
{
    if (_webView)
        _webView->setVisible(attached);
}

void RyWebView::commitProperties()
{
    setAttached(visible() && !isSnapshotVisible());
    if (std::exchange(_contentChanged, false))
        loadWrapped(_content, mimeType);
    if (std::exchange(_sourceChanged, false) && _autoLoad)
        load();
}

void RyWebView::measure()
{
    setMeasuredSize(defaultSize, leastSize);
}

void RyWebView::layOut(QSizeF size)
{
    if (_webView)
        _webView->setLayoutSize(size);
}

void RyWebView::enterStage()
{
    if (navigationSupport && addKeyHandlerToStage) {
        _keySource = stage();
        stage()->addEventListener(KeyboardEvent::KEY_DOWN, this, &RyWebView::navigate);
    }
    invalidateProperties();
}

void RyWebView::leaveStage()
{
    if (EventDispatcher* source = std::exchange(_keySource, nullptr))
        source->removeEventListeners(KeyboardEvent::KEY_DOWN, this);
    freeSnapshot();
}

} // namespace ry
