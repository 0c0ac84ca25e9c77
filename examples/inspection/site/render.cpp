// Turns a drawing into a photo: inspection_render <file.svg> <file.jpg>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

int main(int argc, char** argv)
{
    constexpr int quality = 88;
    QSvgRenderer drawing;
    if (argc != 3 || !drawing.load(QString::fromLocal8Bit(argv[1])))
        return EXIT_FAILURE;

    QImage picture(drawing.defaultSize(), QImage::Format_RGB32);
    // QImage leaves its pixels uninitialised and JPEG has no transparency, so the parts that the
    // drawing leaves bare come out white.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    drawing.render(&painter);
    // Painting must end before the picture is saved.
    painter.end();
    return picture.save(QString::fromLocal8Bit(argv[2]), "JPEG", quality) ? EXIT_SUCCESS : EXIT_FAILURE;
}
