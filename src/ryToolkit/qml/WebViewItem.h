#pragma once

#include "ryPlatform/Result.h"
#include "ryToolkit/qml/QmlItem.h"

#include <QImage>

#include <functional>
#include <optional>

class QKeyEvent;

namespace ry {

/// Qt WebView's item. Making the first one starts the browser engine.
class WebViewItem : public QmlItem {
public:
    enum class Step { Started, Moved, Succeeded, Failed };
    /// Runs from within the item. The text is the URL or, for `Failed`, the reason.
    using Reporter = std::function<void(Step step, const QString& text)>;

    /// Fails where the engine is not installed or would end the program.
    static Result<std::unique_ptr<WebViewItem>> create(Reporter reporter);
    ~WebViewItem();

    void loadURL(const QUrl& url);
    void loadText(const QString& text, const QString& mimeType);
    void runScript(const QString& script);
    void reload() { call("reload"); }
    void stop();
    void goBack() { call("goBack"); }
    void goForward() { call("goForward"); }

    QString title() const { return get("title").toString(); }
    bool canGoBack() const { return get("canGoBack").toBool(); }
    bool canGoForward() const { return get("canGoForward").toBool(); }

    /// Covers an area of that size at the parent's origin, with one pixel of the page for each of the window.
    void placeIn(QQuickItem& parent, QSizeF size, qreal pixelScale);
    /// The page alone, whatever lies over it. Null while the item is not in a visible window.
    QImage grab();

    void setFocus(bool focused);
    /// Returns whether the page used the key.
    bool sendKey(QKeyEvent& event);

private:
    /// `Requested` is a load of the app's own that the engine has not yet begun. `Stopping` is a load that `stop`
    /// ends, and so ends without a word.
    enum class Load { Ended, Requested, Going, Stopping };

    explicit WebViewItem(Reporter reporter);
    void takeStep(int step, const QString& text);
    void refuse(const QString& reason);
    /// Sends a load of the app's own to the engine, so that its events come in their order.
    void request(const QString& address, const std::function<void()>& send);
    void passHeldMove();
    void call(const char* method);

    Reporter _reporter;
    std::unique_ptr<QObject> _reports;
    Load _load = Load::Ended;
    /// Why a rule has stopped the present load, or the one that the page was about to start, while the engine has not
    /// yet said that it has.
    QString _refusal;
    /// The address that the engine showed for a load of the app's own before it said that the load began.
    std::optional<QString> _heldMove;
    /// They call `refuse`, and so end first.
    std::unique_ptr<QObject> _rules;
};

} // namespace ry
