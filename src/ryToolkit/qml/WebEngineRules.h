#pragma once

#include "ryPlatform/http/CertificateCheck.h"

#include <functional>

class QQuickItem;

namespace ry {

/// What a page view of Qt WebEngine, the engine behind Qt WebView on the desktop, is held to beyond the engine's own
/// rules. The rules live in the plug-in QelvoWebEngine, which is loaded with the engine, so that no launch pays for
/// the engine's libraries.
///
/// - A certificate that the engine does not know is taken when it passes the check that every connection of the app
///   passes (`CertificateCheck`). A refusal for the certificate's dates, name, key or signature ends the load through
///   `refuse`, which names that cause.
/// - A redirection from https to http, by the server or by the page's own refresh, is not followed.
/// - An address that turns into a download is not saved.
/// - A page from a local file reads no other file.
/// - No page reaches the app's own resources, and each permission that a page asks for is denied at once.
///
/// The redirection also ends the load through `refuse`, with the reason; the engine then stops the load itself, as it
/// stops one that turns into a download.
struct WebEngineRules {
    using Judge = std::function<CertificateVerdict(const QList<QSslCertificate>& chain, const QString& host)>;
    /// Asked for on a thread of its own when the engine meets the first certificate that it does not know, since
    /// reading the roots takes some frames.
    std::function<Judge()> trust;
    std::function<void(const QString& reason)> refuse;
};

/// The plug-in's entry. The rules hold for as long as the caller keeps what it returns: null for an item that is no
/// such view. What it returns also serves a text that is too long for the address that the engine would put it in:
/// its invokable `QUrl addressOfLongText(QString text, QString type)` gives the address to load instead.
extern "C" Q_DECL_EXPORT QObject* qelvoApplyWebEngineRules(QQuickItem& view, WebEngineRules rules);

} // namespace ry
