// Renders the program's SVG drawings to the PNG images compiled into the resources.
// Usage: svgparapng in.svg out.png [size]; without a size, the drawing's own width and height
// (32 x 32 when it declares none).
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: svgparapng in.svg out.png [size]\n");
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "svgparapng: invalid drawing %s\n", argv[1]);
        return 1;
    }
    QSize tamanho = svg.defaultSize().isValid() ? svg.defaultSize() : QSize(32, 32);
    if (argc > 3)
        tamanho = QSize(QByteArray(argv[3]).toInt(), QByteArray(argv[3]).toInt());
    QImage imagem(tamanho, QImage::Format_ARGB32_Premultiplied);
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    svg.render(&p);
    p.end();
    return imagem.save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
