/*
 * Installs the library into a temporary prefix and uses it as a module author would: it builds the
 * example module against it, runs the package in the shell and then breaks the entry point in
 * several ways. A separate test compares the guide's code blocks with the example's files. The
 * steps of the long test build on one another, so its setup uses ASSERT and stops at the first
 * failure.
 */
#include "ryDynamicComponents/RyDCInput.h"
#include "ryPlatform/files/Files.h"
#include "ryPlatform/files/Storage.h"
#include "support/Shell.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace ry::test {
namespace {

// QProcess::execute gives a negative number when the program cannot start or crashes, so those
// count as failure too.
bool cmake(const QStringList& arguments)
{
    return QProcess::execute(QELVO_CMAKE, arguments) == 0;
}

/// What a build says when it fails; empty when it succeeds.
QString failedBuild(const QString& build)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QELVO_CMAKE, {"--build", build});
    // -1 waits without a limit; the default of 30 seconds could cut a build short.
    process.waitForFinished(-1);
    const QString output = QString::fromLocal8Bit(process.readAll());
    return process.exitCode() == 0 ? QString() : output;
}

/// The code of the first block of that language after the text.
QString codeAfter(const QString& document, const QString& text, const QString& language)
{
    // The newline belongs to the opening, so the result starts with the first line of code. The
    // newline before the closing fence stays in it, as the comparison with a file's end needs.
    const QString opening = "```" + language + "\n";
    const qsizetype begin = document.indexOf(opening, document.indexOf(text)) + opening.size();
    return document.mid(begin, document.indexOf("```", begin) - begin);
}

TEST(InstalledLibrary, TheGuideShowsTheExampleModuleWhole)
{
    const QString guide = QString::fromUtf8(*files::read(QELVO_SOURCE_DIR "/docs/modules.md"));
    for (const auto& [file, language] : {std::pair{"CMakeLists.txt", "cmake"}, std::pair{"Notes.cpp", "cpp"}}) {
        const QString code = QString::fromUtf8(*files::read(QELVO_SOURCE_DIR "/examples/notes/" + QString(file)));
        // Comparing the end lets the file start with lines that the guide leaves out.
        EXPECT_TRUE(code.endsWith(codeAfter(guide, QString("`%1`").arg(file), language))) << file;
    }
}

TEST(InstalledLibrary, BuildsAModuleThatTheShellRunsAndRefusesOneWithoutItsEntryPoint)
{
    const QTemporaryDir folder;
    const QString prefix = folder.filePath("prefix");
    const QString build = folder.filePath("build");
    ASSERT_TRUE(cmake({"--install", QELVO_BUILD_DIR, "--prefix", prefix}));
    // The guide's code builds without a warning.
    ASSERT_TRUE(cmake({"-S", QELVO_SOURCE_DIR "/examples/notes", "-B", build, "-G", "Ninja",
                       "-DCMAKE_PREFIX_PATH=" + prefix, "-DQELVO_SIGNING_KEY=" QELVO_BUILD_DIR "/keys/publisher.key",
                       "-DCMAKE_CXX_FLAGS=-Wall -Wextra -Werror"}));
    ASSERT_TRUE(cmake({"--build", build}));
    ASSERT_TRUE(files::replace(storage::path("modules/Qelvo_Module_Notes.qpkg"),
                               *files::read(build + "/Qelvo_Module_Notes.qpkg")));

    // What the inspector enters is there again after a restart.
    for (const QString plate : {"", "AB 123"}) {
        // A new Shell in the second pass is the restart: the first pass finds the field empty and
        // enters the text, the second must find it stored.
        Shell shell;
        shell.structure.addModule(*XML::parse(R"(
            <notes moduleID="Notes" viewParentIndex="0">
                <fields><plate editable="true"><label>Number plate</label></plate></fields>
            </notes>)"));
        shell.ui.showView("notes");
        // An error ends the wait as well, so the next line reports it instead of a timeout.
        ASSERT_TRUE(waitUntil([&] { return shell.stage.findElement("plate") || !shell.errors().isEmpty(); }));
        ASSERT_EQ(shell.errors(), QStringList());

        shell.settle();
        auto* field = static_cast<RyDCInput*>(shell.stage.findElement("plate"));
        EXPECT_EQ(field->itemInput->text(), plate);
        if (plate.isEmpty()) {
            shell.click(field->itemInput);
            shell.type("AB 123");
            shell.key(Qt::Key_Return);
            EXPECT_EQ(shell.data.dataLayer().child("notes").child("plate").text(), "AB 123");
        }
    }

    // Each mistake around the entry point stops the build with its own remedy.
    const struct {
        // In turn: an entry point with C++ linkage, none at all, and one with the right name but
        // declared without the package header.
        const char* source;
        const char* remedy;
    } mistakes[]{
        {R"(#include "ryPlatform/classes/ClassRegistry.h"
            void qelvoRegisterClasses(ry::ClassRegistry& registry);
            void qelvoRegisterClasses(ry::ClassRegistry&) {})",
         "Put #include \"ryPlatform/classes/PackageEntry.h\" in the source that defines it."},
        {R"(#include "ryPlatform/classes/PackageEntry.h")", "Define it in one of its sources, after #include"},
        {R"(#include "ryPlatform/classes/ClassRegistry.h"
            extern "C" Q_DECL_EXPORT void qelvoRegisterClasses(ry::ClassRegistry& registry);
            void qelvoRegisterClasses(ry::ClassRegistry&) {})",
         "does not name the headers that it was built against"},
    };
    for (const auto& [source, remedy] : mistakes) {
        const QTemporaryDir mistaken;
        const QString project = mistaken.filePath("project");
        ASSERT_TRUE(files::replace(project + "/CMakeLists.txt",
                                   *files::read(QELVO_SOURCE_DIR "/examples/notes/CMakeLists.txt")));
        ASSERT_TRUE(files::replace(project + "/Notes.cpp", source));
        const QString built = mistaken.filePath("build");
        ASSERT_TRUE(cmake({"-S", project, "-B", built, "-G", "Ninja", "-DCMAKE_PREFIX_PATH=" + prefix,
                           "-DQELVO_SIGNING_KEY=" QELVO_BUILD_DIR "/keys/publisher.key"}));
        // Build output may be wrapped or indented; simplified() turns each run of whitespace into
        // one space so that the remedy matches as one line.
        const QString report = failedBuild(built).simplified();
        EXPECT_TRUE(report.contains(remedy)) << report.toStdString();
        EXPECT_FALSE(QFileInfo::exists(built + "/Qelvo_Module_Notes.qpkg"));
    }
}

} // namespace
} // namespace ry::test
