#include "CommonWorkers/JpegDecoder.h"

// Each of libjpeg's headers needs what the one before declares.
#include <cstdio>

#include <jpeglib.h>

#include <jerror.h>

#include <algorithm>
#include <csetjmp>
#include <optional>
#include <span>

namespace ry {
namespace {

constexpr qint64 bytesPerPixel = 4;

#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr J_COLOR_SPACE rgb32 = JCS_EXT_BGRX;
#else
constexpr J_COLOR_SPACE rgb32 = JCS_EXT_XRGB;
#endif

/// Whether a warning tells of damaged data, whose place the decoder filled in. The others tell of a newer JFIF
/// version, an unknown colour transform code and a mistake of the caller.
bool meansDamage(int code)
{
    return code != JWRN_JFIF_MAJOR && code != JWRN_ADOBE_XFORM && code != JWRN_TOO_MUCH_DATA;
}

/// The errors of a sound file of a kind that this libjpeg does not decode, such as 12-bit or lossless.
bool meansUnreadableKind(int code)
{
    return code == JERR_BAD_PRECISION || code == JERR_SOF_UNSUPPORTED || code == JERR_ARITH_NOTIMPL;
}

/// Hands the file to the decoder a little at a time. While its buffer holds enough bytes for a unit of blocks at the
/// worst (512 bytes a block), libjpeg decodes Huffman codes on a fast path that puts 0 in place of a bad code and says
/// nothing; with the whole file in memory it would never leave that path. Fewer bytes keep it on the path that checks.
struct FileSource {
    static constexpr size_t feedSize = 256;

    explicit FileSource(QByteArrayView file)
        : file(file)
    {
        manager.init_source = [](j_decompress_ptr) {};
        manager.fill_input_buffer = [](j_decompress_ptr info) -> boolean {
            FileSource& source = *reinterpret_cast<FileSource*>(info->src);
            const size_t left = size_t(source.file.size()) - source.position;
            if (left == 0) {
                // As libjpeg's own sources do: it ends the picture, and what is missing is damage.
                WARNMS(info, JWRN_JPEG_EOF);
                static const JOCTET end[] = {0xFF, JPEG_EOI};
                source.manager.next_input_byte = end;
                source.manager.bytes_in_buffer = sizeof(end);
                return TRUE;
            }
            source.manager.next_input_byte = reinterpret_cast<const JOCTET*>(source.file.data()) + source.position;
            source.manager.bytes_in_buffer = std::min(left, feedSize);
            source.position += source.manager.bytes_in_buffer;
            return TRUE;
        };
        manager.skip_input_data = [](j_decompress_ptr info, long count) {
            FileSource& source = *reinterpret_cast<FileSource*>(info->src);
            if (count <= 0)
                return;
            if (size_t(count) <= source.manager.bytes_in_buffer) {
                source.manager.next_input_byte += count;
                source.manager.bytes_in_buffer -= count;
                return;
            }
            const size_t beyond = size_t(count) - source.manager.bytes_in_buffer;
            source.position = std::min(size_t(source.file.size()), source.position + beyond);
            source.manager.bytes_in_buffer = 0;
        };
        manager.resync_to_restart = jpeg_resync_to_restart;
        manager.term_source = [](j_decompress_ptr) {};
    }

    jpeg_source_mgr manager{}; ///< First, so that libjpeg's pointer to it is one to the whole.
    QByteArrayView file;
    size_t position = 0;
};

qint64 ceilDivided(qint64 value, qint64 divisor)
{
    return (value + divisor - 1) / divisor;
}

} // namespace

/// libjpeg reports an error by a jump out of the call, past the frames of C++ code in between. So every call into it
/// runs through `guarded`, and the code inside touches nothing that would need destroying.
struct JpegDecoder::Decompression {
    struct Errors {
        jpeg_error_mgr manager;
        std::jmp_buf jump;
        char message[JMSG_LENGTH_MAX];
        bool isDamage;
    };

    Decompression()
    {
        info.err = jpeg_std_error(&errors.manager);
        errors.manager.error_exit = [](j_common_ptr common) {
            Errors& errors = *reinterpret_cast<Errors*>(common->err);
            common->err->format_message(common, errors.message);
            std::longjmp(errors.jump, 1);
        };
        errors.manager.emit_message = [](j_common_ptr common, int level) {
            Errors& errors = *reinterpret_cast<Errors*>(common->err);
            // Levels above that are traces.
            if (level < 0 && !errors.isDamage && meansDamage(common->err->msg_code)) {
                common->err->format_message(common, errors.message);
                errors.isDamage = true;
            }
        };
        errors.message[0] = '\0';
        errors.isDamage = false;
    }
    ~Decompression()
    {
        if (created)
            jpeg_destroy_decompress(&info);
    }

