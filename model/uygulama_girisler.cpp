// The model's doors: drops and opened files, the open panels, the private URL scheme with its
// key, and becoming the default opener.
#include "uygulama.h"

#include "var_olanlar.h"

#include <QFile>
#include <QSettings>
#include <QUrlQuery>
#include <QUuid>
#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

void Uygulama::arsivleriCikar(const std::vector<fs::path>& arsivler) {
    std::set<fs::path> gorulen;  // one job per set, for the first of its volumes in the list
    for (const auto& arsiv : arsivler)
        if (gorulen.insert(Motor::ilkParca(arsiv)).second) arsivCikar(arsiv, false, std::nullopt);
}

void Uygulama::ekle(std::vector<fs::path> ogeler, bool zorlaSikistir) {
    auto kalan = varOlanlar(std::move(ogeler));
    if (kalan.empty()) return;
    if (zorlaSikistir) {
        sikistir(std::move(kalan), std::nullopt, false);
        return;
    }
    std::vector<fs::path> arsivler, digerleri;
    for (const auto& oge : kalan) (Motor::arsivMi(oge) ? arsivler : digerleri).push_back(oge);
    arsivleriCikar(arsivler);
    if (!digerleri.empty()) sikistir(std::move(digerleri), std::nullopt, false);
}

void Uygulama::yalnizArsivleriCikar(std::vector<fs::path> ogeler) {
    auto arsivler = varOlanlar(std::move(ogeler));
    std::erase_if(arsivler, [](const fs::path& yol) { return !Motor::arsivMi(yol); });
    arsivleriCikar(arsivler);
}

void Uygulama::panelleSikistir(bool parolali) {
    if (!sorucu_) return;
    auto secilen = sorucu_->dosyaPaneli(parolali ? QStringLiteral("Parolayla sıkıştırılacak dosyaları seçin")
                                                 : QStringLiteral("Sıkıştırılacak dosya ve klasörleri seçin"),
                                        QStringLiteral("Sıkıştır"), true);
    if (!secilen.empty()) sikistir(secilen, std::nullopt, parolali);
}

void Uygulama::panelleCikar() {
    if (!sorucu_) return;
    arsivleriCikar(sorucu_->dosyaPaneli(QStringLiteral("Açılacak arşivi seçin"), QStringLiteral("Aç"), false));
}

std::vector<fs::path> Uygulama::icineBakilacaklar() {
    if (!sorucu_) return {};
    auto secilen =
        sorucu_->dosyaPaneli(QStringLiteral("İçine bakılacak arşivi seçin"), QStringLiteral("İçine Bak"), false);
    std::erase_if(secilen, [](const fs::path& yol) { return !Motor::arsivMi(yol); });
    return secilen;
}

void Uygulama::islemAdresi(const QUrl& adres) {
    // Every failed check ends here silently: a forged or stale request simply does nothing.
    if (!adres.isValid() || adres.scheme() != QLatin1String("zerdodervel")) return;
    const QUrlQuery sorgu(adres);  // splits at '&' and '=', keeps '+' as it is
    auto ilk = [&](const QString& ad) -> std::optional<QString> {
        for (const auto& [isim, deger] : sorgu.queryItems(QUrl::FullyDecoded))
            if (isim == ad) return deger;
        return std::nullopt;
    };
    const auto anahtar = ilk("k");
    const QString beklenen = eklentiAnahtari();
    if (!anahtar || anahtar->isEmpty() || beklenen.isEmpty() || *anahtar != beklenen) return;
    const QString tur = ilk("tur").value_or(QString());

    std::vector<fs::path> yollar;
    for (const auto& [isim, deger] : sorgu.queryItems(QUrl::FullyEncoded)) {
        // Percent-decoded to bytes: a path need not be UTF-8, and read as text "%FF" would
        // become U+FFFD, a file that does not exist.
        const QByteArray yol = QByteArray::fromPercentEncoding(deger.toLatin1());
        if (isim != "p" || yol.isEmpty()) continue;
        // The extension sends absolute paths only; anything else (or a path a NUL would cut
        // short) did not come from it.
        if (yol.contains('\0') || !yol.startsWith('/')) return;
        yollar.emplace_back(yol.toStdString());
    }
    yollar = varOlanlar(std::move(yollar));
    const std::size_t istenen = yollar.size();
    if (yollar.size() > enCokAdresYolu) yollar.resize(enCokAdresYolu);
    if (yollar.empty()) return;

    const qsizetype once = isler_.size();
    if (tur == "sikistir") {
        sikistir(yollar, std::nullopt, false);  // at most enCokAdresYolu, and read again below
    } else if (tur == "cikar") {
        yalnizArsivleriCikar(yollar);
    } else if (tur == "icinebak") {
        for (const fs::path& y : yollar)
            if (Motor::arsivMi(y)) emit icineBakIstendi(QString::fromStdString(y.string()));
    }
    // A cut request is no silent success: its last job says what was left out.
    if (istenen > yollar.size() && isler_.size() > once) {
        isler_.back()->eksik = true;
        isler_.back()->notEkle(
            QStringLiteral("İstekteki %1 öğeden yalnızca ilk %2 tanesi alındı.").arg(istenen).arg(enCokAdresYolu));
    }
}

QString Uygulama::eklentiAnahtari(const QString& grupDosyasi) {
    // Only a plain file of ours: a symbolic link would have its target rewritten.
    std::error_code hata;
    const auto tur = fs::symlink_status(grupDosyasi.toStdString(), hata).type();
    if (tur != fs::file_type::regular && tur != fs::file_type::not_found) return {};
    QSettings grupKaydi(grupDosyasi, QSettings::IniFormat);
    if (grupKaydi.status() != QSettings::NoError) return {};
    const QVariant kayitli = grupKaydi.value("anahtar");
    if (kayitli.typeId() == QMetaType::QString && kayitli.toString().size() >= 32) return kayitli.toString();
    QString yeni;
    for (int i = 0; i < 4; ++i) yeni += QUuid::createUuid().toString(QUuid::WithoutBraces).remove('-').toUpper();
    grupKaydi.setValue("anahtar", yeni);
    grupKaydi.sync();
    if (grupKaydi.status() != QSettings::NoError) return {};
    QFile::setPermissions(grupDosyasi, QFile::ReadOwner | QFile::WriteOwner);
    return yeni;
}

void Uygulama::varsayilanYap() {
    // Like the platform call it stands for, the outcome is not reported: the settings page shows
    // nothing either way.
    // Every kind the program extracts, aliases included, but for files that are something else
    // first (packages, disc images, comic books): made from engine/arsiv_turleri.txt.
    masaustu_->varsayilanAciciOl({
#include "acici_turleri.inc"
    });
}
