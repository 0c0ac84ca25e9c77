#pragma once

#include <QList>
#include <QSslCertificate>

#include <memory>

using X509_STORE = struct x509_store_st;

namespace ry {

/// What `CertificateCheck` makes of a server's chain.
struct CertificateVerdict {
    bool isTrusted = false;
    /// Why not, for the certificate's dates, name, key or signature. Empty where the chain leads to none of the roots.
    QString cause;
};

/// The one check that a server's certificate passes, on every connection of the app and in the web view: the rules
/// that the browser engine holds its own roots to. The chain leads to one of the roots; the host is found among the
/// subject's alternative names only, never in its common name; a wildcard stands for a whole label; and no key is
/// shorter than 1024 bits, nor any signature below the root made with MD5 or SHA-1. Those are the rules of OpenSSL's
/// first level of security.
///
/// Making one reads the roots, which takes some frames. A check is cheap to copy, and judges on any thread.
class CertificateCheck {
public:
    explicit CertificateCheck(const QList<QSslCertificate>& roots);

    /// `chain` is the server's certificate followed by those that it sent with it. `host` is a name or an address.
    /// A higher `level` of OpenSSL's security asks for longer keys and stronger signatures.
    CertificateVerdict judge(const QList<QSslCertificate>& chain, const QString& host, int level = 1) const;

private:
    std::shared_ptr<X509_STORE> _roots;
};

} // namespace ry
