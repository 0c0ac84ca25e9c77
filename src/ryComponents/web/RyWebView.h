#pragma once

#include "ryToolkit/controls/WebView.h"
#include "ryToolkit/display/UIComponent.h"

namespace ry {

class BitmapImage;
class KeyboardEvent;

/// Shows a web page or an HTML text. Where the platform draws the live page over all else, a snapshot can stand in for
/// it while a dialog is open.
///
/// It passes on the events of its `WebView`, the focus events included. `autoLoad`, `source`, `content` and
/// `isSnapshotVisible` dispatch a `PropertyChangeEvent`.
class RyWebView : public UIComponent {
public:
    /// The document that a text without "<html" is put into, in place of "[content]".
    QString htmlWrapper = QStringLiteral("<!DOCTYPE HTML><html><body>[content]</body></html>");
    /// The type that `content` is loaded as.
    QString mimeType = QStringLiteral("text/html");

    /// With both of these on when the component comes onto a stage, the two keys move through the page's history.
    bool navigationSupport = false;
    bool addKeyHandlerToStage = false;
    int backKeyCode = Qt::Key_Back;
    int forwardKeyCode = Qt::Key_Search;

    RyWebView();

    /// Whether a new `source` is loaded by itself.
    bool autoLoad() const { return _autoLoad; }
    void setAutoLoad(bool autoLoad);
    /// These two load at the next validation; the content first, when both have changed.
    const QString& source() const { return _source; }
    void setSource(const QString& url);
    const QString& content() const { return _content; }
    void setContent(const QString& text);

    /// Makes the URL the `source` and loads it at once. Without one it loads the present `source`; without either it
    /// ends in an `error`.
    void load(const QString& url = {});
    /// Loads the text at once. It also becomes the `content`, which the next validation loads as `mimeType`.
    void loadString(const QString& text, const QString& type = QStringLiteral("text/html"));
    void reload();
    void stop();
    void historyBack();
    void historyForward();

    QString title() const;
    bool isHistoryBackEnabled() const;
    bool isHistoryForwardEnabled() const;
    /// The corner is in the stage's coordinates and the size in pixels of the screen.
    QRect viewPort() const;

    /// Gives the page the keys. With "top" it goes on to its first control, and with "bottom" to its last.
    void assignFocus(const QString& direction = QStringLiteral("none"));

    /// Shows a picture of the page, at the component's size, in place of the page. Leaving the stage removes it.
    QImage takeSnapshot();
    void removeSnapshot();
    bool isSnapshotVisible() const { return _webViewBitmap != nullptr; }
    bool snapshotMode() const { return isSnapshotVisible(); }
    void setSnapshotMode(bool snapshot);
    /// Both are null without a snapshot.
    QImage snapshotBitmapData() const;
    BitmapImage* webViewBitmap() const { return _webViewBitmap; }
    void drawViewPortToBitmapData(QImage& image);

    /// These hold until the next validation of the properties.
    void hideWebView() { setAttached(false); }
    void showWebView() { setAttached(true); }

    /// Null after `dispose`.
    WebView* webView() const { return _webView; }
    void setWebView(std::unique_ptr<WebView> view);
    /// Ends the page. The component then shows and loads nothing.
    void dispose() { setWebView(nullptr); }

    void setVisible(bool visible) override;
    void destroy() override { dispose(); }

protected:
    void commitProperties() override;
    void measure() override;
    void layOut(QSizeF size) override;

private:
    void loadWrapped(const QString& text, const QString& type);
    void setAttached(bool attached);
    void freeSnapshot();
    void enterStage();
    void leaveStage();
    void navigate(KeyboardEvent& event);

    WebView* _webView = nullptr;
    BitmapImage* _webViewBitmap = nullptr;
    Weak<EventDispatcher> _keySource;
    QString _source;
    QString _content;
    bool _autoLoad = true;
    bool _sourceChanged = false;
    bool _contentChanged = false;
};

} // namespace ry
