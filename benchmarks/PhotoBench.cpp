/*
 * Compares the imageConverter worker with plain QImage calls at turning a photo of 4000 by 3000
 * into a JPEG of 640 by 480. Both sides read the same bytes from memory, but the worker also
 * starts a thread and writes a file, while the reference encodes into a buffer. Ours may take at
 * most 0.4 of the reference's time.
 */
#include "Comparison.h"

#include "ryCommonLibrary/tools/workers/RyWorker.h"
#include "ryCommonLibrary/tools/workers/Workers.h"
#include "ryPlatform/events/ErrorEvent.h"
#include "ryPlatform/files/Storage.h"

#include <QBuffer>
#include <QEventLoop>
#include <QImage>
#include <QRandomGenerator>

#include <cmath>

namespace ry::bench {
namespace {

constexpr int quality = 90;

/// Twelve megapixels of shading, edges and sensor noise.
QByteArray takePhoto()
{
    QImage picture(4000, 3000, QImage::Format_RGB32);
    // The fixed seed gives the same picture in every run.
    QRandomGenerator noise(1);
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            // Ranges from -20 to 67, which keeps red within 10 to 230, green within 20 to 226 and
            // blue within 130 to 217. Values outside 0 to 255 would wrap in qRgb.
            const int light = 40 * ((x / 190 + y / 130) % 2) + int(20 * std::sin(x * y / 9000.0)) + noise.bounded(8);
            row[x] = qRgb(30 + x / 30 + light, 40 + y / 25 + light, 150 + light);
        }
    }
    QBuffer jpeg;
    picture.save(&jpeg, "jpeg", quality);
    return jpeg.data();
}

const QByteArray& photo()
{
    // Made on the first call, which both sides place before their timed loop.
    static const QByteArray bytes = takePhoto();
    return bytes;
}

/// The whole job, from starting the thread to hearing that the file is in place.
void convertInWorker(benchmark::State& state)
{
    const QVariantList arguments{photo(), "640x480", false, storage::path("photo.jpg")};
    for (auto _ : state) {
        QEventLoop loop;
        RyWorker worker(Workers::imageConverter, true);
        worker.addEventListener(Event::COMPLETE, &worker, [&] { loop.quit(); });
        worker.addEventListener(ErrorEvent::ERROR, &worker,
                                [](ErrorEvent& error) { qFatal("%s", qPrintable(error.text)); });
        worker.start(arguments);
        loop.exec();
    }
}

void decodeScaleEncode(benchmark::State& state)
{
    const QByteArray& source = photo();
    for (auto _ : state) {
        QBuffer jpeg;
        // The empty braces stand for Qt::IgnoreAspectRatio. Both sizes are 4:3, so nothing is
        // distorted.
        QImage::fromData(source).scaled(640, 480, {}, Qt::SmoothTransformation).save(&jpeg, "jpeg", quality);
    }
}

const Comparison comparison{
    {.name = "photo", .ours = convertInWorker, .reference = decodeScaleEncode, .limit = 0.4, .cores = Cores::One}};

} // namespace
} // namespace ry::bench
