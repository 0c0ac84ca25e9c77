/*
 * Runs a separate program twice, once as it is and once told to lose an allocation, and compares
 * its exit code and output with what the leak check should report.
 */
#include <QProcess>

#include <gmock/gmock.h>

namespace ry::test {
namespace {

/// The leak check that ends every program of the sanitized build.
TEST(LeakCheck, ScansADynamicTLSBlockAnywhereAndStillFindsALostAllocation)
{
    struct Case {
        QString argument;
        int exitCode;
        const char* report;
    };
    // The lost block is as large as the subject's array of 1000 pointers, which is 8000 bytes at 8
    // bytes each.
    for (const auto& [argument, exitCode, report] : {
             Case{"", 0, ""},
             Case{"leak", 1, "8000 byte(s) leaked in 1 allocation(s)"},
         }) {
        QProcess subject;
        subject.start(QELVO_LEAK_CHECK_SUBJECT, {argument});
        ASSERT_TRUE(subject.waitForFinished());
        const QString output = subject.readAllStandardOutput() + subject.readAllStandardError();
        ASSERT_THAT(output.toStdString(), testing::HasSubstr("lies 16 bytes past a page boundary"))
            << "The subject did not place the block where it must.";
        EXPECT_EQ(subject.exitCode(), exitCode) << qPrintable(output);
        EXPECT_THAT(output.toStdString(), testing::HasSubstr(report));
    }
}

} // namespace
} // namespace ry::test
