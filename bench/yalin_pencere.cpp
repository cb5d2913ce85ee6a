// The smallest honest window to measure the application's start against: the same toolkit and
// the same typeface (the same Manrope files registered), one fixed-size label.
#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication uygulama(argc, argv);
    const QDir klasor(QStringLiteral(MANROPE_KLASORU));
    for (const char* agirlik : {"Regular", "Medium", "SemiBold", "Bold", "ExtraBold"})
        QFontDatabase::addApplicationFont(klasor.filePath(QStringLiteral("Manrope-%1.ttf").arg(agirlik)));
    QLabel etiket(QStringLiteral("Zerdo Arşiv"));
    etiket.setFont(QFont(QStringLiteral("Manrope"), 15));
    etiket.setAlignment(Qt::AlignCenter);
    etiket.setFixedSize(360, 330);
    etiket.show();
    return uygulama.exec();
}
