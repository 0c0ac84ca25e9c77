/*
 * Paints a car door as a JPEG in memory, and describes an arrow and a measuring line as drawing
 * data to lay over it. Both use the picture's 640 by 480 pixel coordinates, so moving the scratch
 * means moving the marks too.
 */
#include "Door.h"

#include "ryComponents/ryDrawingTool/DrawData.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>

namespace ry::gallery {

QByteArray doorPicture(const QColor& paint)
{
    QImage picture(640, 480, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient shine(0, 0, 0, 480);
    shine.setStops({{0, paint.lighter(130)}, {0.45, paint}, {1, paint.darker(170)}});
    // Covers every pixel, which a new QImage leaves uninitialized.
    painter.fillRect(picture.rect(), shine);

    painter.setPen(QPen(paint.darker(260), 4));
    // Starting above the picture cuts off the upper edge and its round corners. No brush is set
    // yet, so the gradient stays visible inside.
    painter.drawRoundedRect(40, -40, 560, 490, 36, 36);
    painter.setBrush(QColor(0x26323c));
    painter.drawRoundedRect(70, -40, 500, 130, 20, 20);
    painter.setBrush(QColor(0xd8dde2));
    painter.drawRoundedRect(440, 140, 120, 26, 13, 13);

    QPainterPath scratch({190, 300});
    scratch.cubicTo({260, 270}, {330, 310}, {430, 270});
    painter.strokePath(scratch, QPen(paint.lighter(220), 3));
    // The painter must let go of the image before it is saved.
    painter.end();

    QBuffer file;
    picture.save(&file, "JPG", 90);
    return file.data();
}

QString doorMarks()
{
    constexpr QRgb amber = 0xffbb00;
    return DrawData{.forms = {{"arrow", markColor, markThickness, {{110, 150}, {230, 255}}},
                              {"measure", amber, markThickness, {{150, 370}, {480, 350}}, "24 cm"}}}
        .toString();
}

} // namespace ry::gallery
