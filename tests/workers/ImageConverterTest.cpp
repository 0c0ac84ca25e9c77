/*
 * Builds picture files in memory, some with Qt's writers and some byte by byte, hands them to the
 * image converter worker and judges the JPEG it leaves at a target path. Most sources come from
 * quarters(), whose four colours read RGBY from the top left, so a wrong turn, mirroring or crop
 * changes the letters in the expected text. The ImageConverter fixture turns a run into one
 * string, either the description of the written picture or the failure, and messageOf() asks the
 * same worker for the error dialog's key instead. Suites declared with TEST_P run for each value
 * of platforms. The remaining tests compare sharpness, call the EXIF reader directly on damaged
 * segments, and follow a MediaPromiseImage from its start to its final file name.
 */
#include "CommonWorkers/JpegOutline.h"
#include "CommonWorkers/RyWorkerImageConverter.h"
#include "ryCommonLibrary/tools/MediaPromiseImage.h"
#include "ryCommonLibrary/tools/workers/RyWorkerIOSImageConverter.h"
#include "ryCommonLibrary/tools/workers/Workers.h"
#include "ryPlatform/clock/Clock.h"
#include "ryPlatform/files/Files.h"
#include "ryPlatform/files/Storage.h"
#include "support/Pictures.h"
#include "workers/BothForms.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>
#include <QUrl>
#include <QtEndian>

namespace ry::test {
namespace {

QByteArray encoded(const QImage& picture, const char* format = "jpeg", int quality = 90)
{
    QBuffer buffer;
    // The writer opens the buffer itself, so no open() is needed here.
    picture.save(&buffer, format, quality);
    return buffer.data();
}

/// Red and green above, blue and yellow below, between black margins on the left and right.
QImage quarters(QSize size, int margin = 0)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::black);
    // The margin comes off both sides: 960x540 with a margin of 116 gives quarters of 364x270, so
    // the colours span columns 116 to 843 and the rest stays black.
    const QSize quarter(size.width() / 2 - margin, size.height() / 2);
    QPainter painter(&picture);
    for (int index = 0; const QColor color : {Qt::red, Qt::green, Qt::blue, Qt::yellow}) {
        painter.fillRect(QRect({margin + index % 2 * quarter.width(), index / 2 * quarter.height()}, quarter), color);
        ++index;
    }
    return picture;
}

// A JPEG APP1 segment with a minimal EXIF block: a TIFF header and a directory of two entries in
// the chosen byte order. The orientation comes second and ends exactly where the segment ends,
// which the test of a shortened segment relies on.
QByteArray exifSegment(quint16 orientation, QDataStream::ByteOrder order = QDataStream::BigEndian)
{
    QByteArray block = order == QDataStream::BigEndian ? "MM" : "II";
    QDataStream fields(&block, QIODevice::Append);
    fields.setByteOrder(order);
    fields << quint16(42) << quint32(8) << quint16(2);
    // The first entry, an image width of 3, makes a reader look at the tag: one that took the
    // first value it met would report 180 degrees for every photo. Each entry is 12 bytes, and a
    // short value stands in the first two of its four value bytes, whichever the byte order.
    for (const auto& [tag, value] : {std::pair<quint16, quint16>{0x0100, 3}, {0x0112, orientation}})
        fields << tag << quint16(3) << quint32(1) << value << quint16(0);
    // The segment's length counts its own two bytes and the six of the identifier but not the
    // marker. The block has 2 + 2 + 4 + 2 + 2 * 12 = 34 bytes, so the length is 42 and fits the
    // low byte alone.
    return QByteArray::fromHex("ffe100") + char(block.size() + 8) + QByteArray("Exif\0\0", 6) + block;
}

QByteArray oriented(QSize size, quint16 orientation)
{
    // Offset 2 is just behind the start marker, the first place where a JPEG may have a segment.
    // The pixels are not turned to suit the orientation.
    return encoded(quarters(size)).insert(2, exifSegment(orientation));
}

/// A progressive JPEG whose frame header claims another size than its data has.
QByteArray progressive(const QImage& picture, QSize claimed = {})
{
    QBuffer buffer;
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    writer.write(picture);
    QByteArray file = buffer.data();
    if (!claimed.isEmpty()) {
        // Behind the marker come two bytes of length and one of precision, so the height is at 5
        // and the width at 7. Only these four bytes change; the coded data still describes the
        // small picture.
        constexpr qsizetype heightAt = 5;
        const qsizetype frame = file.indexOf("\xFF\xC2");
        qToBigEndian<quint16>(claimed.height(), file.data() + frame + heightAt);
        qToBigEndian<quint16>(claimed.width(), file.data() + frame + heightAt + 2);
    }
    return file;
}

