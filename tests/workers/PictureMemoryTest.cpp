#include "CommonWorkers/DecodingBudget.h"
#include "CommonWorkers/RyWorkerImageConverter.h"
#include "ryCommonLibrary/tools/workers/Workers.h"
#include "ryPlatform/files/Storage.h"
#include "workers/BothForms.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QRegularExpression>

namespace ry::test {
namespace {

/// The address sanitizer keeps freed blocks resident for a while, so as to catch a late use of them, and so the
/// resident memory tells nothing of what a conversion holds at once.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool measuresMemory = false;
#else
constexpr bool measuresMemory = true;
#endif

/// The resident memory of the process at its highest since the last reset, in bytes.
qint64 residentPeak()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpressionMatch match = QRegularExpression(R"(VmHWM:\s*(\d+) kB)").match(status.readAll());
    return match.hasMatch() ? match.captured(1).toLongLong() * 1024 : -1;
}

/// How far the resident memory of the process rises while the work runs.
qint64 peakGrowth(const std::function<void()>& work)
{
    // Sets the peak to what is resident now.
    QFile clear("/proc/self/clear_refs");
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
        return -1;
    clear.close();
    const qint64 start = residentPeak();
    work();
    return residentPeak() - start;
}

/// Shading, which every format stores in little room.
QImage shading(QSize size, QImage::Format format)
{
    QImage picture(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            row[x] = qRgba(x * 255 / size.width(), y * 255 / size.height(), 128, 200 + x % 2 * 55);
    }
    return format == QImage::Format_Indexed8 ? picture.convertToFormat(format, Qt::ThresholdDither)
                                             : picture.convertToFormat(format);
}

QByteArray encoded(const QImage& picture, const char* format, int quality = -1)
{
    QBuffer buffer;
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(true);
    EXPECT_TRUE(writer.write(picture)) << format;
    return buffer.data();
}

QString converted(const QByteArray& source, const QString& size = "640x480")
{
    return runJob(Workers::imageConverter, {source, size, false, storage::path("out.jpg")});
}

TEST(ImageConverterMemory, EveryCopyThatAConversionMakesIsCountedBeforeItDecodes)
{
    // Decoders and the scaling step that are known to make copies in full: 16-bit channels and palettes in another
    // pixel format, a lossless WebP's own buffer, a progressive JPEG's coefficients.
    const QSize size(2400, 2400);
    const std::pair<const char*, QByteArray> sources[] = {
        {"16-bit grey PNG", encoded(shading(size, QImage::Format_Grayscale16), "png")},
        {"RGBA PNG", encoded(shading(size, QImage::Format_ARGB32), "png")},
        {"palette PNG", encoded(shading(size, QImage::Format_Indexed8), "png")},
        {"palette BMP", encoded(shading(size, QImage::Format_Indexed8), "bmp")},
        {"TIFF", encoded(shading(size, QImage::Format_RGB32), "tiff")},
        {"lossless WebP", encoded(shading(size, QImage::Format_RGB32), "webp", 100)},
        {"progressive JPEG", encoded(shading(size, QImage::Format_RGB32), "jpeg", 90)},
    };
    DecodingBudget& budget = DecodingBudget::shared();
    for (const auto& [name, source] : sources) {
        budget.takePeak();
        QString outcome;
        const qint64 growth = peakGrowth([&outcome, &source] { outcome = converted(source); });
        const qint64 reserved = budget.takePeak();
        EXPECT_EQ(outcome, "complete") << name;
        ASSERT_GE(growth, 0) << "The process cannot measure its memory.";
        if (measuresMemory) {
            EXPECT_LT(growth, reserved + reserved / 4) << name << " took " << growth << " bytes of " << reserved;
        }
    }
}

TEST(ImageConverterMemory, WhatIsNoPictureCostsNoMoreThanItsSize)
{
    const QByteArray zeros(64 << 20, '\0');
    QString outcome;
    const qint64 growth = peakGrowth([&outcome, &zeros] { outcome = converted(zeros); });
    EXPECT_THAT(outcome, Mentions("It is no picture"));
    if (measuresMemory) {
        EXPECT_LT(growth, 16 << 20);
    }
}

TEST(ImageConverterMemory, AConversionThatWouldExceedTheBoundTogetherWithOthersWaitsForThem)
{
    DecodingBudget& budget = DecodingBudget::shared();
    std::optional<DecodingBudget::Reservation> others = budget.reserve(budget.capacity());
    RyWorker worker(Workers::imageConverter, true);
    Outcome outcome(worker);
    worker.start(
        {encoded(shading({800, 600}, QImage::Format_RGB32), "jpeg", 90), "640x480", false, storage::path("out.jpg")});
    ASSERT_TRUE(waitUntil([&budget] { return budget.waiting() == 1; }));
    processEvents();
    EXPECT_FALSE(outcome.pending());

    others.reset();
    EXPECT_EQ(outcome.next(), "complete");
}

TEST(ImageConverterMemory, APictureWhoseDecoderWouldTakeTooMuchBesidesThePictureIsRefusedBeforeItIsDecoded)
{
    // A lossless WebP keeps its pixels in a buffer of its own until they are all decoded.
    QByteArray webp = encoded(shading({64, 48}, QImage::Format_RGB32), "webp", 100);
    const qsizetype header = webp.indexOf("VP8L") + 8 + 1; // the chunk's type and length, and the signature byte
    ASSERT_GT(header, 8);
    const quint32 claimed = (9000 - 1) | (9000 - 1) << 14;
    for (int index = 0; index < 4; ++index)
        webp[header + index] = char(((claimed >> (8 * index)) & 0xFF) | (index == 3 ? webp[header + 3] & 0xF0 : 0));
    RyWorker worker(Workers::imageConverter, true);
    Outcome outcome(worker);
    worker.start({webp, "640x480", false, storage::path("out.jpg")});
    EXPECT_THAT(outcome.next(), Mentions("9000x9000 takes"));
    EXPECT_EQ(outcome.remedy(), RyWorkerImageConverter::sizeMessage);
}

} // namespace
} // namespace ry::test
