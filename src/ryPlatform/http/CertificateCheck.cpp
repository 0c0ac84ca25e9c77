/*
 * Verifies a server's chain with OpenSSL against a store of roots, filled once and shared by the
 * copies of a check. `judge` brings Qt's certificates over in DER form, sets purpose, level and
 * host in a context made for that call, and runs the verification. When that fails, the error left
 * in the context is turned into a sentence, or into an empty cause.
 */
#include "ryPlatform/http/CertificateCheck.h"

#include "ryPlatform/Owned.h"

#include <QDate>
#include <QHostAddress>

#include <openssl/x509_vfy.h>
#include <openssl/x509v3.h>

namespace ry {
namespace {

using Certificate = Owned<X509, X509_free>;
using Context = Owned<X509_STORE_CTX, X509_STORE_CTX_free>;
// Frees the certificates together with the stack, so the stack must own whatever is pushed onto
// it.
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
    // `tm` counts years from 1900 and months from 0, so 124, 0 and 5 give 2024-01-05.
    tm day{};
    return ASN1_TIME_to_tm(time, &day) ? QDate(day.tm_year + 1900, day.tm_mon + 1, day.tm_mday).toString(Qt::ISODate)
                                       : QString();
}

/// Names what the check found wrong, or gives nothing where all there is to say is that the authority is unknown.
QString causeOf(X509_STORE_CTX& context, const QString& host)
{
    X509* certificate = X509_STORE_CTX_get_current_cert(&context);
    // Depth 0 is the server's own certificate, and greater depths lead towards the root.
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

} // namespace

CertificateCheck::CertificateCheck(const QList<QSslCertificate>& roots)
    : _roots(X509_STORE_new(), X509_STORE_free)
{
    // The store takes a reference of its own, so `made` can drop its one here. A root that does
    // not convert is left out.
    for (const QSslCertificate& root : roots)
        if (const Certificate made = toOpenSsl(root))
            X509_STORE_add_cert(_roots.get(), made.get());
}

CertificateVerdict CertificateCheck::judge(const QList<QSslCertificate>& chain, const QString& host, int level) const
{
    const Certificate server = chain.isEmpty() ? nullptr : toOpenSsl(chain.first());
    // An empty chain, or a first certificate that does not convert, ends as not trusted and
    // without a cause.
    if (!server)
        return {};
    const Certificates intermediates(sk_X509_new_null());
    // The stack owns a certificate only once the push has succeeded. Releasing it then prevents a
    // second free, while one that was not pushed is freed by `made`.
    for (const QSslCertificate& certificate : chain.sliced(1))
        if (Certificate made = toOpenSsl(certificate); made && sk_X509_push(intermediates.get(), made.get()))
            made.release();

    const Context context(X509_STORE_CTX_new());
    if (!context || !X509_STORE_CTX_init(context.get(), _roots.get(), server.get(), intermediates.get()))
        return {};
    X509_VERIFY_PARAM* check = X509_STORE_CTX_get0_param(context.get());
    X509_VERIFY_PARAM_set_purpose(check, X509_PURPOSE_SSL_SERVER);
    X509_VERIFY_PARAM_set_auth_level(check, level);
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

} // namespace ry
