#include "ryPlatform/classes/Package.h"

#include "ryPlatform/Settings.h"
#include "ryPlatform/classes/PackageEntry.h"
#include "ryPlatform/files/Files.h"
#include "ryPlatform/zip/ZipArchive.h"

#include <QFile>
#include <QFileInfo>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

namespace ry::package {
namespace {

using EntryPoint = decltype(&qelvoRegisterClasses);
constexpr auto entryPointName = "qelvoRegisterClasses";
constexpr auto entryPointHeader = "ryPlatform/classes/PackageEntry.h";

template<typename T, typename Release>
auto own(T* object, Release release)
{
    return std::unique_ptr<T, Release>(object, release);
}

const unsigned char* octets(const QByteArray& bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

/// Loads from a file that exists only in this process's memory, so nobody can swap the bytes after their check.
Result<EntryPoint> link(const QByteArray& library)
{
    const int descriptor = memfd_create("qelvo-package", MFD_CLOEXEC);
    auto closeDescriptor = qScopeGuard([descriptor] { close(descriptor); });
    QFile file;
    if (!file.open(descriptor, QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(library) != library.size())
        return Failure{"Cannot hold the library in memory: " + file.errorString()};

    void* handle = dlopen("/proc/self/fd/" + QByteArray::number(descriptor), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return Failure{"Cannot load the library: " + QString::fromLocal8Bit(dlerror())};

    // The dynamic linker knows a library by its path, and would answer with this one if the number were used again.
    closeDescriptor.dismiss();
    const auto entryPoint = reinterpret_cast<EntryPoint>(dlsym(handle, entryPointName));
    if (!entryPoint) {
        // Defined without the header, the function gets a C++ name that nobody looks for.
        return Failure{QStringLiteral("The library does not export the C function %1: include %2 in the source that "
                                      "defines it")
                           .arg(entryPointName, entryPointHeader),
                       QStringLiteral("PACKAGE_WITHOUT_ENTRY_POINT ") + entryPointHeader};
    }
    return entryPoint;
}

} // namespace

QString keyRemedy()
{
    return "PACKAGE_NOT_SIGNED_FOR " + QFileInfo(settings::publisherKey()).fileName();
}

Result<VerifiedLibrary> verify(const QByteArray& library, const QByteArray& signature)
{
    const Result<QByteArray> pem = files::read(settings::publisherKey());
    if (!pem)
        return Failure{"The publisher's key is missing. " + pem.error()};

    // OpenSSL queues its errors per thread, where the next TLS connection would find them.
    const auto clearErrors = qScopeGuard([] { ERR_clear_error(); });
    const auto source = own(BIO_new_mem_buf(pem->constData(), int(pem->size())), BIO_free);
    const auto key = own(PEM_read_bio_PUBKEY(source.get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
    if (!key || EVP_PKEY_id(key.get()) != EVP_PKEY_ED25519)
        return Failure{settings::publisherKey() + " is no public Ed25519 key"};

    const auto context = own(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1
        || EVP_DigestVerify(context.get(), octets(signature), signature.size(), octets(library), library.size()) != 1) {
        // Changed bytes and a package signed for another key look alike here; the second is what an author meets.
        return Failure{QStringLiteral("The library does not bear the publisher's signature for the key in %1: sign the "
                                      "package with the private half of that key, or name the public half of its "
                                      "signer's key in QELVO_PUBLISHER_KEY")
                           .arg(settings::publisherKey()),
                       keyRemedy()};
    }
    return VerifiedLibrary(library, signature);
}

Result<Contents> read(const QString& nativePath)
{
    const Result<ZipArchive> archive = ZipArchive::open(nativePath);
    if (!archive)
        return archive.failure();
    Result<QByteArray> library = archive->read(libraryEntry);
    if (!library)
        return library.failure();
    Result<QByteArray> signature = archive->read(signatureEntry);
    if (!signature)
        return Failure{"It has no signature. " + signature.error()};
    return Contents{std::move(*library), std::move(*signature)};
}

Result<VerifiedLibrary> readVerified(const QString& nativePath)
{
    const Result<Contents> contents = read(nativePath);
    return contents ? verify(contents->library, contents->signature) : contents.failure();
}

Status loadLibrary(const VerifiedLibrary& library)
{
    if (library.bytes().isEmpty())
        return Failure{QStringLiteral("The library has not been verified")};

    // A verified signature identifies its library, so switching to and fro between two skins maps each only once.
    static QHash<QByteArray, EntryPoint> linked;
    if (!linked.contains(library.signature())) {
        const Result<EntryPoint> entryPoint = link(library.bytes());
        if (!entryPoint)
            return entryPoint.failure();
        linked.insert(library.signature(), *entryPoint);
    }
    linked.value(library.signature())(ClassRegistry::instance());
    return {};
}

} // namespace ry::package