// The checksum that PNG chunks carry, worked out bit by bit: the register starts with all bits set
// and the result is inverted. A decoder may drop a chunk whose checksum is wrong, and the
// orientation with it.
quint32 crc32(QByteArrayView bytes)
{
    quint32 crc = 0xFFFFFFFF;
    for (const char byte : bytes) {
        crc ^= uchar(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320 : crc >> 1;
    }
    return ~crc;
}

/// A PNG or WebP file that carries the EXIF block of one of the oriented photos.
QByteArray withExif(const QByteArray& jpeg, const char* format)
{
    QBuffer source;
    source.setData(jpeg);
    QImageReader stored(&source);
    // The pixels must stay as stored. If the reader turned them upright here, the EXIF block added
    // below would turn them a second time.
    stored.setAutoTransform(false);
    const QImage picture = stored.read();
    const QByteArray block = JpegOutline(jpeg).exifBlock().toByteArray();
    QByteArray file = encoded(picture, format);
    if (qstrcmp(format, "png") == 0) {
        constexpr qsizetype afterHeader = 33; // The signature and the header chunk.
        // The chunk is four bytes of length, four of type, the block and four of checksum. The
        // length counts the block alone, while the checksum covers type and block, hence the slice
        // that leaves out four bytes at each end.
        QByteArray chunk(4, '\0');
        qToBigEndian<quint32>(block.size(), chunk.data());
        chunk += "eXIf" + block + QByteArray(4, '\0');
        qToBigEndian<quint32>(crc32(QByteArrayView(chunk).sliced(4, chunk.size() - 8)),
                              chunk.data() + chunk.size() - 4);
        return file.insert(afterHeader, chunk);
    }
    // An extended WebP file: a header that announces the block, the picture, the block.
    QByteArray header = QByteArray("VP8X")
                      + QByteArray::fromHex("0a000000"
                                            "08000000");
    // The header holds each side less one in 24 bits, little-endian, so 80 is stored as 79 in
    // three bytes. This canvas is that of the stored picture, not of the upright one.
    for (const int side : {picture.width(), picture.height()}) {
        QByteArray bytes(4, '\0');
        qToLittleEndian<quint32>(side - 1, bytes.data());
        header += bytes.first(3);
    }
    QByteArray exif = QByteArray("EXIF") + QByteArray(4, '\0') + block;
    qToLittleEndian<quint32>(block.size(), exif.data() + 4);
    // Chunks begin at even offsets, so an odd block gets a filler byte. The size written in the
    // chunk leaves it out, but the size of the whole file counts it.
    if (block.size() % 2)
        exif += '\0';
    // The first 12 bytes of Qt's file are its own RIFF header, which is replaced because the total
    // size grows. That total counts from "WEBP" on.
    QByteArray riff = "WEBP" + header + file.sliced(12) + exif;
    QByteArray size(4, '\0');
    qToLittleEndian<quint32>(riff.size(), size.data());
    return "RIFF" + size + riff;
}

/// A GIF file of the picture's colours, which are few. Qt writes no GIF, so the codes are written here: each pixel's
/// own, with a clear code before the table would grow to codes of ten bits.
QByteArray gif(const QImage& picture)
{
    const QImage indexed = picture.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    QByteArray file("GIF89a");
    QDataStream out(&file, QIODevice::Append);
    out.setByteOrder(QDataStream::LittleEndian);
    constexpr quint8 fullColourTable = 0xF7;
    out << quint16(indexed.width()) << quint16(indexed.height()) << fullColourTable << quint8(0) << quint8(0);
    // The header promises 256 colours, so unused entries must be written too; otherwise a decoder
    // would take the bytes that follow for colours.
    for (int index = 0; index < 256; ++index) {
        const QRgb colour = index < indexed.colorCount() ? indexed.color(index) : 0;
        out << quint8(qRed(colour)) << quint8(qGreen(colour)) << quint8(qBlue(colour));
    }
    out << quint8(0x2C) << quint16(0) << quint16(0) << quint16(indexed.width()) << quint16(indexed.height())
        << quint8(0);
    constexpr int codeSize = 8;
    // The codes 0 to 255 stand for the pixels themselves, 256 clears the table and 257, written
    // last, ends the data.
    constexpr quint32 clear = 1 << codeSize;
    QByteArray codes;
    quint32 bits = 0;
    int count = 0;
    // Packs codes of nine bits, lowest bit first. The clear code 256 gives the byte 0 and leaves
    // one bit set; a code 3 after it makes 1 | 3 << 1 = 7, which gives the byte 7 and leaves two
    // bits. At most 7 bits wait between calls, so 32 bits are ample.
    const auto put = [&](quint32 code) {
        bits |= code << count;
        for (count += codeSize + 1; count >= 8; count -= 8, bits >>= 8)
            codes += char(bits & 0xFF);
    };
    int sinceClear = 0;
    for (int y = 0; y < indexed.height(); ++y) {
        for (int x = 0; x < indexed.width(); ++x) {
            // The count starts at 0, so the data opens with a clear code. A decoder adds a table
            // entry for each code but the first after a clear: 254 pixels add 253 entries, 258 to
            // 510, and nine bits still suffice.
            if (sinceClear++ % 254 == 0)
                put(clear);
            put(indexed.pixelIndex(x, y));
        }
    }
    put(clear + 1);
    // The end code seldom finishes on a byte, so the bits left over go out in a last one, filled
    // up with zeros.
    if (count > 0)
        codes += char(bits & 0xFF);
    out << quint8(codeSize);
    // Image data comes in blocks of at most 255 bytes, each behind its length byte. A block of
    // length 0 ends it, and then follows the file's trailer byte.
    for (qsizetype at = 0; at < codes.size(); at += 255) {
        const QByteArray block = codes.mid(at, 255);
        out << quint8(block.size());
        out.writeRawData(block.constData(), block.size());
    }
    out << quint8(0) << quint8(0x3B);
    return file;
}

/// A BMP file whose rows run from the top down, as its negative height says.
QByteArray topDownBmp(const QImage& picture)
{
    const QImage rows = picture.convertToFormat(QImage::Format_RGB32);
    // Four bytes a pixel leave no padding at the end of a row, so the image's memory can be
    // appended as it is.
    const qsizetype pixels = rows.sizeInBytes();
    // The array has its full 54 bytes before the stream writes over them, so that file.size()
    // below is already the offset of the pixels. The fields add up to the same 54.
    QByteArray file(14 + 40, '\0');
    QDataStream header(&file, QIODevice::WriteOnly);
    header.setByteOrder(QDataStream::LittleEndian);
    header.writeRawData("BM", 2);
    header << quint32(file.size() + pixels) << quint32(0) << quint32(file.size());
    header << quint32(40) << qint32(rows.width()) << qint32(-rows.height()) << quint16(1) << quint16(32) << quint32(0)
           << quint32(pixels) << quint32(0) << quint32(0) << quint32(0) << quint32(0);
    return file + QByteArray(reinterpret_cast<const char*>(rows.constBits()), pixels);
}

/// An 8-bit BMP of red and green above, blue and yellow below, each row two runs of one colour, as the rows run:
/// from the bottom up. Writers end it with a code for the end of the picture, and some only with the last row's end.
QByteArray rleBmp(QSize size, bool withEnd = true)
{
    // The length of a run is one byte, and each half of a row is a single run, so 510 pixels is
    // the widest row.
    Q_ASSERT(size.width() <= 2 * 255);
    QByteArray pixels;
    for (int y = size.height() - 1; y >= 0; --y) {
        const char left = y < size.height() / 2 ? 0 : 2;
        const char run = char(size.width() / 2);
        // For a width of 400 an upper row is 200 times colour 0, 200 times colour 1, then the two
        // zeros. The loop starts at the last row, so the blue and yellow rows come first in the
        // file.
        const char row[] = {run, left, run, char(left + 1), 0, 0}; // and the code for the end of the row
        pixels += QByteArray(row, sizeof(row));
    }
    if (withEnd)
        pixels += QByteArray::fromHex("0001");
    // Palette entries are blue, green, red and a zero byte, so the first, 0000ff00, is red. The
    // order of the four is that of quarters().
    const QByteArray palette = QByteArray::fromHex("0000ff00"
                                                   "00ff0000"
                                                   "ff000000"
                                                   "00ffff00");
    QByteArray file;
    QDataStream header(&file, QIODevice::WriteOnly);
    header.setByteOrder(QDataStream::LittleEndian);
    constexpr quint32 rle8 = 1;
    const quint32 pixelsAt = 14 + 40 + palette.size();
    header.writeRawData("BM", 2);
    header << quint32(pixelsAt + pixels.size()) << quint32(0) << pixelsAt;
    header << quint32(40) << qint32(size.width()) << qint32(size.height()) << quint16(1) << quint16(8) << rle8
           << quint32(pixels.size()) << quint32(0) << quint32(0) << quint32(4) << quint32(0);
    return file + palette + pixels;
}

class ImageConverter : public BothForms {
protected:
    QString convert(const QByteArray& source, const QString& size = "640x480", bool raw = false)
    {
        // The list is the source, the frame, whether the source is raw pixels, and the path to
        // write. One test calls runJob itself to add a fifth entry, the size that a drawing was
        // made on.
        const QString outcome = runJob(Workers::imageConverter, {source, size, raw, target});
        return outcome == "complete" ? describe(QImage(target)) : outcome;
    }

    /// The error dialog's key that a failure names; empty when it names none or when the job succeeds.
    QString messageOf(const QByteArray& source)
    {
        RyWorker worker(Workers::imageConverter, true);
        Outcome outcome(worker);
        worker.start({source, "640x480", false, target});
        // The remedy can be asked for only once the job has ended, so this waits for its outcome
        // and drops the text.
        outcome.next();
        return outcome.remedy();
    }

    QString target = storage::path("new folder/out.jpg");
};

// The frame turns to lie as the picture does, and a square counts as upright. The picture is
// scaled until it covers the frame and cut evenly on both sides: 20x4000 grows 24 times to
// 480x96000, of which the middle 640 rows remain.
TEST_P(ImageConverter, CoversAFrameThatLiesAsThePictureDoes)
{
    EXPECT_EQ(convert(encoded(quarters({800, 600}))), "640x480 RGBY");
    EXPECT_EQ(convert(encoded(quarters({600, 800}))), "480x640 RGBY");
    EXPECT_EQ(convert(encoded(quarters({500, 500}), "png")), "480x640 RGBY");
    EXPECT_EQ(convert(encoded(quarters({20, 4000}), "png")), "480x640 RGBY");

    // 120 pixels are cut off on each side.
    EXPECT_EQ(convert(encoded(quarters({960, 540}, 116), "png")), "640x480 RGBY");
    // At a height of 480 the scale is 8/9, so 640 columns show 720 of the 960. A margin of 116
    // lies wholly in the 120 cut off, while 124 leaves 4 columns, about 3.6 in the result, black
    // at each edge.
    EXPECT_EQ(convert(encoded(quarters({960, 540}, 124), "png")), "640x480 KKKK");

    // Qt::transparent has zero for its colours, so a copy that merely dropped the alpha would be
    // black. White shows that the picture was laid on a white ground.
    QImage transparent(80, 60, QImage::Format_ARGB32);
    transparent.fill(Qt::transparent);
    EXPECT_EQ(convert(encoded(transparent, "png")), "640x480 WWWW");
    EXPECT_TRUE(files::read(target)->startsWith("\xff\xd8"));
}

TEST_P(ImageConverter, EveryOrientationComesOutUprightAndWithoutOne)
{
    for (const bool isPortrait : {false, true}) {
        for (int orientation = 1; orientation <= 8; ++orientation) {
            // Scaled down, and at the size that the picture has already.
            for (const QSize size : {QSize(40, 30), QSize(80, 60)}) {
                const QSize upright = isPortrait ? size.transposed() : size;
                EXPECT_EQ(convert(orientedPhoto(isPortrait, orientation),
                                  QStringLiteral("%1x%2").arg(size.width()).arg(size.height())),
                          QStringLiteral("%1x%2 RGBY").arg(upright.width()).arg(upright.height()))
                    << isPortrait << orientation;
                // The pixels are already turned, so an orientation left in the copy would make
                // viewers turn it again.
                EXPECT_EQ(QImageReader(target).transformation(), QImageIOHandler::TransformationNone);
            }
        }
    }
}

TEST_P(ImageConverter, AgainstADrawingOnACopyThatWasNotTurnedThePictureStaysAsStored)
{
    // Stored wider than high, upright higher than wide.
    const QByteArray photo = orientedPhoto(true, 6);
    // The last case has a drawing as wide as the stored pixels, so the copy must lie the same way.
    // Upright RGBY turned a quarter to the left has G and Y above, R and B below, hence GYRB.
    for (const auto& [drawnSize, expected] : {
             std::pair{"", "60x80 RGBY"},
             std::pair{"60x80", "60x80 RGBY"},
             std::pair{"80x60", "80x60 GYRB"},
         }) {
        EXPECT_EQ(runJob(Workers::imageConverter, {photo, "80x60", false, target, drawnSize}), "complete");
        EXPECT_EQ(describe(QImage(target)), expected) << drawnSize;
    }
}

TEST_P(ImageConverter, OnlyAnUprightJpegOfTheRightSizeIsWrittenAsItCameAndEveryCopyIsAJpeg)
{
    const QByteArray jpeg = oriented({640, 480}, 1);
    EXPECT_EQ(convert(jpeg), "640x480 RGBY");
    EXPECT_TRUE(*files::read(target) == jpeg);

    // This already has the size of the upright frame, so the format alone is the reason to encode
    // it anew.
    const QImage picture = quarters({480, 640});
    for (const auto& [name, source] : {
             std::pair{"PNG", encoded(picture, "png")},
             std::pair{"BMP", encoded(picture, "bmp")},
             std::pair{"TIFF", encoded(picture, "tiff")},
             std::pair{"WebP", encoded(picture, "webp", 100)},
             std::pair{"GIF", gif(picture)},
         }) {
        EXPECT_EQ(convert(source), "480x640 RGBY") << name;
        EXPECT_EQ(QImageReader(target).format(), "jpeg") << name;
    }
}

TEST_P(ImageConverter, RawPixelsAreReadAlphaFirstAndTakenAsOpaque)
{
    // The bytes are alpha, red, green, blue. Three of the four quarters have an alpha of 00 or 10,
    // and would come out pale or white if it were applied.
    const auto run = [](const char* argb, int count) { return QByteArray::fromHex(argb).repeated(count); };
    const QByteArray pixels = (run("00ff0000", 32) + run("1000ff00", 32)).repeated(16)
                            + (run("ff0000ff", 32) + run("00ffff00", 32)).repeated(16);
    EXPECT_EQ(convert(pixels, "64x32", true), "64x32 RGBY");
    // A picture of 64x32 needs exactly 64 * 32 * 4 = 8192 bytes; one byte less is refused rather
    // than filled in.
    EXPECT_THAT(convert(pixels.chopped(1), "64x32", true), Mentions("do not fill 64x32"));
}

TEST_P(ImageConverter, EncodesAtQuality90)
{
    // Noise, whose encoding differs with every step of the quality.
    QImage picture(64, 48, QImage::Format_RGB32);
    // The fixed seed gives the same noise in every run, so the byte comparison cannot pass or fail
    // by chance.
    QRandomGenerator noise(7);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, 0xff000000 | noise.bounded(0x1000000));
    }
    QByteArray pixels(picture.sizeInBytes(), Qt::Uninitialized);
    // Each pixel is a number 0xAARRGGBB in the host's byte order; written big-endian it becomes
    // the alpha, red, green, blue that the converter reads.
    qToBigEndian<QRgb>(picture.constBits(), picture.width() * picture.height(), pixels.data());
    ASSERT_EQ(runJob(Workers::imageConverter, {pixels, "64x48", true, target}), "complete");
    const QByteArray written = *files::read(target);
    EXPECT_TRUE(written == encoded(picture, "jpeg", 90));
    EXPECT_FALSE(written == encoded(picture, "jpeg", 89)) << "The comparison must tell the qualities apart.";
}

