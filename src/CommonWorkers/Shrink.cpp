/*
 * Reduces a picture by averaging, for each pixel of the result, the source area that it covers.
 * The share of each source column and row is worked out first, once per axis. The result is then
 * built row by row: the source rows that it covers are fetched in the averaging format, added up
 * by weight, divided by the area and written out. Source rows are asked for from the top down,
 * which lets a single converted band serve them.
 */
#include "CommonWorkers/Shrink.h"

#include <QRgba64>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace ry {
namespace {

constexpr int bandHeight = 16;
constexpr int channels = 4;
/// 16 bits a channel, premultiplied, so that no format loses precision on the way.
constexpr QImage::Format averagedFormat = QImage::Format_RGBA64_Premultiplied;
constexpr qint64 averagedBytesPerPixel = 8;
constexpr QImage::Format resultFormat = QImage::Format_ARGB32_Premultiplied;
constexpr qint64 resultBytesPerPixel = 4;

/// The source pixels that one pixel of the result covers: whole ones between two that it may cover in part.
struct Span {
    int first;
    int last;
    double firstWeight;
    double lastWeight;

    // When one pixel is both first and last, `firstWeight` decides, so it must hold the whole
    // share.
    double weight(int index) const { return index == first ? firstWeight : index == last ? lastWeight : 1; }
};

// Expects `from` to be no less than `to`. Reducing 5 pixels to 2 gives a scale of 2.5: the first
// span takes pixels 0 to 2 with weights 1, 1 and 0.5, the second pixels 2 to 4 with 0.5, 1 and 1.
// Pixel 2 is thus split between both.
std::vector<Span> spans(int from, int to)
{
    std::vector<Span> result;
    result.reserve(to);
    const double scale = double(from) / to;
    for (int index = 0; index < to; ++index) {
        const double start = index * scale;
        // Rounding may carry the last end just past `from`, and the span would then name a pixel
        // outside the picture.
        const double end = std::min<double>((index + 1) * scale, from);
        const int first = int(start);
        const int last = std::max(first, int(std::ceil(end)) - 1);
        if (first == last)
            result.push_back({first, last, end - start, end - start});
        else
            result.push_back({first, last, first + 1 - start, end - last});
    }
    return result;
}

/// The picture's rows in the averaged format, converted a band at a time as they are asked for, in order.
class Rows {
public:
    explicit Rows(const QImage& picture)
        : _picture(picture)
    {
    }

    // The pointer holds only until a row outside the band is asked for. The band starts out null
    // with a height of 0, so the first call fills it.
    const QRgba64* operator[](int y)
    {
        if (y < _start || y >= _start + _band.height()) {
            _start = y;
            _band = _picture.copy(0, y, _picture.width(), std::min(bandHeight, _picture.height() - y))
                        .convertToFormat(averagedFormat);
        }
        return reinterpret_cast<const QRgba64*>(_band.constScanLine(y - _start));
    }

private:
    const QImage& _picture;
    QImage _band;
    int _start = 0;
};

using Sums = std::vector<std::array<double, channels>>;

// The weights of row and column multiply: a pixel half covered in both directions counts a
// quarter.
void addRow(const QRgba64* row, const std::vector<Span>& columns, double weight, Sums& sums)
{
    for (size_t x = 0; x < columns.size(); ++x) {
        const Span& span = columns[x];
        std::array<double, channels>& sum = sums[x];
        for (int source = span.first; source <= span.last; ++source) {
            const QRgba64 pixel = row[source];
            const double share = weight * span.weight(source);
            sum[0] += share * pixel.red();
            sum[1] += share * pixel.green();
            sum[2] += share * pixel.blue();
            sum[3] += share * pixel.alpha();
        }
    }
}

} // namespace

QImage shrink(const QImage& picture, QSize size)
{
    Q_ASSERT(size.width() <= picture.width() && size.height() <= picture.height() && !size.isEmpty());
    QImage result(size, resultFormat);
    if (result.isNull())
        return result;
    const std::vector<Span> columns = spans(picture.width(), size.width());
    const std::vector<Span> lines = spans(picture.height(), size.height());
    // What the weights of one result pixel add up to: 2.5 * 2.5 = 6.25 when 5x5 becomes 2x2.
    const double area = double(picture.width()) / size.width() * picture.height() / size.height();
    Rows rows(picture);
    Sums sums(size.width());
    for (int y = 0; y < size.height(); ++y) {
        std::ranges::fill(sums, std::array<double, channels>{});
        const Span& line = lines[y];
        // A row on the border of two result rows is read for both, and is still in the band the
        // second time.
        for (int source = line.first; source <= line.last; ++source)
            addRow(rows[source], columns, line.weight(source), sums);
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const auto channel = [&](int index) {
                // A full channel that rounding errors lift to 65536 would wrap to 0 in 16 bits.
                return quint16(std::min(std::lround(sums[x][index] / area), long(std::numeric_limits<quint16>::max())));
            };
            out[x] = QRgba64::fromRgba64(channel(0), channel(1), channel(2), channel(3)).toArgb32();
        }
    }
    return result;
}

qint64 shrinkMemoryNeeded(QSize picture, QSize size)
{
    // Reducing 4000x3000 to 1000x750 needs 1,024,000 bytes for the bands, 3,000,000 for the result
    // and 32,000 for the sums.
    const qint64 band = qint64(picture.width()) * bandHeight;
    // A band as it is copied, at up to 8 bytes a pixel, and as it is converted.
    return band * 2 * averagedBytesPerPixel + qint64(size.width()) * size.height() * resultBytesPerPixel
         + qint64(size.width()) * channels * qint64(sizeof(double));
}

} // namespace ry
