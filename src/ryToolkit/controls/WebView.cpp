#include "ryToolkit/controls/WebView.h"

#include "ryPlatform/events/CallLater.h"
#include "ryPlatform/events/ErrorEvent.h"
#include "ryToolkit/display/Surface.h"
#include "ryToolkit/events/MouseEvent.h"
#include "ryToolkit/qml/WebViewItem.h"

#include <QHostAddress>
#include <QPainter>
#include <QUrl>

namespace ry {
namespace {

using Step = WebViewItem::Step;

void dispatchStep(WebView& view, Step step, const QString& text)
{
    switch (step) {
    case Step::Started:
        view.dispatchEvent(LocationChangeEvent(LocationChangeEvent::LOCATION_CHANGING, text));
        break;
    case Step::Moved:
        view.dispatchEvent(LocationChangeEvent(LocationChangeEvent::LOCATION_CHANGE, text));
        break;
    case Step::Succeeded:
        view.dispatchEvent(Event::COMPLETE);
        break;
    case Step::Failed:
        view.dispatchEvent(ErrorEvent(text));
        break;
    }
}

/// A listener may delete the view, which the engine would not survive in the middle of a call.
void report(WebView& view, Step step, const QString& text)
{
    callLater(&view, [&view, step, text] { dispatchStep(view, step, text); });
}

/// The engine would pass over an address that is not valid in silence, and QUrl would end one at a NUL.
QString refusalOf(const QString& url, const QUrl& address)
{
    if (url.isEmpty())
        return QStringLiteral("No URL is given.");
    const bool hasControl =
        std::ranges::any_of(url, [](QChar each) { return each.category() == QChar::Other_Control; });
    if (hasControl || !address.isValid() || address.isRelative())
        return QStringLiteral("The URL is not valid.");
    // A file would be read with the rights of a local page, and a script would run in the page that is shown.
    if (const QString scheme = address.scheme(); scheme != u"http" && scheme != u"https")
        return QStringLiteral("Only http and https addresses are loaded.");
    // A host that ends in a number is an IPv4 address, or the engine takes it for no host at all.
    const QString host = address.host();
    const QString last = host.section(u'.', -1);
    const bool endsInNumber = !last.isEmpty() && std::ranges::all_of(last, [](QChar each) { return each.isDigit(); });
    if (host.isEmpty() || (endsInNumber && QHostAddress(host).protocol() != QAbstractSocket::IPv4Protocol))
        return QStringLiteral("The URL is not valid.");
    return {};
}

} // namespace

WebView::WebView()
{
    setFocusEnabled(true);
    addEventListener(DisplayEvent::FOCUS_IN, this, &WebView::passFocusOn);
    addEventListener(DisplayEvent::FOCUS_OUT, this, &WebView::passFocusOn);
    // The page scrolls by itself.
    for (const auto gesture : {MouseEvent::DRAG, MouseEvent::MOUSE_WHEEL})
        addEventListener(gesture, this, [](MouseEvent& event) { event.stopPropagation(); });
}

WebView::~WebView() = default;

WebViewItem* WebView::start()
{
    if (_item)
        return _item.get();
    auto made = WebViewItem::create([this](Step step, const QString& text) { report(*this, step, text); });
    if (made)
        _item = std::move(*made);
    else
        report(*this, Step::Failed, made.error());
    invalidateDrawing();
    return _item.get();
}

void WebView::loadURL(const QString& url)
{
    const QUrl address(url);
    if (const QString refusal = refusalOf(url, address); !refusal.isEmpty())
        report(*this, Step::Failed, refusal);
    else if (start())
        _item->loadURL(address);
}

void WebView::loadString(const QString& text, const QString& mimeType)
{
    if (start())
        _item->loadText(text, mimeType);
}

void WebView::reload()
{
    if (_item)
        _item->reload();
}

void WebView::stop()
{
    if (_item)
        _item->stop();
}

void WebView::historyBack()
{
    if (_item)
        _item->goBack();
}

void WebView::historyForward()
{
    if (_item)
        _item->goForward();
}

QString WebView::title() const
{
    return _item ? _item->title() : QString();
}

bool WebView::isHistoryBackEnabled() const
{
    return _item && _item->canGoBack();
}

bool WebView::isHistoryForwardEnabled() const
{
    return _item && _item->canGoForward();
}

void WebView::focusControl(End end)
{
    constexpr QLatin1String script("[...document.querySelectorAll('*')].filter(e => e.tabIndex >= 0).at(%1)?.focus()");
    if (_item)
        _item->runScript(QString(script).arg(end == End::First ? 0 : -1));
}

void WebView::drawViewPortToBitmapData(QImage& image)
{
    const QImage page = _item ? _item->grab() : QImage();
    if (!page.isNull() && !image.isNull())
        QPainter(&image).drawImage(image.rect(),
                                   page.scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

bool WebView::containsPoint(QPointF point) const
{
    return QRectF({}, size()).contains(point);
}

void WebView::draw(const Surface& surface)
{
    if (_item)
        _item->placeIn(surface.item(), surface.size(), surface.pixelScale());
    if (hasFocus())
        passFocusOn();
}

bool WebView::handleKey(QKeyEvent& event)
{
    return _item && _item->sendKey(event);
}

void WebView::passFocusOn()
{
    if (_item)
        _item->setFocus(hasFocus());
}

} // namespace ry
