/*
 * Feeds the files of each folder below `QELVO_FUZZ_INPUTS` to the fuzz target of the same name and
 * expects no exception.
 */
#include "Targets.h"
#include "ryPlatform/files/Files.h"
#include "support/Testing.h"

#include <QDir>

namespace ry::test {
namespace {

TEST(Fuzzing, EverySeedAndEveryEarlierFindKeepsThePromisesOfItsTarget)
{
    const std::map<QString, void (*)(QByteArrayView)> targets{
        {"archive", fuzz::archive},
        {"drawing", fuzz::drawing},
        {"dynamicString", fuzz::dynamicString},
        {"exif", fuzz::exif},
        {"languagePack", fuzz::languagePack},
        {"picture", fuzz::picture},
        {"serverAnswer", fuzz::serverAnswer},
        {"xml", fuzz::xml},
    };
    const QFileInfoList folders = QDir(QELVO_FUZZ_INPUTS).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Equal counts reveal a target without a folder. A folder with an unknown name makes `at`
    // throw inside the loop's check, which then names the input file.
    ASSERT_EQ(folders.size(), std::ssize(targets));

    for (const QFileInfo& folder : folders) {
        for (const QFileInfo& input : QDir(folder.filePath()).entryInfoList(QDir::Files))
            EXPECT_NO_THROW(targets.at(folder.fileName())(*files::read(input.filePath())))
                << qPrintable(input.filePath());
    }
}

} // namespace
} // namespace ry::test
