/*
 * Writes small files and archives to storage, or builds them in memory, and reads them back as
 * text, XML or ZIP entries. The readers give a result that holds either a value or an error, and a
 * missing file counts as a value with nothing in it. ZipLoader works by events instead, so its
 * content is read after "complete".
 */
#include "ryCommonLibrary/tools/files/JSONManager.h"
#include "ryCommonLibrary/tools/files/XMLManager.h"
#include "ryCommonLibrary/tools/files/ZipLoader.h"
#include "ryPlatform/files/Files.h"
#include "ryPlatform/files/Storage.h"
#include "support/Archives.h"
#include "support/Mentions.h"
#include "support/Outcome.h"

#include <QStringEncoder>

namespace ry::test {
namespace {

TEST(FileReaders, HonourAByteOrderMarkAndLeaveItOutAndReadXMLAsItDeclares)
{
    const QString text = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><part>Jürgen Müller</part>";
    const auto marked = [&](QStringEncoder::Encoding encoding) -> QByteArray {
        return QStringEncoder(encoding, QStringEncoder::Flag::WriteBom)(text);
    };
    // The text declares ISO-8859-1 but is stored in other encodings, so it comes out right only if
    // the mark outweighs the declaration.
    for (const QByteArray& bytes : {marked(QStringEncoder::Utf8), marked(QStringEncoder::Utf16BE)}) {
        ASSERT_TRUE(files::replace(storage::path("part.xml"), bytes));
        EXPECT_EQ(*JSONManager::getJSONasString("storage:/part.xml"), text);
        EXPECT_EQ(XMLManager::getXML(storage::path("part.xml"))->text(), "Jürgen Müller");
    }

    // Without a mark the declaration decides. The single byte for "ü" is not valid UTF-8, so a
    // reader that assumed UTF-8 would fail here.
    ASSERT_TRUE(files::replace(storage::path("part.xml"), text.toLatin1()));
    EXPECT_EQ(XMLManager::getXML(storage::path("part.xml"))->text(), "Jürgen Müller");
    ASSERT_TRUE(files::replace(storage::path("part.xml"), text.toLatin1().replace("ISO-8859-1", "no-such-code")));
    EXPECT_FALSE(XMLManager::getXML(storage::path("part.xml")));
}

TEST(FileReaders, TellAMissingFileFromABadOne)
{
    // The star takes the value out of the result, so this asks for success without a text, unlike
    // the errors below.
    EXPECT_EQ(*JSONManager::getJSONasString("storage:/settings.xml"), std::nullopt);
    EXPECT_FALSE(*XMLManager::getXML("storage:/settings.xml"));

    ASSERT_TRUE(files::replace(storage::path("settings.xml"), "<settings>"));
    EXPECT_THAT(XMLManager::getXML("storage:/settings.xml").error(), Mentions("settings.xml"));
    EXPECT_FALSE(JSONManager::getJSONasString(storage::directory()));
}

TEST(ZipLoader, HandsOutEntriesByTheirExactName)
{
    ASSERT_TRUE(files::replace(storage::path("a.zip"), zipOf({{"docs/main", "one"}, {"Tür", "two"}})));
    ZipLoader loader("storage:/a.zip", "docs/main");
    Outcome outcome(loader);
    loader.load();
    EXPECT_FALSE(loader.content());

    ASSERT_EQ(outcome.next(), "complete");
    EXPECT_EQ(*loader.content(), "one");
    EXPECT_EQ(*loader.getFile("Tür"), "two");
    for (const char* name : {"main", "DOCS/MAIN", ""})
        EXPECT_FALSE(loader.getFile(name)) << name;
}

TEST(ZipLoader, RefusesAnEntryThatWouldFloodTheMemory)
{
    // The size of the unpacked entry stands in its own header and in the central directory.
    const QByteArray archive = zipOf({{"bomb", QByteArray(1000, 'x')}});
    const auto claiming = [&](const char* size) {
        // 1000 is 0x3e8, stored with its lowest byte first. The packed size stands just before the
        // unpacked one and equals it, as the entry is stored uncompressed, so the pair is found in
        // both headers and only its second half changes.
        const QByteArray honest = QByteArray::fromHex("e8030000");
        return ZipArchive::fromBytes(QByteArray(archive).replace(honest + honest, honest + QByteArray::fromHex(size)));
    };
    // These bytes read as 0x70000000, about 1.75 GiB, which is refused by the claim alone. The
    // next ones read as 16, less than the 1000 bytes that are there.
    EXPECT_THAT(claiming("00000070")->read("bomb").error(), Mentions("too large"));
    EXPECT_FALSE(claiming("10000000")->read("bomb"));
}

} // namespace
} // namespace ry::test
