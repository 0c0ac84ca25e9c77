#include "ryToolkit/qml/WebEngineRules.h"

#include "ryPlatform/Owned.h"

#include <QBuffer>
#include <QDate>
#include <QHostAddress>
#include <QJSEngine>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWebEngineProfile>
#include <QThread>
#include <QWebEngineCertificateError>
#include <QWebEngineNavigationRequest>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

#include <openssl/x509_vfy.h>
#include <openssl/x509v3.h>

#include <memory>
#include <optional>

namespace ry {
namespace {

using Certificate = Owned<X509, X509_free>;
using Store = Owned<X509_STORE, X509_STORE_free>;
using Context = Owned<X509_STORE_CTX, X509_STORE_CTX_free>;
void freeCertificates(STACK_OF(X509) * certificates)
{
    sk_X509_pop_free(certificates, X509_free);
}
using Certificates = Owned<STACK_OF(X509), freeCertificates>;

Certificate toOpenSsl(const QSslCertificate& certificate)
{
    const QByteArray der = certificate.toDer();
    const auto* bytes = reinterpret_cast<const unsigned char*>(der.constData());
    return Certificate(d2i_X509(nullptr, &bytes, long(der.size())));
}

QString dayOf(const ASN1_TIME* time)
{
    tm day{};
    return ASN1_TIME_to_tm(time, &day) ? QDate(day.tm_year + 1900, day.tm_mon + 1, day.tm_mday).toString(Qt::ISODate)
                                       : QString();
}

/// Names what the check found wrong, or gives nothing where the engine's own word, that the authority is unknown, is
/// all there is to say.
QString causeOf(X509_STORE_CTX& context, const QString& host)
{
    X509* certificate = X509_STORE_CTX_get_current_cert(&context);
    const QString whose = X509_STORE_CTX_get_error_depth(&context) == 0
                            ? QStringLiteral("The server's certificate")
                            : QStringLiteral("A certificate of the server's chain");
    switch (X509_STORE_CTX_get_error(&context)) {
    case X509_V_ERR_CERT_HAS_EXPIRED:
        return whose + " expired on " + dayOf(X509_get0_notAfter(certificate)) + '.';
    case X509_V_ERR_CERT_NOT_YET_VALID:
        return whose + " is valid only from " + dayOf(X509_get0_notBefore(certificate)) + '.';
    case X509_V_ERR_HOSTNAME_MISMATCH:
    case X509_V_ERR_IP_ADDRESS_MISMATCH:
        return "The server's certificate is not made out to " + host + '.';
    case X509_V_ERR_CA_MD_TOO_WEAK: {
        int digest = NID_undef;
        X509_get_signature_info(certificate, &digest, nullptr, nullptr, nullptr);
        return whose + " is signed with " + QString::fromLatin1(OBJ_nid2sn(digest)) + ", which is no longer safe.";
    }
    case X509_V_ERR_EE_KEY_TOO_SMALL:
    case X509_V_ERR_CA_KEY_TOO_SMALL:
        return whose + " has a key of " + QString::number(EVP_PKEY_get_bits(X509_get0_pubkey(certificate)))
             + " bits, too short to be safe.";
    default:
        return {};
    }
}

/// A certificate that leads to one of the roots is held to the engine's rules for its own roots: the host is found
/// among the subject's alternative names only, a wildcard stands for a whole label, and no key is shorter than 1024
/// bits nor any signature below the trusted root made with MD5 or SHA-1. Those are the rules of OpenSSL's first
/// level of security.
struct Verdict {
    bool isTrusted = false;
    /// Why not, where it is more than that the authority is unknown.
    QString cause;
};

Verdict judge(const QList<QSslCertificate>& chain, const QList<QSslCertificate>& roots, const QString& host)
{
    const Certificate server = chain.isEmpty() ? nullptr : toOpenSsl(chain.first());
    if (!server)
        return {};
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
        return {};
    X509_VERIFY_PARAM* check = X509_STORE_CTX_get0_param(context.get());
    X509_VERIFY_PARAM_set_purpose(check, X509_PURPOSE_SSL_SERVER);
    X509_VERIFY_PARAM_set_auth_level(check, 1);
    X509_VERIFY_PARAM_set_hostflags(check, X509_CHECK_FLAG_NEVER_CHECK_SUBJECT | X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
    const QByteArray name = host.toUtf8();
    if (QHostAddress(host).isNull())
        X509_VERIFY_PARAM_set1_host(check, name.constData(), size_t(name.size()));
    else
        X509_VERIFY_PARAM_set1_ip_asc(check, name.constData());
    if (X509_verify_cert(context.get()) == 1)
        return {.isTrusted = true};
    return {.cause = causeOf(*context, host)};
}

constexpr char longTextScheme[] = "qelvo-text";

/// Loading the plug-in registers the scheme, before the engine makes the profile of the first view.
[[maybe_unused]] const bool isLongTextSchemeRegistered = [] {
    QWebEngineUrlScheme scheme(longTextScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    // As for a text in an address, the page's origin is its own.
    scheme.setFlags(QWebEngineUrlScheme::NoAccessAllowed);
    QWebEngineUrlScheme::registerScheme(scheme);
    return true;
}();

/// Serves the texts that are too long for the address that the engine would put them in. Like the engine, which keeps
/// the address of each shorter text in the page's history, it keeps them all for the page's history.
class LongTexts : public QWebEngineUrlSchemeHandler {
public:
    QUrl keep(const QString& text, const QString& type)
    {
        _texts.append({.body = text.toUtf8(), .type = type.toUtf8() + ";charset=utf-8"});
        return QUrl(QLatin1String(longTextScheme) + ':' + QString::number(_texts.size()));
    }

    void requestStarted(QWebEngineUrlRequestJob* job) override
    {
        bool isNumber = false;
        const qsizetype index = job->requestUrl().path().toLongLong(&isNumber) - 1;
        if (!isNumber || index < 0 || index >= _texts.size())
            return job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        auto* body = new QBuffer(job);
        body->setData(_texts[index].body);
        body->open(QIODevice::ReadOnly);
        job->reply(_texts[index].type, body);
    }

private:
    struct Text {
        QByteArray body;
        QByteArray type;
    };
    QList<Text> _texts;
};

/// No page reaches the app's own resources, nor a long text but as the page that the app shows.
class ResourcesKeptOut : public QWebEngineUrlRequestInterceptor {
public:
    void interceptRequest(QWebEngineUrlRequestInfo& request) override
    {
        const QString scheme = request.requestUrl().scheme();
        const bool isShown =
            request.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMainFrame && request.initiator().isEmpty();
        if (scheme == u"qrc" || (scheme == QLatin1String(longTextScheme) && !isShown))
            request.block(true);
    }
};

/// A page that asks for the position, the camera, the microphone or to notify is told no at once, so that it can go
/// on. The enumeration of what it asks for is private, so a script of the view's engine passes it back.
void denyPermissions(QQuickItem& view)
{
    QQmlEngine* engine = qmlEngine(&view) ? qmlEngine(&view) : qmlEngine(view.parentItem());
    if (!engine)
        return;
    QJSEngine::setObjectOwnership(&view, QJSEngine::CppOwnership);
    engine
        ->evaluate("view => view.featurePermissionRequested.connect("
                   "(origin, feature) => view.grantFeaturePermission(origin, feature, false))")
        .call({engine->newQObject(&view)});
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
        if (auto* settings = view.property("settings").value<QObject*>())
            settings->setProperty("localContentCanAccessFileUrls", false);
        // Qt WebView gives each view a profile of its own.
        _profile = qobject_cast<QQuickWebEngineProfile*>(view.property("profile").value<QObject*>());
        if (_profile) {
            _profile->setUrlRequestInterceptor(&_resourcesKeptOut);
            _profile->installUrlSchemeHandler(longTextScheme, &_longTexts);
        }
        denyPermissions(view);
    }

    ~Rules() override
    {
        if (_profile) {
            _profile->setUrlRequestInterceptor(nullptr);
            _profile->removeUrlSchemeHandler(&_longTexts);
        }
        if (_reader)
            _reader->wait();
    }

    /// Where the page's engine finds a text that is too long for an address of its own.
    Q_INVOKABLE QUrl addressOfLongText(const QString& text, const QString& type) { return _longTexts.keep(text, type); }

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
        _address = request->url();
        const QString scheme = _address.scheme();
        const bool redirected = request->navigationType() == QWebEngineNavigationRequest::RedirectNavigation;
        if (redirected && _scheme == u"https" && scheme == u"http") {
            request->reject();
            _rules.refuse(QStringLiteral("The server redirects to an unencrypted connection."));
            return;
        }
        _scheme = scheme;
    }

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
            const Verdict verdict = judge(error.certificateChain(), *_roots, error.url().host());
            if (verdict.isTrusted) {
                error.acceptCertificate();
                continue;
            }
            // A part of the page that fails leaves the page to load.
            if (!verdict.cause.isEmpty() && error.url() == _address)
                _rules.refuse(verdict.cause);
            error.rejectCertificate();
        }
    }

    WebEngineRules _rules;
    ResourcesKeptOut _resourcesKeptOut;
    LongTexts _longTexts;
    QPointer<QQuickWebEngineProfile> _profile;
    QList<QWebEngineCertificateError> _waiting;
    std::optional<QList<QSslCertificate>> _roots;
    /// The reader's, while there is one.
    QList<QSslCertificate> _read;
    std::unique_ptr<QThread> _reader;
    /// The address that the page's present load was last sent to, and its scheme.
    QUrl _address;
    QString _scheme;
};

} // namespace

QObject* qelvoApplyWebEngineRules(QQuickItem& view, WebEngineRules rules)
{
    return view.inherits("QQuickWebEngineView") ? new Rules(view, std::move(rules)) : nullptr;
}

} // namespace ry

#include "WebEngineRules.moc"
