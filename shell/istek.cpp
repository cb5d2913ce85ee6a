#include "istek.h"

#include "dosya_adresi.h"
#include "metin.h"
#include "motor.h"

#include <sys/stat.h>
#include <QDataStream>
#include <QIODevice>
#include <algorithm>
#include <iterator>
#include <system_error>
#include <utility>
#include <variant>

namespace fs = std::filesystem;

namespace {

const std::string sikistirSecenegi = "--servis-sikistir";
// Spelt as the desktop entries, the file-manager actions and the plug-in already installed on users'
// systems call it.
const std::string cikarSecenegi = "--servis-ac";
const std::string icineBakSecenegi = "--icine-bak";
const std::string girdiSecenegi = "--girdiden";
const QString paketImi = QStringLiteral("zerdo-arsiv istek 1");

// "scheme:" at the start (RFC 3986: a letter, then letters, digits, "+", "-" or ".").
bool semaIleMi(const std::string& s) {
    const auto harf = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    if (s.empty() || !harf(s[0])) return false;
    for (std::size_t i = 1; i < s.size(); ++i) {
        if (s[i] == ':') return true;
        if (!harf(s[i]) && !(s[i] >= '0' && s[i] <= '9') && s[i] != '+' && s[i] != '-' && s[i] != '.') return false;
    }
    return false;
}

bool varMi(const fs::path& yol) {
    struct stat durum {};
    return ::lstat(yol.c_str(), &durum) == 0;
}

// A URL written on the command line. Its bytes beyond ASCII are taken as their escapes, so a
// byte that is not UTF-8 stays that byte (read as text it would become U+FFFD).
QUrl yazilanAdres(const std::string& metin) {
    QByteArray kacisli;
    for (const char c : metin) {
        if (static_cast<unsigned char>(c) < 0x80)
            kacisli += c;
        else
            kacisli += '%' + QByteArray::number(static_cast<unsigned char>(c), 16).toUpper();
    }
    return QUrl::fromEncoded(kacisli);
}

// An argument as a message shows it: bytes that could drive a terminal come out as escapes.
QString gosterilen(const std::string& arguman) { return QString::fromStdString(metin::gorunur(arguman)); }

// One item of the command line as a path or a URL, or why it can be neither. A name such as
// "notlar:2024.txt" may be a file in the caller's folder; only when no such file exists does
// "scheme:" make it a URL. A file URL is taken as the path it names, in the form of any other path.
std::variant<fs::path, QUrl, QString> oge(const std::string& arguman, const fs::path& dizin) {
    fs::path yol = Motor::ogeYolu(arguman.starts_with('/') ? fs::path(arguman) : dizin / arguman);
    if (arguman.starts_with('/') || !semaIleMi(arguman) || varMi(yol)) return yol;
    const QUrl yazilan = yazilanAdres(arguman);
    if (!yazilan.isValid()) return QStringLiteral("Geçersiz adres: %1").arg(gosterilen(arguman));
    if (!yazilan.isLocalFile()) return yazilan;
    std::optional<fs::path> yerel = yerelYol(yazilan);
    if (!yerel) return QStringLiteral("Bu bilgisayarda bir yol göstermeyen dosya adresi: %1").arg(gosterilen(arguman));
    return Motor::ogeYolu(std::move(*yerel));
}

}  // namespace

KomutSatiri komutSatiriOku(const std::vector<std::string>& argumanlar, const fs::path& calisilan,
                           const std::function<std::optional<std::string>()>& girdi) {
    // Every path of the request is absolute: it may be used from another process's folder.
    std::error_code yoksay;
    const fs::path dizin = calisilan.is_absolute() ? calisilan : fs::absolute(calisilan, yoksay);
    KomutSatiri sonuc;
    Istek istek;
    bool istekVar = false, secenekler = true, girdiden = false;
    auto hata = [](const QString& metin) { return KomutSatiri{std::nullopt, metin}; };
    for (std::size_t i = 0; i < argumanlar.size(); ++i) {
        const std::string& a = argumanlar[i];
        if (secenekler && a == "--") {
            secenekler = false;
        } else if (secenekler && (a == sikistirSecenegi || a == cikarSecenegi || a == icineBakSecenegi)) {
            if (i != 0) return hata(QStringLiteral("%1 ilk argüman olmalı.").arg(QString::fromStdString(a)));
            istek.tur = a == sikistirSecenegi ? Istek::Tur::sikistirServisi
                        : a == cikarSecenegi  ? Istek::Tur::cikarServisi
                                              : Istek::Tur::icineBak;
            istekVar = true;
        } else if (secenekler && a == girdiSecenegi) {
            girdiden = true;
        } else if (secenekler && a.starts_with('-')) {
            return hata(QStringLiteral("Bilinmeyen seçenek: %1").arg(gosterilen(a)));
        } else if (!a.empty()) {
            // An empty argument would otherwise name the caller's folder itself.
            auto okunan = oge(a, dizin);
            if (const QString* neden = std::get_if<QString>(&okunan)) return hata(*neden);
            if (fs::path* yol = std::get_if<fs::path>(&okunan))
                istek.yollar.push_back(std::move(*yol));
            else
                istek.adresler.append(std::get<QUrl>(okunan));
            istekVar = true;
        }
    }
    if (girdiden) {
        const std::optional<std::string> okunan = girdi ? girdi() : std::nullopt;
        if (!okunan) return hata(QStringLiteral("Standart girdi okunamadı."));
        // A list cut short (its writer ended midway) would be a request cut short: refused whole.
        if (!okunan->empty() && okunan->back() != '\0')
            return hata(QStringLiteral("Standart girdideki yol listesi yarım: son yol NUL baytıyla bitmiyor."));
        // Every item is a path, whatever it looks like; made absolute and normal in place, so a
        // large selection is never copied.
        std::vector<fs::path> yollar = nulIleAyrilmisYollar(*okunan);
        for (fs::path& yol : yollar) yol = Motor::ogeYolu(yol.is_absolute() ? std::move(yol) : dizin / yol);
        if (istek.yollar.empty())
            istek.yollar = std::move(yollar);
        else
            istek.yollar.insert(istek.yollar.end(), std::make_move_iterator(yollar.begin()),
                                std::make_move_iterator(yollar.end()));
        istekVar = true;
    }
    if (istekVar) sonuc.istek = std::move(istek);
    return sonuc;
}

