/*
 * Builds a throwaway chain of certificates with OpenSSL: a root that signs itself, an intermediate
 * signed by the root, and server certificates signed by the intermediate. The constructor makes
 * the first two, issue() adds a server certificate to order, and trust() writes the root to the
 * file that QELVO_CA_FILE then names. Certificates all come from make() and leave as PEM text.
 */
#include "support/Certificates.h"

#include "ryPlatform/Owned.h"

#include <QDateTime>
#include <QFile>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <functional>
#include <stdexcept>

namespace ry::test {
namespace {

using Key = Owned<EVP_PKEY, EVP_PKEY_free>;
using Certificate = Owned<X509, X509_free>;

void require(bool done)
{
    if (!done)
        throw std::runtime_error("A test certificate cannot be made.");
}

Key rsaKey(int bits)
{
    Key key(EVP_RSA_gen(unsigned(bits)));
    require(key != nullptr);
    return key;
}

// Adds one extension, with its value written as in OpenSSL's configuration. The public key must be
// set beforehand, since "hash" computes the key identifier from the subject in the context.
void extend(X509& certificate, X509& issuer, int nid, const QString& value)
{
    X509V3_CTX context;
    X509V3_set_ctx(&context, &issuer, &certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value.toLatin1().constData());
    // X509_add_ext stores a copy, placed last because of the -1, so the extension made here still
    // has to be freed.
    require(extension && X509_add_ext(&certificate, extension, -1));
    X509_EXTENSION_free(extension);
}

struct Request {
    QString commonName;
    EVP_PKEY& key;
    bool isAuthority = false;
    QStringList altNames;
    int firstDay = -1;
    int lastDay = 30;
};

/// Signs with the issuer's key. Without an issuer the certificate signs itself.
Certificate make(const Request& request, X509* issuer, EVP_PKEY& issuerKey, const QString& digest)
{
    static long serial = 1;
    Certificate made(X509_new());
    X509* certificate = made.get();
    // Validity counts from the present second: a firstDay of -1 gives -86400 seconds, this time
    // yesterday, and a lastDay of 30 gives 2592000 seconds from now. The serial is raised before
    // use, so certificates of one issuer differ in it.
    require(X509_set_version(certificate, X509_VERSION_3)
            && ASN1_INTEGER_set(X509_get_serialNumber(certificate), ++serial)
            && X509_gmtime_adj(X509_getm_notBefore(certificate), long(request.firstDay) * 86400)
            && X509_gmtime_adj(X509_getm_notAfter(certificate), long(request.lastDay) * 86400)
            && X509_set_pubkey(certificate, &request.key));
    X509_NAME* name = X509_get_subject_name(certificate);
    const QByteArray commonName = request.commonName.toUtf8();
    require(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8,
                                       reinterpret_cast<const unsigned char*>(commonName.constData()), -1, -1, 0));
    // The subject is complete by now, so a certificate that signs itself can copy its own name as
    // the issuer's.
    if (!issuer)
        issuer = certificate;
    require(X509_set_issuer_name(certificate, X509_get_subject_name(issuer)));

    extend(*certificate, *issuer, NID_basic_constraints,
           request.isAuthority ? "critical,CA:TRUE" : "critical,CA:FALSE");
    extend(*certificate, *issuer, NID_key_usage,
           request.isAuthority ? "critical,keyCertSign,cRLSign" : "critical,digitalSignature,keyEncipherment");
    extend(*certificate, *issuer, NID_subject_key_identifier, "hash");
    if (!request.isAuthority)
        extend(*certificate, *issuer, NID_ext_key_usage, "serverAuth");
    if (!request.altNames.isEmpty())
        extend(*certificate, *issuer, NID_subject_alt_name, request.altNames.join(','));
    // Signing comes last because the signature covers the fields and extensions set above.
    require(X509_sign(certificate, &issuerKey, EVP_get_digestbyname(digest.toLatin1().constData())) > 0);
    return made;
}

QByteArray pem(const std::function<int(BIO*)>& write)
{
    const Owned<BIO, BIO_free> out(BIO_new(BIO_s_mem()));
    require(out && write(out.get()));
    char* bytes = nullptr;
    const long size = BIO_get_mem_data(out.get(), &bytes);
    // The bytes belong to the BIO, so they are copied into the result before `out` is freed.
    return {bytes, qsizetype(size)};
}

QByteArray pem(X509& certificate)
{
    return pem([&](BIO* out) { return PEM_write_bio_X509(out, &certificate); });
}

QByteArray pem(EVP_PKEY& key)
{
    return pem([&](BIO* out) { return PEM_write_bio_PrivateKey(out, &key, nullptr, nullptr, 0, nullptr, nullptr); });
}

} // namespace

// The members are initialized in the order they stand in, which has to keep each key before its
// certificate and the root before the intermediate it signs.
struct TestAuthority::Keys {
    Key rootKey = Key(EVP_EC_gen("P-256"));
    Certificate root = make({.commonName = "Qelvo Test Root", .key = *rootKey, .isAuthority = true, .lastDay = 3650},
                            nullptr, *rootKey, "SHA256");
    /// RSA, which alone signs with every digest.
    Key intermediateKey = rsaKey(2048);
    Certificate intermediate =
        make({.commonName = "Qelvo Test Intermediate", .key = *intermediateKey, .isAuthority = true, .lastDay = 3650},
             root.get(), *rootKey, "SHA256");
    /// The servers' keys of 2048 bits are one.
    Key serverKey = rsaKey(2048);
};

TestAuthority::TestAuthority()
    : _keys(std::make_unique<Keys>())
{
}

TestAuthority::~TestAuthority()
{
    // Another authority or a trusted server may have set the variable since, so it is cleared only
    // if it points into this folder.
    if (qgetenv("QELVO_CA_FILE").startsWith(_folder.path().toLocal8Bit()))
        qunsetenv("QELVO_CA_FILE");
}

QString TestAuthority::day(int offset)
{
    return QDateTime::currentDateTimeUtc().addDays(offset).date().toString(Qt::ISODate);
}

void TestAuthority::trust()
{
    const QString path = _folder.filePath("root.pem");
    QFile file(path);
    require(file.open(QIODevice::WriteOnly) && file.write(pem(*_keys->root)) > 0);
    qputenv("QELVO_CA_FILE", path.toLocal8Bit());
}

ServerIdentity TestAuthority::issue(const Order& order)
{
    // A null key stands for the shared one of 2048 bits. Any other size gets a key of its own,
    // which must live until its PEM is written below.
    Key ownKey = order.rsaBits == 2048 ? nullptr : rsaKey(order.rsaBits);
    EVP_PKEY& key = ownKey ? *ownKey : *_keys->serverKey;
    const Certificate server = make({.commonName = order.commonName,
                                     .key = key,
                                     .altNames = order.altNames,
                                     .firstDay = order.firstDay,
                                     .lastDay = order.lastDay},
                                    _keys->intermediate.get(), *_keys->intermediateKey, order.digest);
    return {.chain = pem(*server) + pem(*_keys->intermediate), .key = pem(key)};
}

} // namespace ry::test
