// Build-time tool: turns one of our SVG drawings into a recorded QPicture, so that the application
// replays vector drawings with Qt Gui alone and never loads the SVG library at run time.
//   zerdo-cizim-derle girdi.svg cikti.pic
#include <QGuiApplication>
#include <QPainter>
#include <QPicture>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "kullanım: %s girdi.svg cikti.pic\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication uygulama(argc, argv);
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid() || svg.defaultSize().isEmpty()) {
        std::fprintf(stderr, "%s: okunamadı\n", argv[1]);
        return 1;
    }
    // The frame is the drawing's own size; the reader scales from it to whatever it is asked for.
    const QRect cerceve(QPoint(0, 0), svg.defaultSize());
    QPicture resim;
    QPainter p(&resim);
    p.setRenderHint(QPainter::Antialiasing);
    svg.render(&p, QRectF(cerceve));
    resim.setBoundingRect(cerceve);  // written into the file when the painter ends
    p.end();
    if (!resim.save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "%s: yazılamadı\n", argv[2]);
        return 1;
    }
    return 0;
}
