#include "CommonWorkers/RyWorkerImageConverter.h"
#include "ryCommonLibrary/tools/workers/Workers.h"
#include "ryPlatform/files/Storage.h"
#include "workers/BothForms.h"

#include <QBuffer>
#include <QImage>
#include <QRandomGenerator>

// Each of libjpeg's headers needs what the one before declares.
#include <cstdio>

#include <jpeglib.h>

#include <jerror.h>

#include <vector>

namespace ry::test {
namespace {

/// A grey picture of the middle grey, written by libjpeg with its standard tables. Every block has the same codes:
/// a DC difference of 0 (00) and the end of the block (1010).
QByteArray middleGrey(QSize size)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&info, &buffer, &length);
    info.image_width = JDIMENSION(size.width());
    info.image_height = JDIMENSION(size.height());
    info.input_components = 1;
    info.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(size_t(size.width()), 128);
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    QByteArray file(reinterpret_cast<const char*>(buffer), qsizetype(length));
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return file;
}

/// The picture with the DC code of one block replaced by one that no Huffman table holds: seventeen ones. A decoder
/// takes 0 for it, as the code it replaces says, and goes on in step.
QByteArray withBadHuffmanCode(const QByteArray& file, QSize size, int block)
{
    QByteArray bits;
    for (int index = 0; index < size.width() / 8 * size.height() / 8; ++index)
        bits += (index == block ? QByteArray(17, '1') : QByteArray("00")) + "1010";
    bits += QByteArray((8 - bits.size() % 8) % 8, '1');
    QByteArray data;
    for (qsizetype at = 0; at < bits.size(); at += 8) {
        data += char(bits.mid(at, 8).toUInt(nullptr, 2));
        if (data.endsWith('\xFF'))
            data += '\0'; // stuffed, so that it is no marker
    }
    const qsizetype scan = file.indexOf("\xFF\xDA");
    const qsizetype start = scan + 2 + (uchar(file[scan + 2]) << 8 | uchar(file[scan + 3]));
    return file.first(start) + data + "\xFF\xD9";
}

/// The warnings of libjpeg's decoder, fed the whole file at once.
QList<int> warningsFromMemory(const QByteArray& file)
{
    struct Errors {
        jpeg_error_mgr manager;
        QList<int> warnings;
    } errors{};
    jpeg_decompress_struct info{};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.emit_message = [](j_common_ptr common, int level) {
        if (level < 0)
            reinterpret_cast<Errors*>(common->err)->warnings << common->err->msg_code;
    };
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(file.data()), static_cast<unsigned long>(file.size()));
    jpeg_read_header(&info, TRUE);
    jpeg_start_decompress(&info);
    std::vector<JSAMPLE> row(info.output_width * info.output_components);
    while (info.output_scanline < info.output_height) {
        JSAMPROW rows[] = {row.data()};
        jpeg_read_scanlines(&info, rows, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return errors.warnings;
}

using DamagedJpeg = BothForms;

TEST_P(DamagedJpeg, ABadHuffmanCodeFailsThoughLibjpegPassesOverItWithTheWholeFileInMemory)
{
    const QSize size(512, 512);
    const QByteArray damaged = withBadHuffmanCode(middleGrey(size), size, 10);
    // The fast path, which it takes while its buffer holds many bytes, puts 0 in place of the bad code and says
    // nothing.
    EXPECT_EQ(warningsFromMemory(damaged), QList<int>());
    EXPECT_EQ(warningsFromMemory(withBadHuffmanCode(middleGrey(size), size, -1)), QList<int>());

    RyWorker worker(Workers::imageConverter, true);
    Outcome outcome(worker);
    worker.start({damaged, "512x512", false, storage::path("out.jpg")});
    EXPECT_THAT(outcome.next(), Mentions("bad Huffman code"));
    EXPECT_EQ(RyWorkerImageConverter::messageFor(Failure{{}, outcome.remedy()}), RyWorkerImageConverter::failedMessage);
}

TEST_P(DamagedJpeg, EveryDamageThatLibjpegFindsFails)
{
    // Noise, so that every byte of the data counts.
    QImage picture(320, 240, QImage::Format_RGB32);
    QRandomGenerator noise(3);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x, y, noise.bounded(64)));
    }
    QBuffer buffer;
    picture.save(&buffer, "jpeg", 90);
    const QByteArray photo = buffer.data();
    const qsizetype middle = photo.indexOf("\xFF\xDA") + (photo.size() - photo.indexOf("\xFF\xDA")) * 3 / 10;
    const qsizetype end = photo.size() - 2;
    for (const auto& [name, damaged] : {
             // The decoder loses step, and is done before the data is.
             std::pair{"a byte changed",
                       QByteArray(photo).replace(middle, 1, QByteArray(1, char(photo[middle] ^ 0x5A)))},
             std::pair{"bytes after the data", QByteArray(photo).insert(end, QByteArray(35, '\x55'))},
             std::pair{"a marker in the data", QByteArray(photo).replace(middle, 2, "\xFF\x01")},
         }) {
        EXPECT_THAT(runJob(Workers::imageConverter, {damaged, "320x240", false, storage::path("out.jpg")}),
                    Mentions("Corrupt JPEG data"))
            << name;
    }
}

INSTANTIATE_TEST_SUITE_P(, DamagedJpeg, platforms);

} // namespace
} // namespace ry::test
