#pragma once

#include "ryToolkit/display/DisplayObject.h"
#include "ryToolkit/events/LocationChangeEvent.h"
#include "ryToolkit/stage/NativeInput.h"

#include <QImage>

namespace ry {

class WebViewItem;

/// The platform's browser surface. Its engine starts with the first load.
///
/// A load dispatches `LOCATION_CHANGING`, `LOCATION_CHANGE` and then `complete` or `error`, all from the event loop.
/// One that is stopped or overtaken has no end. Location events name the address without its password. The page
/// trusts the roots that every connection trusts, by the engine's own rules, follows no redirection from https to
/// http, and shows nothing that is not a page; each ends the load in an `error` that says why.
class WebView : public DisplayObject, public NativeInput {
public:
    enum class End { First, Last };

    WebView();
    ~WebView() override;

    /// Takes http and https addresses with a host and no control character; any other ends in an `error`. A text goes
    /// through `loadString`, and loads with an origin of its own that reaches no file.
    void loadURL(const QString& url);
    void loadString(const QString& text, const QString& mimeType);
    void reload();
    void stop();
    void historyBack();
    void historyForward();

    QString title() const;
    bool isHistoryBackEnabled() const;
    bool isHistoryForwardEnabled() const;

    /// Chooses which of the page's links and controls gets the keys.
    void focusControl(End end);

    /// Paints the page over the whole image. Nothing is painted while the page is not in a window.
    void drawViewPortToBitmapData(QImage& image);

    bool containsPoint(QPointF point) const override;

protected:
    void draw(const Surface& surface) override;
    bool handleKey(QKeyEvent& event) override;

private:
    /// Null, with an `error` to follow, when the engine cannot start.
    WebViewItem* start();
    void passFocusOn();

    std::unique_ptr<WebViewItem> _item;
};

} // namespace ry