TEST_P(ImageConverter, BadInputIsReportedAndSparesTheOldFile)
{
    ASSERT_TRUE(files::replace(target, "old"));
    const QByteArray photo = encoded(quarters({80, 60}));

    // Two of these look valid to careless arithmetic: -640 times -480 is positive, and 4294967936
    // is 2^32 + 640, which 32 bits would cut to 640. In the same way 65536x65536 has 2^32 pixels,
    // which would wrap to 0.
    for (const char* size : {"", "640", "640x", "0x480", "-640x-480", "640x480x3", "4294967936x480"})
        EXPECT_THAT(convert(photo, size), Mentions("no image size")) << size;
    EXPECT_THAT(convert(photo, "65536x65536"), Mentions("too large"));
    EXPECT_THAT(convert("<html>Not found</html>"), Mentions("Cannot decode"));
    EXPECT_THAT(convert(encoded(quarters({640, 480}), "png").first(200)), Mentions("Cannot decode"));
    EXPECT_EQ(*files::read(target), "old");

    // The old target is a plain file, so no folder can be made of it. This comes last because the
    // check above still reads the old path.
    target += "/below a file.jpg";
    EXPECT_THAT(convert(photo), Mentions("Cannot write"));
}

TEST_P(ImageConverter, APictureMustReachItsEnd)
{
    // Cameras put a whole JPEG into the EXIF block, and further pictures or a video behind the end.
    const QByteArray thumbnail = encoded(quarters({160, 120}));
    QByteArray segment = exifSegment(1) + thumbnail;
    // The segment has grown by the thumbnail, so its length is written again, now in both bytes.
    // It must stay below 65536, which limits how large the thumbnail may be.
    qToBigEndian<quint16>(static_cast<quint16>(segment.size() - 2), segment.data() + 2);
    const QByteArray photo = encoded(quarters({800, 600})).insert(2, segment);
    // The thumbnail's own end marker lies before the photo's data, and the trailers may hold
    // another or a picture cut short. None of this may be mistaken for the photo's end or for
    // damage to it.
    for (const QByteArray& trailer : {QByteArray(), QByteArray(100'000, '\0'), thumbnail, thumbnail.chopped(100)})
        EXPECT_EQ(convert(photo + trailer), "640x480 RGBY") << trailer.size();

    const auto half = [](const QByteArray& file) { return file.first(file.size() / 2); };
    // The decoders of these fill in what is missing, grey, black or as it happens to be, and call that a success.
    for (const auto& [name, cut] : {
             // An end marker alone proves nothing: the second case has one straight after half of
             // the data. The first lacks just the last 100 bytes, where most of the picture is
             // there.
             std::pair{"JPEG without its end", photo.chopped(100)},
             std::pair{"JPEG with its end put back", half(photo) + "\xFF\xD9"},
             std::pair{"progressive JPEG", half(progressive(quarters({800, 600})))},
             std::pair{"BMP", half(encoded(quarters({800, 600}), "bmp"))},
             std::pair{"BMP from the top down", half(topDownBmp(quarters({800, 600})))},
             std::pair{"BMP of runs", half(rleBmp({400, 300}))},
             std::pair{"GIF", half(gif(quarters({800, 600})))},
             std::pair{"GIF of the size asked for", half(gif(quarters({640, 480})))},
         }) {
        EXPECT_THAT(convert(cut), Mentions("Cannot decode")) << name;
        // Damage has no dialog key of its own, unlike an unsupported format or a picture that is
        // too large.
        EXPECT_EQ(messageOf(cut), "") << name;
    }
}

TEST_P(ImageConverter, APictureThatWouldTakeTooMuchMemoryIsRefusedBeforeItIsDecoded)
{
    // A few hundred bytes, whose decoder's buffers would take 1.5 GB.
    const QByteArray claiming = progressive(quarters({64, 48}), {16000, 16000});
    EXPECT_THAT(convert(claiming), Mentions("16000x16000 takes"));
    EXPECT_EQ(messageOf(claiming), RyWorkerImageConverter::sizeMessage);
    // A GIF's canvas, which its decoder allocates besides the picture.
    QByteArray claimingGif = gif(quarters({64, 48}));
    // Bytes 6 to 9, right behind the signature, hold the canvas's width and height. The picture
    // within keeps its own 64x48, so a check of that size alone would let the file through.
    qToLittleEndian<quint16>(10000, claimingGif.data() + 6);
    qToLittleEndian<quint16>(10000, claimingGif.data() + 8);
    EXPECT_EQ(messageOf(claimingGif), RyWorkerImageConverter::sizeMessage);

    // A progressive JPEG of an ordinary size must still convert, so the refusal has to depend on
    // the size and not on the kind of file.
    EXPECT_EQ(convert(progressive(quarters({1600, 1200}))), "640x480 RGBY");
}

TEST_P(ImageConverter, APngOf35MegapixelsConverts)
{
    // 35 million pixels take 105 MB at three bytes each and 140 MB at four, so this bounds the
    // memory limit from below.
    QImage picture = quarters({7000, 5000}).convertToFormat(QImage::Format_RGB888);
    EXPECT_EQ(convert(encoded(picture, "png")), "640x480 RGBY");
}

TEST_P(ImageConverter, EveryFormatThatCarriesAnOrientationIsTurnedUpright)
{
    for (const char* format : {"png", "webp"}) {
        for (int orientation = 2; orientation <= 8; ++orientation) {
            // Scaled down, and at the size that the picture has already.
            for (const char* size : {"40x30", "80x60"}) {
                EXPECT_EQ(convert(withExif(orientedPhoto(false, orientation), format), size),
                          QStringLiteral("%1 RGBY").arg(size))
                    << format << orientation << size;
            }
        }
    }
    QBuffer tiff;
    QImageWriter writer(&tiff, "tiff");
    // The tag asks for a quarter turn to the right, and the pixels are stored turned a quarter to
    // the left, so that both cancel out.
    writer.setTransformation(QImageIOHandler::TransformationRotate90);
    ASSERT_TRUE(writer.write(quarters({80, 60}).transformed(QTransform().rotate(-90))));
    EXPECT_EQ(convert(tiff.data(), "80x60"), "80x60 RGBY");
}

TEST_P(ImageConverter, BmpFilesOfEveryKindAndGifFilesAreRead)
{
    EXPECT_EQ(convert(topDownBmp(quarters({800, 600}))), "640x480 RGBY");
    EXPECT_EQ(convert(rleBmp({400, 300})), "640x480 RGBY");
    EXPECT_EQ(convert(rleBmp({400, 300}, false)), "640x480 RGBY");
    EXPECT_EQ(convert(gif(quarters({800, 600}))), "640x480 RGBY");
}

TEST_P(ImageConverter, WhatIsNoPictureOrCannotBeDecodedHereSaysSo)
{
    // Three cases are told apart: no bytes at all, bytes that are no known picture, which have no
    // key, and a known picture format that is not supported, which the next test covers.
    EXPECT_EQ(messageOf(""), RyWorkerImageConverter::emptyMessage);
    EXPECT_EQ(messageOf("<html>Not found</html>"), "");
    EXPECT_EQ(messageOf(QByteArray(100'000, '\0')), "");
}

TEST_P(ImageConverter, OnlyJpegPngWebPTiffBmpAndGifAreReadAndNoPictureBringsInAnotherFile)
{
    // A picture that Qt's SVG decoder would draw into the copy.
    const QString decoy = storage::path("decoy.png");
    ASSERT_TRUE(files::replace(decoy, encoded(quarters({80, 60}), "png")));
    const QByteArray svg = QStringLiteral(R"(<svg xmlns="http://www.w3.org/2000/svg" width="80" height="60" )"
                                          R"(xmlns:xlink="http://www.w3.org/1999/xlink">)"
                                          R"(<image xlink:href="%1" width="80" height="60"/></svg>)")
                               .arg(QUrl::fromLocalFile(decoy).toString())
                               .toUtf8();
    // An uncompressed 2x2 picture of 24 bits a pixel: 18 bytes of header and 12 of colour.
    QByteArray tga = QByteArray::fromHex("000002 0000000000 00000000 0200 0200 1800") + QByteArray(2 * 2 * 3, '\x7f');
    // The frame header's precision, and its marker.
    const QByteArray jpeg = encoded(quarters({80, 60}));
    const qsizetype frame = jpeg.indexOf("\xFF\xC0");
    // The precision follows the two bytes of marker and two of length. Both changed files are
    // otherwise an ordinary JPEG, so the start of the file does not give them away.
    const QByteArray twelveBits = QByteArray(jpeg).replace(frame + 4, 1, "\x0C");
    const QByteArray lossless = QByteArray(jpeg).replace(frame + 1, 1, "\xC3");
    for (const auto& [name, source] : {
             std::pair{"SVG", svg},
             std::pair{"TGA", tga},
             std::pair{"PPM", QByteArray("P6 2 2 255 ") + QByteArray(2 * 2 * 3, '\x7f')},
             std::pair{"XPM", QByteArray("/* XPM */\nstatic char* x[] = {\"1 1 1 1\", \". c #ff0000\", \".\"};\n")},
             std::pair{"HEIC", QByteArray::fromHex("0000001c") + "ftypheic" + QByteArray(16, '\0')},
             std::pair{"JPEG of 12 bits a sample", twelveBits},
             std::pair{"lossless JPEG", lossless},
         }) {
        EXPECT_EQ(messageOf(source), RyWorkerImageConverter::formatMessage) << name;
        EXPECT_FALSE(QFile::exists(target)) << name;
    }
}

/// A BigTIFF file of the picture's pixels, in one strip as they are, with that orientation.
QByteArray bigTiff(const QImage& picture, quint16 orientation)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    QByteArray pixels;
    // QImage pads its rows to a multiple of four bytes, and the strip may have no padding, so each
    // row is copied without it: 61 pixels are 183 bytes here but 184 in the image.
    for (int y = 0; y < rgb.height(); ++y)
        pixels.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), qsizetype(rgb.width()) * 3);
    enum Type : quint16 { Short = 3, Long8 = 16 };
    constexpr quint64 entryCount = 10;
    // The pixels follow 16 bytes of header, 8 for the number of entries, 10 entries of 20 bytes
    // and 8 for the next directory: they begin at 232. A new entry needs entryCount raised, and
    // the tags must stay in ascending order.
    constexpr quint64 pixelsAt = 16 + 8 + entryCount * 20 + 8;
    // A value of up to eight bytes stands in the entry itself, lowest byte first, so the three
    // sample sizes are packed into one number, 16 bits apart. The cast is needed because an int
    // cannot be shifted by 32.
    const std::tuple<quint16, Type, quint64, quint64> entries[entryCount] = {
        {256, Short, 1, rgb.width()},
        {257, Short, 1, rgb.height()},
        {258, Short, 3, 8 | 8 << 16 | quint64(8) << 32}, // bits a sample
        {259, Short, 1, 1}, // uncompressed
        {262, Short, 1, 2}, // RGB
        {273, Long8, 1, pixelsAt}, // where the strip begins
        {274, Short, 1, orientation},
        {277, Short, 1, 3}, // samples a pixel
        {278, Short, 1, rgb.height()}, // rows a strip
        {279, Long8, 1, quint64(pixels.size())},
    };
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("II", 2);
    out << quint16(43) << quint16(8) << quint16(0) << quint64(16) << entryCount;
    for (const auto& [tag, type, count, value] : entries)
        out << tag << quint16(type) << count << value;
    out << quint64(0); // no further directory
    return file + pixels;
}

TEST_P(ImageConverter, ABigTiffIsTurnedUpright)
{
    // Stored turned a quarter to the left.
    EXPECT_EQ(convert(bigTiff(quarters({80, 60}).transformed(QTransform().rotate(-90)), 6), "80x60"), "80x60 RGBY");
}

INSTANTIATE_TEST_SUITE_P(, ImageConverter, platforms);

TEST(ImageConverterQuality, AReducedPictureIsAsSharpAsASmoothlyScaledOne)
{
    // Bars a few pixels of the result wide, which blurring flattens, beside hairlines, which skipping turns to moiré.
    QImage photo(2000, 1500, QImage::Format_RGB32);
    // One pixel of the result covers 6.25 of the photo. The bars become about 2.7 pixels wide and
    // should stay distinct, while hairlines two pixels apart should melt into an even grey.
    photo.fill(Qt::white);
    QPainter painter(&photo);
    for (int x = 0; x < photo.width(); x += 37)
        painter.fillRect(x, 0, 17, 750, Qt::black);
    for (int x = 0; x < photo.width(); x += 2)
        painter.fillRect(x, 750, 1, 750, Qt::black);
    // The painter must let go of the photo before it is scaled and encoded.
    painter.end();

    // The root mean square of the grey steps between neighbours in one row: high where edges are
    // sharp, near zero on an even grey.
    const auto contrast = [](const QImage& picture, int y) {
        double sum = 0;
        for (int x = 1; x < picture.width(); ++x)
            sum += std::pow(qGray(picture.pixel(x, y)) - qGray(picture.pixel(x - 1, y)), 2);
        return std::sqrt(sum / picture.width());
    };
    // The reference goes through the same JPEG encoding, so that its losses weigh on both sides of
    // the comparison.
    const QImage reference = QImage::fromData(encoded(photo.scaled(320, 240, {}, Qt::SmoothTransformation)));
    const QString target = storage::path("out.jpg");
    // Reduced by the JPEG decoder, and by the converter itself.
    for (const char* format : {"jpeg", "png"}) {
        ASSERT_EQ(runJob(Workers::imageConverter, {encoded(photo, format), "320x240", false, target}), "complete");
        const QImage ours(target);
        // Row 60 crosses the bars, where too little contrast means blur; row 180 crosses the
        // hairlines, where too much means that pixels were skipped. Hence one lower and one upper
        // bound.
        EXPECT_GT(contrast(ours, 60), 0.97 * contrast(reference, 60)) << format;
        EXPECT_LT(contrast(ours, 180), contrast(reference, 180) + 5) << format;
    }
}

TEST(ExifOrientation, IsFoundAmongOtherSegmentsAndNeverReadPastTheEnd)
{
    const auto angle = &RyWorkerIOSImageConverter::getOrientation;
    // Before the EXIF segment come the start marker, a marker without a length, an APP1 segment
    // that is not EXIF and two fill bytes. A reader has to step over each in its own way.
    const QByteArray start = QByteArray::fromHex("ffd8 ff01 ffe1 0008 687474703a2f ffff");
    // Only the pure turns 3, 6 and 8 give an angle. The mirrored orientations 2, 4, 5 and 7 give
    // 0, as do 0 and 9, which lie outside the range of 1 to 8.
    const int angles[] = {0, 0, 0, 180, 0, 0, 90, 0, 270, 0};
    for (quint16 value = 0; value < std::size(angles); ++value) {
        EXPECT_EQ(angle(start + exifSegment(value)), angles[value]);
        EXPECT_EQ(angle(start + exifSegment(value, QDataStream::LittleEndian)), angles[value]);
    }

    const QByteArray segment = exifSegment(6);
    for (qsizetype size = 0; size < segment.size(); ++size)
        EXPECT_EQ(angle(QByteArrayView(segment).first(size)), 0) << size;
    // A whole segment follows each of these but must not be reached: the first begins the
    // picture's data, the second has a length of 1, less than its own two bytes, and the third is
    // no marker.
    for (const char* before : {"ffda0002", "ffe00001", "00"})
        EXPECT_EQ(angle(QByteArray::fromHex(before) + segment), 0) << before;
    constexpr qsizetype directoryOffset = 14;
    // The directory's offset becomes 2^32 - 1, which would wrap round to a place inside the data
    // if it were added in 32 bits.
    EXPECT_EQ(angle(QByteArray(segment).replace(directoryOffset, 4, "\xff\xff\xff\xff")), 0);
    constexpr qsizetype segmentLength = 3;
    QByteArray lastEntryCut = segment;
    // The length drops from 42 to 41, so the orientation's entry lacks its last byte. That byte is
    // still in the array: the segment's own end must count, not the array's.
    --lastEntryCut[segmentLength];
    EXPECT_EQ(angle(lastEntryCut), 0);
}

using PictureRecord = BothForms;

TEST_P(PictureRecord, PicturesOfOneMillisecondGetTheNextFreeNumbers)
{
    // With the clock stopped both records start from the same number. The file ending in 001 is
    // taken, so the snapshot gets 000 and the chosen picture skips to 002.
    Clock::instance().freeze(QDateTime::fromMSecsSinceEpoch(1'700'000'000'000));
    ASSERT_TRUE(files::replace(storage::path("camera/1700000000001.jpg"), "taken"));

    MediaPromiseImage snapshot("64x48");
    MediaPromiseImage chosen("64x48", mediaStream(encoded(quarters({300, 400}))));
    Outcome snapshotOutcome(snapshot);
    Outcome chosenOutcome(chosen);
    snapshot.convertStart(QByteArray(64 * 48 * 4, '\xff'));
    // The path stays empty until the job is done, so that nobody opens a half-written file.
    EXPECT_EQ(snapshot.file(), "");

    ASSERT_EQ(snapshotOutcome.next(), "complete");
    ASSERT_EQ(chosenOutcome.next(), "complete");
    EXPECT_EQ(snapshot.file(), storage::path("camera/1700000000000.jpg"));
    EXPECT_EQ(chosen.file(), storage::path("camera/1700000000002.jpg"));
    EXPECT_EQ(describe(QImage(snapshot.file())), "64x48 WWWW");
    EXPECT_EQ(describe(QImage(chosen.file())), "48x64 RGBY");
}

TEST_P(PictureRecord, AnItemAtHandIsUsedWhereItIs)
{
    // No outcome is awaited: the path is there as soon as the record is built, and it is the
    // item's own, not one in the camera folder.
    EXPECT_EQ(MediaPromiseImage("64x48", mediaFile("/gallery/car.png")).file(), "/gallery/car.png");
}

TEST_P(PictureRecord, AFailureIsReportedAndTheListenerMayDropTheRecord)
{
    for (const auto& [bytes, reason] :
         {std::pair<std::optional<QByteArray>, const char*>{{}, "The stream broke"}, {"no picture", "Cannot decode"}}) {
        auto record = std::make_unique<MediaPromiseImage>("64x48", mediaStream(bytes));
        Outcome outcome(*record);
        // The listener destroys the record while it is still reporting the error, so the record
        // may not touch its own members once its listeners have run.
        record->addEventListener(ErrorEvent::ERROR, &outcome, [&] {
            EXPECT_EQ(record->file(), "");
            record.reset();
        });
        EXPECT_THAT(outcome.next(), Mentions(reason));
    }
}

INSTANTIATE_TEST_SUITE_P(, PictureRecord, platforms);

} // namespace
} // namespace ry::test