    template<typename Step>
    bool guarded(Step step)
    {
        if (setjmp(errors.jump))
            return false;
        step();
        return true;
    }

    Failure failure() const { return Failure{QStringLiteral("Cannot decode the picture: %1").arg(errors.message)}; }

    jpeg_decompress_struct info{};
    Errors errors;
    std::optional<FileSource> source;
    bool created = false;
    bool hasHeader = false;
    bool isUnreadableKind = false;
    bool isUsed = false;
};

JpegDecoder::JpegDecoder(QByteArrayView file)
    : _decompression(std::make_unique<Decompression>())
{
    Decompression& d = *_decompression;
    d.created = d.guarded([&d] { jpeg_create_decompress(&d.info); });
    if (!d.created)
        return;
    d.source.emplace(file);
    d.info.src = &d.source->manager;
    d.hasHeader = d.guarded([&d] { jpeg_read_header(&d.info, TRUE); });
    d.isUnreadableKind = !d.hasHeader && meansUnreadableKind(d.errors.manager.msg_code);
}

JpegDecoder::~JpegDecoder() = default;

QSize JpegDecoder::size() const
{
    const jpeg_decompress_struct& info = _decompression->info;
    return _decompression->hasHeader ? QSize(int(info.image_width), int(info.image_height)) : QSize();
}

bool JpegDecoder::isOfUnreadableKind() const
{
    return _decompression->isUnreadableKind;
}

QString JpegDecoder::error() const
{
    return QString::fromLatin1(_decompression->errors.message);
}

qint64 JpegDecoder::memoryNeeded(int divisor) const
{
    const jpeg_decompress_struct& info = _decompression->info;
    if (!_decompression->hasHeader)
        return 0;
    qint64 buffers = 0;
    // Such a file is decoded scan by scan, so every sample's coefficients wait in memory until the last scan.
    if (info.progressive_mode || info.comps_in_scan < info.num_components) {
        for (const jpeg_component_info& component : std::span(info.comp_info, info.num_components)) {
            const qint64 wide =
                ceilDivided(component.width_in_blocks, component.h_samp_factor) * component.h_samp_factor;
            const qint64 high =
                ceilDivided(component.height_in_blocks, component.v_samp_factor) * component.v_samp_factor;
            buffers += wide * high * DCTSIZE2 * qint64(sizeof(JCOEF));
        }
    }
    const qint64 picture = ceilDivided(info.image_width, divisor) * ceilDivided(info.image_height, divisor);
    return buffers + picture * bytesPerPixel;
}

Result<QImage> JpegDecoder::read(int divisor, qint64 memoryLimit)
{
    Decompression& d = *_decompression;
    if (!d.hasHeader || std::exchange(d.isUsed, true))
        return d.failure();
    const bool isCmyk = d.info.jpeg_color_space == JCS_CMYK || d.info.jpeg_color_space == JCS_YCCK;
    d.info.out_color_space = isCmyk ? JCS_CMYK : rgb32;
    d.info.scale_num = 1;
    d.info.scale_denom = divisor;
    if (!d.guarded([&d] { jpeg_calc_output_dimensions(&d.info); }))
        return d.failure();
    QImage picture(int(d.info.output_width), int(d.info.output_height), QImage::Format_RGB32);
    if (picture.isNull())
        return Failure{QStringLiteral("There is no memory for the picture")};
    // What libjpeg allocates beyond the picture, checked again as it does so.
    d.info.mem->max_memory_to_use = memoryLimit - picture.sizeInBytes();

    uchar* const bits = picture.bits();
    const qsizetype bytesPerLine = picture.bytesPerLine();
    const bool isRead = d.guarded([&d, bits, bytesPerLine] {
        jpeg_start_decompress(&d.info);
        while (d.info.output_scanline < d.info.output_height) {
            JSAMPROW row = bits + qsizetype(d.info.output_scanline) * bytesPerLine;
            jpeg_read_scanlines(&d.info, &row, 1);
        }
        jpeg_finish_decompress(&d.info);
    });
    if (!isRead || d.errors.isDamage)
        return d.failure();

    if (isCmyk) {
        // As written by most programs, the inks are stored inverted: 255 is none.
        for (int y = 0; y < picture.height(); ++y) {
            auto* pixel = reinterpret_cast<QRgb*>(picture.scanLine(y));
            const uchar* ink = picture.constScanLine(y);
            for (int x = 0; x < picture.width(); ++x, ink += bytesPerPixel) {
                const int black = ink[3];
                pixel[x] = qRgb(black * ink[0] / 255, black * ink[1] / 255, black * ink[2] / 255);
            }
        }
    }
    return picture;
}

} // namespace ry
