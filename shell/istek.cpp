#include "istek.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QRegularExpression>

namespace {

const QString sikistirSecenegi = QStringLiteral("--servis-sikistir");
const QString acSecenegi = QStringLiteral("--servis-ac");
const QString icineBakSecenegi = QStringLiteral("--icine-bak");
const QString paketImi = QStringLiteral("zerdo-arsiv istek 1");

// One item of the command line as a URL. A name such as "notlar:2024.txt" may be a file in the
// caller's folder; only when no such file exists does "scheme:" make it a URL.
QUrl adres(const QString& arguman, const QString& dizin) {
    static const QRegularExpression sema(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    if (arguman.startsWith('/')) return QUrl::fromLocalFile(QDir::cleanPath(arguman));
    const QString yol = QDir::cleanPath(dizin + '/' + arguman);
    if (sema.match(arguman).hasMatch() && !QFileInfo::exists(yol)) return QUrl(arguman);
    return QUrl::fromLocalFile(yol);
}

}  // namespace

KomutSatiri komutSatiriOku(const QStringList& argumanlar, const QString& dizin) {
    KomutSatiri sonuc;
    Istek istek;
    bool istekVar = false, secenekler = true;
    for (qsizetype i = 0; i < argumanlar.size(); ++i) {
        const QString& a = argumanlar[i];
        if (secenekler && a == "--") {
            secenekler = false;
        } else if (secenekler && (a == sikistirSecenegi || a == acSecenegi || a == icineBakSecenegi)) {
            if (i != 0) return {std::nullopt, QStringLiteral("%1 ilk argüman olmalı.").arg(a)};
            istek.tur = a == sikistirSecenegi ? Istek::Tur::sikistirServisi
                        : a == acSecenegi     ? Istek::Tur::acServisi
                                              : Istek::Tur::icineBak;
            istekVar = true;
        } else if (secenekler && a.startsWith('-')) {
            return {std::nullopt, QStringLiteral("Bilinmeyen seçenek: %1").arg(a)};
        } else if (!a.isEmpty()) {
            // An empty argument would otherwise name the caller's folder itself.
            istek.adresler.append(adres(a, dizin));
            istekVar = true;
        }
    }
    if (istekVar) sonuc.istek = istek;
    return sonuc;
}

QString kullanim() {
    return QStringLiteral(
        "Kullanım:\n"
        "  zerdo-arsiv [YOL | file:URI | zerdodervel:URL]…\n"
        "      Arşivleri çıkarır, diğer her şeyi tek arşive sıkıştırır.\n"
        "  zerdo-arsiv --servis-sikistir YOL…\n"
        "      Verilenlerin hepsini tek arşive sıkıştırır.\n"
        "  zerdo-arsiv --servis-ac YOL…\n"
        "      Verilenlerden arşiv olanları çıkarır.\n"
        "  zerdo-arsiv --icine-bak ARŞİV…\n"
        "      Arşivlerin içindekileri gösterir, hiçbir şey çıkarmaz.\n"
        "  zerdo-arsiv --self-test\n"
        "      Sıkıştırma motorunu uçtan uca dener.\n"
        "\n"
        "Ekran yoksa (DISPLAY ve WAYLAND_DISPLAY boş) istek sonuna kadar çalışır: sorular geri\n"
        "çevrilir, biten her iş bir satır yazar. Çıkış durumu: 0 bütün işler bitti, 1 biri\n"
        "tamamlanamadı, 2 istekten iş çıkmadı. --icine-bak her öğeyi bir satıra yazar (boyut,\n"
        "değiştirilme zamanı, yol); çıkış durumu: 0 listelendi, 1 arşiv bozuk ya da parolalı,\n"
        "2 arşiv değil.\n");
}

QByteArray paketle(const std::optional<Istek>& istek) {
    QByteArray paket;
    QDataStream s(&paket, QIODevice::WriteOnly);
    s.setVersion(QDataStream::Qt_6_4);
    s << paketImi << istek.has_value();
    if (istek) s << static_cast<qint32>(istek->tur) << istek->adresler;
    return paket;
}

std::optional<std::optional<Istek>> paketiAc(const QByteArray& paket) {
    QDataStream s(paket);
    s.setVersion(QDataStream::Qt_6_4);
    QString im;
    bool istekVar = false;
    s >> im >> istekVar;
    if (s.status() != QDataStream::Ok || im != paketImi) return std::nullopt;
    std::optional<Istek> sonuc;
    if (istekVar) {
        qint32 tur = -1;
        Istek istek;
        s >> tur >> istek.adresler;
        if (tur < 0 || tur > static_cast<qint32>(Istek::Tur::icineBak)) return std::nullopt;
        istek.tur = static_cast<Istek::Tur>(tur);
        sonuc = istek;
    }
    if (s.status() != QDataStream::Ok || !s.atEnd()) return std::nullopt;
    return sonuc;
}
