#include "CommonWorkers/JpegDecoder.h"

// Each of libjpeg's headers needs what the one before declares.
#include <cstdio>

#include <jpeglib.h>

#include <jerror.h>

#include <csetjmp>
#include <span>

namespace ry {
namespace {

constexpr qint64 bytesPerPixel = 4;

#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr J_COLOR_SPACE rgb32 = JCS_EXT_BGRX;
#else
constexpr J_COLOR_SPACE rgb32 = JCS_EXT_XRGB;
#endif

/// The warnings that tell of a picture that was not read whole: the decoder filled in what it lacked.
bool meansLoss(int code)
{
    switch (code) {
    case JWRN_HIT_MARKER:
    case JWRN_JPEG_EOF:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_ARITH_BAD_CODE:
    case JWRN_MUST_RESYNC:
        return true;
    default:
        return false;
    }
}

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
        bool isLoss;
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
            if (level < 0 && !errors.isLoss && meansLoss(common->err->msg_code)) {
                common->err->format_message(common, errors.message);
                errors.isLoss = true;
            }
        };
        errors.message[0] = '\0';
        errors.isLoss = false;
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
    bool created = false;
    bool hasHeader = false;
    bool isUsed = false;
};

JpegDecoder::JpegDecoder(QByteArrayView file)
    : _decompression(std::make_unique<Decompression>())
{
    Decompression& d = *_decompression;
    d.created = d.guarded([&d] { jpeg_create_decompress(&d.info); });
    if (!d.created)
        return;
    d.hasHeader = d.guarded([&d, file] {
        jpeg_mem_src(&d.info, reinterpret_cast<const uchar*>(file.data()), static_cast<unsigned long>(file.size()));
        jpeg_read_header(&d.info, TRUE);
    });
}

JpegDecoder::~JpegDecoder() = default;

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
    if (!isRead || d.errors.isLoss)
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
