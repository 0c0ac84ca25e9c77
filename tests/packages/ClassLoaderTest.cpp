/*
 * Loads classes from signed packages in the storage directory and checks what they say or why they
 * are refused. The helpers write a package to a fixed path, load it and return one string, either
 * the greeting or the failure. An environment variable set by the packages' own code tells whether
 * any of it has run. The last test takes a class from the registry instead.
 */
#include "ryCommonLibrary/tools/files/ClassLoader.h"

#include "packages/greeter/Greeter.h"
#include "ryPlatform/files/Files.h"
#include "ryPlatform/files/Storage.h"
#include "ryPlatform/zip/ZipArchive.h"
#include "support/Archives.h"
#include "support/Mentions.h"
#include "support/Outcome.h"
#include "support/ScriptedDevice.h"

namespace ry::test {
namespace {

QByteArray greeter(const QString& version)
{
    return *files::read(QELVO_GREETERS "/" + version + ".qpkg");
}

/// What the class of that package says, or why it cannot be loaded.
QString greetingOf(const QByteArray& package, const QString& className = "greetings::Hello")
{
    // Every package goes to the same path, so a loader that remembered classes by path would greet
    // with the wrong version.
    EXPECT_TRUE(files::replace(storage::path("greeter.qpkg"), package));
    ClassLoader<Greeter> loader("storage:/greeter.qpkg", className);
    Outcome outcome(loader);
    loader.load();
    const QString report = outcome.next();
    // A class must be there exactly when "complete" was reported, and not after a failure.
    EXPECT_EQ(report == "complete", bool(loader.loadedClass()));
    return loader.loadedClass() ? loader.loadedClass().create()->greet() : report;
}

TEST(ClassLoader, LoadsEachVersionOfASignedPackage)
{
    for (const char* version : {"first", "second", "first"})
        EXPECT_EQ(greetingOf(greeter(version)), version);
    EXPECT_THAT(greetingOf(greeter("first"), "greetings::Bye"), Mentions("greetings::Bye is not defined"));
}

TEST(ClassLoader, RunsNoCodeThatThePublisherHasNotSigned)
{
    ASSERT_EQ(greetingOf(greeter("first")), "first");
    // The mark must appear for a genuine package first, or its absence at the end would prove
    // nothing.
    ASSERT_TRUE(qEnvironmentVariableIsSet(greeterHasRun));
    qunsetenv(greeterHasRun);
    // A library is mapped only once in a process, so it would not leave its mark again for a repeated run.
    const auto restoreMark = qScopeGuard([] { qputenv(greeterHasRun, "yes"); });

    const ZipArchive genuine = *ZipArchive::fromBytes(greeter("first"));
    const ZipEntry library{"library.so", *genuine.read("library.so")};
    const ZipEntry signature{"library.sig", *genuine.read("library.sig")};
    // One added byte is enough to make the genuine signature fail.
    const ZipEntry altered{"library.so", library.content + '\0'};

    const std::pair<QByteArray, const char*> cases[] = {
        {greeter("foreign"), "publisher's signature"},
        {zipOf({altered, signature}), "publisher's signature"},
        {zipOf({altered, {"library.sig", ""}}), "publisher's signature"},
        {zipOf({altered}), "no signature"},
        {zipOf({signature}), "no entry \"library.so\""},
        {library.content, "Cannot read"},
    };
    for (const auto& [package, reason] : cases)
        EXPECT_THAT(greetingOf(package), Mentions(reason));

    // Neither a missing file nor one that holds no key may lead to loading without a check, not
    // even for a package that is accepted otherwise.
    for (const char* key : {"/no/such.pem", QELVO_GREETERS "/first.qpkg"}) {
        qputenv("QELVO_PUBLISHER_KEY", key);
        EXPECT_THAT(greetingOf(greeter("second")), Mentions("key"));
    }
    qunsetenv("QELVO_PUBLISHER_KEY");
    EXPECT_FALSE(qEnvironmentVariableIsSet(greeterHasRun));
}

TEST(ClassLoader, OnIOSTakesTheClassFromTheApplicationAtOnce)
{
    struct BuiltIn : Greeter {
        QString greet() const override { return "built in"; }
    };
    ClassRegistry::instance().add<Greeter, BuiltIn>("greetings::BuiltIn");
    const ScriptedDevice device("IOS");

    // No such package exists, so the class can only come from the registry. It is there before
    // load is called, and "complete" arrives within the call, which is why the log is read without
    // waiting.
    ClassLoader<Greeter> loader("storage:/missing.qpkg", "greetings::BuiltIn");
    EXPECT_TRUE(loader.loadedClass());
    const EventLog log(loader, Event::COMPLETE);
    loader.load();
    EXPECT_EQ(log.names(), QStringList{"complete"});
}

} // namespace
} // namespace ry::test
