#include "ryToolkit/qml/WebEngineRules.h"

#include <QBuffer>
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

#include <memory>

namespace ry {
namespace {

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
        if (_judge)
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
        _reader.reset(QThread::create([this] { _read = _rules.trust(); }));
        connect(_reader.get(), &QThread::finished, this, [this] {
            std::exchange(_reader, nullptr)->wait();
            _judge = std::move(_read);
            decide();
        });
        _reader->start();
    }

    void decide()
    {
        for (QWebEngineCertificateError& error : std::exchange(_waiting, {})) {
            const CertificateVerdict verdict = _judge(error.certificateChain(), error.url().host());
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
    WebEngineRules::Judge _judge;
    /// The reader's, while there is one.
    WebEngineRules::Judge _read;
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
