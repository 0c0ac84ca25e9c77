#include "ryToolkit/qml/WebEngineRules.h"

#include <QHostAddress>
#include <QQuickItem>
#include <QThread>
#include <QWebEngineCertificateError>
#include <QWebEngineNavigationRequest>

#include <openssl/x509_vfy.h>
#include <openssl/x509v3.h>

#include <memory>
#include <optional>

namespace ry {
namespace {

template<auto free>
struct Free {
    void operator()(auto* object) const { free(object); }
};
using Certificate = std::unique_ptr<X509, Free<X509_free>>;
using Store = std::unique_ptr<X509_STORE, Free<X509_STORE_free>>;
using Context = std::unique_ptr<X509_STORE_CTX, Free<X509_STORE_CTX_free>>;
struct FreeCertificates {
    void operator()(STACK_OF(X509) * certificates) const { sk_X509_pop_free(certificates, X509_free); }
};
using Certificates = std::unique_ptr<STACK_OF(X509), FreeCertificates>;

Certificate toOpenSsl(const QSslCertificate& certificate)
{
    const QByteArray der = certificate.toDer();
    const auto* bytes = reinterpret_cast<const unsigned char*>(der.constData());
    return Certificate(d2i_X509(nullptr, &bytes, long(der.size())));
}

/// Whether the chain, the server's own certificate first, leads to one of the roots and is good for a server of that
/// name or address today.
bool leadsToRoot(const QList<QSslCertificate>& chain, const QList<QSslCertificate>& roots, const QString& host)
{
    const Certificate server = chain.isEmpty() ? nullptr : toOpenSsl(chain.first());
    if (!server)
        return false;
    const Store store(X509_STORE_new());
    for (const QSslCertificate& root : roots)
        if (const Certificate made = toOpenSsl(root))
            X509_STORE_add_cert(store.get(), made.get());
    const Certificates intermediates(sk_X509_new_null());
    for (const QSslCertificate& certificate : chain.sliced(1))
        if (Certificate made = toOpenSsl(certificate); made && sk_X509_push(intermediates.get(), made.get()))
            made.release();

    const Context context(X509_STORE_CTX_new());
    if (!X509_STORE_CTX_init(context.get(), store.get(), server.get(), intermediates.get()))
        return false;
    X509_VERIFY_PARAM* check = X509_STORE_CTX_get0_param(context.get());
    X509_VERIFY_PARAM_set_purpose(check, X509_PURPOSE_SSL_SERVER);
    const QByteArray name = host.toUtf8();
    if (QHostAddress(host).isNull())
        X509_VERIFY_PARAM_set1_host(check, name.constData(), size_t(name.size()));
    else
        X509_VERIFY_PARAM_set1_ip_asc(check, name.constData());
    return X509_verify_cert(context.get()) == 1;
}

/// The view's class is private, so its signals are connected by name.
class Rules : public QObject {
    Q_OBJECT

public:
    Rules(QQuickItem& view, WebEngineRules rules)
        : _rules(std::move(rules))
    {
        connect(&view, SIGNAL(certificateError(QWebEngineCertificateError)), this,
                SLOT(check(QWebEngineCertificateError)));
        connect(&view, SIGNAL(navigationRequested(QWebEngineNavigationRequest*)), this,
                SLOT(check(QWebEngineNavigationRequest*)));
        // Qt WebView gives each view a profile of its own.
        if (QObject* profile = view.property("profile").value<QObject*>())
            connect(profile, SIGNAL(downloadRequested(QQuickWebEngineDownloadRequest*)), this, SLOT(refuseDownload()));
        if (auto* settings = view.property("settings").value<QObject*>())
            settings->setProperty("localContentCanAccessFileUrls", false);
    }

    ~Rules() override
    {
        if (_reader)
            _reader->wait();
    }

private Q_SLOTS:
    void check(const QWebEngineCertificateError& error)
    {
        // The engine has checked all else already, and an error of its own stands.
        if (error.type() != QWebEngineCertificateError::CertificateAuthorityInvalid || !error.isOverridable())
            return;
        _waiting.append(error);
        _waiting.last().defer();
        if (_roots)
            decide();
        else if (!_reader)
            readRoots();
    }

    void check(QWebEngineNavigationRequest* request)
    {
        if (!request->isMainFrame())
            return;
        const QString scheme = request->url().scheme();
        const bool redirected = request->navigationType() == QWebEngineNavigationRequest::RedirectNavigation;
        if (redirected && _scheme == u"https" && scheme == u"http") {
            request->reject();
            _rules.refuse(QStringLiteral("The server redirects to an unencrypted connection."));
            return;
        }
        _scheme = scheme;
    }

    /// Unless it is accepted here, the engine drops the download as soon as this returns.
    void refuseDownload() { _rules.refuse(QStringLiteral("The address is not a page.")); }

private:
    /// Reading the system's roots takes some frames.
    void readRoots()
    {
        _reader.reset(QThread::create([this] { _read = _rules.roots(); }));
        connect(_reader.get(), &QThread::finished, this, [this] {
            std::exchange(_reader, nullptr)->wait();
            _roots = std::move(_read);
            decide();
        });
        _reader->start();
    }

    void decide()
    {
        for (QWebEngineCertificateError& error : std::exchange(_waiting, {})) {
            if (leadsToRoot(error.certificateChain(), *_roots, error.url().host()))
                error.acceptCertificate();
            else
                error.rejectCertificate();
        }
    }

    WebEngineRules _rules;
    QList<QWebEngineCertificateError> _waiting;
    std::optional<QList<QSslCertificate>> _roots;
    /// The reader's, while there is one.
    QList<QSslCertificate> _read;
    std::unique_ptr<QThread> _reader;
    /// That of the address that the page's present load was last sent to.
    QString _scheme;
};

} // namespace

QObject* qelvoApplyWebEngineRules(QQuickItem& view, WebEngineRules rules)
{
    return view.inherits("QQuickWebEngineView") ? new Rules(view, std::move(rules)) : nullptr;
}

} // namespace ry

#include "WebEngineRules.moc"
