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

#include <cstring>
#include <optional>

#include <dlfcn.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

namespace ry::package {
namespace {

using EntryFunction = decltype(&qelvoRegisterClasses);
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

/// Where the package header puts the identity of the headers that a package was built against.
constexpr QByteArrayView identitySection(".qelvo.headers");
constexpr QByteArrayView ownIdentity(QELVO_LIBRARY_IDENTITY);

/// An object of type T at the offset, copied out since the bytes keep no alignment; none when it would end past them.
template<typename T>
std::optional<T> objectAt(QByteArrayView bytes, std::uint64_t offset)
{
    if (offset > std::uint64_t(bytes.size()) || sizeof(T) > bytes.size() - offset)
        return std::nullopt;
    T object;
    std::memcpy(&object, bytes.data() + offset, sizeof(T));
    return object;
}

/// The bytes of the named section of a shared library for this machine, read from the file alone, so that none of its
/// code runs. None when it has no such section or is no such library.
std::optional<QByteArrayView> section(QByteArrayView library, QByteArrayView name)
{
    constexpr unsigned char nativeClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
    const auto header = objectAt<ElfW(Ehdr)>(library, 0);
    if (!header || std::memcmp(header->e_ident, ELFMAG, SELFMAG) != 0 || header->e_ident[EI_CLASS] != nativeClass
        || header->e_shentsize != sizeof(ElfW(Shdr)) || header->e_shstrndx >= header->e_shnum)
        return std::nullopt;
    const auto sectionHeader = [&](unsigned index) {
        return objectAt<ElfW(Shdr)>(library, header->e_shoff + std::uint64_t(index) * sizeof(ElfW(Shdr)));
    };
    const auto contents = [&](const ElfW(Shdr) & entry) -> std::optional<QByteArrayView> {
        if (entry.sh_type == SHT_NOBITS || entry.sh_offset > std::uint64_t(library.size())
            || entry.sh_size > library.size() - entry.sh_offset)
            return std::nullopt;
        return library.sliced(qsizetype(entry.sh_offset), qsizetype(entry.sh_size));
    };
    const auto names = sectionHeader(header->e_shstrndx);
    const std::optional<QByteArrayView> nameTable = names ? contents(*names) : std::nullopt;
    if (!nameTable)
        return std::nullopt;
    for (unsigned index = 0; index < header->e_shnum; ++index) {
        const auto entry = sectionHeader(index);
        if (!entry || entry->sh_name >= nameTable->size())
            return std::nullopt;
        const QByteArrayView entryName = nameTable->sliced(qsizetype(entry->sh_name));
        if (entryName.indexOf('\0') == name.size() && entryName.startsWith(name))
            return contents(*entry);
    }
    return std::nullopt;
}

/// How the library's entry point is declared, read from the names of its dynamic symbols.
enum class EntryPoint { Exported, WithCppName, Missing };

EntryPoint entryPointOf(const QByteArray& library)
{
    const std::optional<QByteArrayView> names = section(library, ".dynstr");
    if (!names)
        return EntryPoint::Missing;
    bool withCppName = false;
    for (const QByteArray& name : QByteArray::fromRawData(names->data(), names->size()).split('\0')) {
        if (name == entryPointName)
            return EntryPoint::Exported;
        // Declared without the package header, the function gets a C++ name that nobody looks for.
        withCppName = withCppName || (name.startsWith("_Z") && name.contains(entryPointName));
    }
    return withCppName ? EntryPoint::WithCppName : EntryPoint::Missing;
}

/// The header is missing from the source that defines the function, or the function from every source.
Failure entryPointFailure(EntryPoint entryPoint)
{
    if (entryPoint == EntryPoint::WithCppName) {
        return Failure{
            QStringLiteral("The library's %1 has a C++ name, so it cannot be found: include %2 in the source "
                           "that defines it")
                .arg(QLatin1String(entryPointName), QLatin1String(entryPointHeader)),
            QStringLiteral("PACKAGE_ENTRY_POINT_WITHOUT_HEADER ") + entryPointHeader, refusalCode};
    }
    return Failure{QStringLiteral("The library defines no %1, which adds its classes: define it in a source that "
                                  "includes %2")
                       .arg(QLatin1String(entryPointName), QLatin1String(entryPointHeader)),
                   QStringLiteral("PACKAGE_WITHOUT_ENTRY_POINT ") + entryPointHeader, refusalCode};
}

/// Refuses a library built against other headers than this library's, or without an entry point, before any of its
/// code runs: a class that they lay out otherwise would crash the program at some later call instead of failing here.
/// Each source that included the package header left a copy of what it was built against, so all of them must agree
/// with ours.
Status checkBuild(const QByteArray& library)
{
    const QString version = QString::fromLatin1(ownIdentity.first(ownIdentity.indexOf(' ')));
    const EntryPoint entryPoint = entryPointOf(library);
    QByteArrayList identities;
    if (const std::optional<QByteArrayView> records = section(library, identitySection))
        identities = QByteArray::fromRawData(records->data(), records->size()).split('\0');
    identities.removeAll(QByteArray());
    if (identities.isEmpty()) {
        // No source included the package header. Without it, a defined entry point has a C++ name, unless it was
        // declared by hand or the package was built against a version of the library that wrote no identity.
        if (entryPoint != EntryPoint::Exported)
            return entryPointFailure(entryPoint);
        return Failure{
            QStringLiteral("The library does not name the headers that it was built against: include %1 in "
                           "the source that defines %2, rather than declaring it, and build the package "
                           "against this version of the library, %3")
                .arg(QLatin1String(entryPointHeader), QLatin1String(entryPointName), QLatin1String(ownIdentity)),
            "PACKAGE_WITHOUT_LIBRARY_IDENTITY " + version, refusalCode};
    }
    for (const QByteArray& identity : identities) {
        if (identity != ownIdentity) {
            return Failure{QStringLiteral("The library was built against the headers %1, not against those of this "
                                          "library, %2: build the package again against this version of the library")
                               .arg(QString::fromUtf8(identity), QLatin1String(ownIdentity)),
                           "PACKAGE_BUILT_FOR_OTHER_LIBRARY " + version, refusalCode};
        }
    }
    if (entryPoint != EntryPoint::Exported)
        return entryPointFailure(entryPoint);
    return {};
}

/// Loads from a file that exists only in this process's memory, so nobody can swap the bytes after their check.
Result<EntryFunction> link(const QByteArray& library)
{
    if (const Status built = checkBuild(library); !built)
        return built.failure();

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
    const auto entryPoint = reinterpret_cast<EntryFunction>(dlsym(handle, entryPointName));
    if (!entryPoint)
        return entryPointFailure(EntryPoint::Missing);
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
    static QHash<QByteArray, EntryFunction> linked;
    if (!linked.contains(library.signature())) {
        const Result<EntryFunction> entryPoint = link(library.bytes());
        if (!entryPoint)
            return entryPoint.failure();
        linked.insert(library.signature(), *entryPoint);
    }
    linked.value(library.signature())(ClassRegistry::instance());
    return {};
}

} // namespace ry::package