std::optional<fs::path> yazilanDosyaAdresi(const std::string& yazilan) { return yerelYol(yazilanAdres(yazilan)); }

std::vector<fs::path> nulIleAyrilmisYollar(std::string_view liste) {
    std::vector<fs::path> yollar;
    for (std::size_t bas = 0; bas < liste.size();) {
        const std::size_t son = std::min(liste.find('\0', bas), liste.size());
        if (son > bas) yollar.emplace_back(liste.substr(bas, son - bas));
        bas = son + 1;
    }
    return yollar;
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
        "  zerdo-arsiv [--servis-sikistir | --servis-ac | --icine-bak] --girdiden\n"
        "      Yolları standart girdiden de okur; her yol bir NUL baytıyla biter\n"
        "      (find -print0 gibi). Komut satırına sığmayan seçimler içindir.\n"
        "  zerdo-arsiv --self-test\n"
        "      Sıkıştırma motorunu uçtan uca dener.\n"
        "\n"
        "Ekran yoksa (DISPLAY ve WAYLAND_DISPLAY boş) istek sonuna kadar çalışır: sorular geri\n"
        "çevrilir, biten her iş bir satır yazar. Çıkış durumu: 0 bütün işler bitti, 1 biri\n"
        "tamamlanamadı, 2 istekten iş çıkmadı, 3 işler bitti ama birinin sonucu eksik (okunamayan\n"
        "dosyalar arşive girmedi ya da istek kısaltıldı). --icine-bak her öğeyi bir satıra yazar\n"
        "(boyut, değiştirilme zamanı, yol); çıkış durumu: 0 listelendi, 1 arşiv bozuk ya da\n"
        "parolalı, 2 arşiv değil.\n");
}

Istek adreslerden(Istek::Tur tur, const QList<QUrl>& adresler) {
    Istek istek{tur, {}, {}};
    for (const QUrl& adres : adresler) {
        if (std::optional<fs::path> yol = yerelYol(adres))
            istek.yollar.push_back(std::move(*yol));
        else
            istek.adresler.append(adres);
    }
    return istek;
}

QByteArray paketle(const std::optional<Istek>& istek) {
    QByteArray paket;
    QDataStream s(&paket, QIODevice::WriteOnly);
    s.setVersion(QDataStream::Qt_6_4);
    s << paketImi << istek.has_value();
    if (istek) {
        QList<QUrl> adresler;
        adresler.reserve(static_cast<qsizetype>(istek->yollar.size()) + istek->adresler.size());
        for (const fs::path& yol : istek->yollar) adresler.append(dosyaAdresi(yol));
        adresler += istek->adresler;
        s << static_cast<qint32>(istek->tur) << adresler;
    }
    return paket;
}

std::optional<std::optional<Istek>> paketiCoz(const QByteArray& paket) {
    QDataStream s(paket);
    s.setVersion(QDataStream::Qt_6_4);
    QString im;
    bool istekVar = false;
    s >> im >> istekVar;
    if (s.status() != QDataStream::Ok || im != paketImi) return std::nullopt;
    std::optional<Istek> sonuc;
    if (istekVar) {
        qint32 tur = -1;
        QList<QUrl> adresler;
        s >> tur >> adresler;
        if (tur < 0 || tur > static_cast<qint32>(Istek::Tur::icineBak)) return std::nullopt;
        sonuc = adreslerden(static_cast<Istek::Tur>(tur), adresler);
    }
    if (s.status() != QDataStream::Ok || !s.atEnd()) return std::nullopt;
    return sonuc;
}
