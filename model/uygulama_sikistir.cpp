// The compression job: its creation with the password prompt and the destination, its run,
// and the after-action that the extraction job shares.
#include "uygulama.h"

#include "tasima.h"

#include <QDir>
#include <QStringList>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <tuple>
#include <utility>

namespace fs = std::filesystem;

namespace {

QString metin(const std::string& s) { return QString::fromStdString(s); }

// The archive's stem: a folder's or an extensionless file's whole name, a file's name without
// its extension, "Arşiv" for several items.
std::string kokAdi(const std::vector<fs::path>& ogeler) {
    if (ogeler.size() != 1) return "Arşiv";
    std::error_code hata;
    return fs::is_directory(ogeler.front(), hata) ? ogeler.front().filename().string()
                                                  : Motor::uzantisizAd(ogeler.front());
}

std::int64_t boyutlarToplami(const std::vector<fs::path>& dosyalar) {
    std::int64_t toplam = 0;
    for (const auto& f : dosyalar) {
        std::error_code hata;
        auto b = fs::file_size(f, hata);
        if (!hata) toplam += static_cast<std::int64_t>(b);
    }
    return toplam;
}

}  // namespace

fs::path mutlakYol(fs::path yol) {
    if (yol.is_absolute()) return Motor::ogeYolu(std::move(yol));  // most are: no copy at all
    std::error_code hata;
    fs::path mutlak = fs::absolute(yol, hata);
    return Motor::ogeYolu(hata ? std::move(yol) : std::move(mutlak));
}

fs::path Uygulama::klasorYolu(const QString& ayar) {
    const fs::path yol(ayar.toStdString());
    return Motor::ogeYolu(yol.is_absolute() ? yol : fs::path(QDir::homePath().toStdString()) / yol);
}

std::optional<QString> Uygulama::sikistirmaParolasiSor(ArsivBicimi bicim) {
    if (!sorucu_) return std::nullopt;  // nobody to ask: as if declined
    QString bilgi = bicim == ArsivBicimi::zip
                        ? QStringLiteral(
                              "Parolayı unutursanız arşiv açılamaz. ZIP parolasında Türkçe karakter "
                              "(ç ğ ı ö ş ü) kullanılamaz.")
                        : QStringLiteral("Parolayı unutursanız arşiv açılamaz; Zerdo dahil kimse kurtaramaz.");
    Sorucu::ParolaCevabi alanlar;
    for (;;) {
        auto cevap = sorucu_->sikistirmaParolasi(bilgi, alanlar);
        if (!cevap) return std::nullopt;
        alanlar = *cevap;
        if (alanlar.parola.isEmpty()) {
            bilgi = QStringLiteral("Parola boş olamaz.");
        } else if (alanlar.parola != alanlar.tekrar) {
            bilgi = QStringLiteral("Parolalar aynı değil, tekrar yazın.");
            alanlar.tekrar.clear();
        } else if (bicim == ArsivBicimi::zip && !Motor::zipParolasiUygunMu(alanlar.parola.toStdString())) {
            bilgi = QStringLiteral(
                "ZIP parolasında Türkçe karakter kullanılamaz. Parolayı değiştirin ya da 7Z "
                "ile sıkıştırın.");
        } else {
            return alanlar.parola;
        }
    }
}

std::optional<fs::path> Uygulama::kayitYeriSor(const std::vector<fs::path>& ogeler, const std::string& kok,
                                               ArsivBicimi bicim, bool parcali) {
    const fs::path& ilk = ogeler.front();
    if (!sorucu_) return std::nullopt;
    const std::string uz = bicimUzantisi(bicim);
    auto secilen = sorucu_->kayitPaneli(QStringLiteral("Arşivi kaydet"), metin(kok + "." + uz), ilk.parent_path());
    if (!secilen) return std::nullopt;
    const fs::path secilenYol = mutlakYol(*secilen);
    if (Motor::uzantisi(secilenYol) != uz) {
        // The panel confirmed another name; the one with the extension added was never shown to
        // the user, so it is not replaced but avoided.
        return Motor::benzersiz(secilenYol.parent_path(), secilenYol.filename().string(), uz, parcali);
    }
    if (std::any_of(ogeler.begin(), ogeler.end(),
                    [&](const fs::path& oge) { return tasima::ayniMi(secilenYol, oge); })) {
        // One of the sources: the archive cannot replace what it is made of; it goes beside it.
        return Motor::benzersiz(secilenYol.parent_path(), Motor::uzantisizAd(secilenYol), uz, parcali);
    }
    std::error_code hata;
    // The panel has already asked whether to replace it; the Trash keeps the old one.
    if (fs::exists(fs::symlink_status(secilenYol, hata))) masaustu_->copeTasi(secilenYol);
    return secilenYol;
}

void Uygulama::sikistir(std::vector<fs::path> ogeler, std::optional<ArsivBicimi> bicimZorla, bool parolaSor) {
    if (ogeler.empty()) return;
    for (auto& oge : ogeler) oge = mutlakYol(std::move(oge));
    const ArsivBicimi bicim = bicimZorla.value_or(KayitliAyarlar::bicim());
    QString parola;
    if (parolaSor || KayitliAyarlar::parolaSor()) {
        auto cevap = sikistirmaParolasiSor(bicim);
        if (!cevap) return;
        parola = *cevap;
    }
    const SikistirmaAyari ayar{bicim,         seviye(),  parola.toStdString(), zipSifre(),
                               adlariGizle(), bolumMB(), macCopunuAt()};
    const std::string kok = kokAdi(ogeler);
    std::optional<fs::path> hedef;
    switch (kayitYeri()) {
    case KayitYeri::yanina:
        hedef = Motor::benzersiz(ogeler.front().parent_path(), kok, bicimUzantisi(bicim), ayar.bolumMB > 0);
        break;
    case KayitYeri::klasor:
        hedef = Motor::benzersiz(klasorYolu(kayitKlasoru()), kok, bicimUzantisi(bicim), ayar.bolumMB > 0);
        break;
    case KayitYeri::sor:
        hedef = kayitYeriSor(ogeler, kok, bicim, ayar.bolumMB > 0);
        if (!hedef) return;
        break;
    }
    auto* is = new Is(IsTuru::sikistir, std::move(ogeler), ayar, hedef);
    is->sonra = sikistirSonra();
    kuyrugaEkle(is);
}

Gorev Uygulama::calistirSikistir(Is* is) {
    if (!is->hedef) co_return;
    auto surec = std::make_shared<Surec>();
    is->surec = surec;
    is->setDurum(IsDurumu::calisiyor);
    is->setIlerleme(0);
    is->setMesaj(QStringLiteral("Sıkıştırılıyor…"));
    // The worker threads hold the items themselves: the job may be gone before they end.
    const auto paylasilan = is->paylasilanOgeler;
    const std::vector<fs::path>& ogeler = *paylasilan;
    const auto ayar = is->ayar;
    const bool parcali = ayar.bolumMB > 0;
    auto ilerleme = gorev::anaIpliktenIlerleme(is, [is](double f) { is->setIlerleme(f); });

    if (Motor::adDoluMu(*is->hedef, parcali)) {
        // The name was free when the job was queued; an earlier job (or anyone) took it since.
        const std::string uz = bicimUzantisi(ayar.bicim);
        const std::string kok =
            Motor::uzantisi(*is->hedef) == uz ? Motor::uzantisizAd(*is->hedef) : is->hedef->filename().string();
        is->hedef = Motor::benzersiz(is->hedef->parent_path(), kok, uz, parcali);
    }
    const auto hedef = *is->hedef;

    std::vector<fs::path> dosyalar;
    bool eksikVar = false;  // 7zz could not read some sources: they are not in the archive
    Motor::Olcum olcum;     // the sources' sizes, from the walk the compression makes
    std::exception_ptr hata;
    bool yazildi = false;  // only what this job wrote may be removed after a failure
    try {
        auto sikistirma = gorev::arkaPlanda([=] {
            bool eksik = false;
            Motor::Olcum olculen;
            auto yazilan = Motor::sikistir(*paylasilan, hedef, ayar, *surec, ilerleme, &eksik, &olculen);
            return std::tuple{std::move(yazilan), eksik, olculen};
        });
        std::tie(dosyalar, eksikVar, olcum) = co_await sikistirma;
        yazildi = true;
        if (dogrula()) {
            is->setDurum(IsDurumu::dogrulaniyor);
            is->setIlerleme(0);
            is->setMesaj(QStringLiteral("Doğrulanıyor…"));
            auto dogrulama =
                gorev::arkaPlanda([=, ilk = dosyalar.front()] { Motor::dogrula(ilk, ayar.parola, *surec, ilerleme); });
            co_await dogrulama;
        }
        // Cancelled once the engine was done (the user quitting, for one): the archive is not
        // kept and the sources are not touched, as the cancellation promises.
        if (surec->iptalEdildi()) throw MotorHatasi(MotorHatasi::Tur::iptal);
    } catch (...) {
        hata = std::current_exception();
    }
    if (hata) {
        // The engine has already removed what a failed or cancelled compression left; a finished
        // archive that failed its test goes too, under the names it got.
        if (yazildi)
            for (const auto& dosya : dosyalar) Motor::temizle(dosya, false);
        is->hataylaBitir(hata);
        co_return;
    }

    const std::int64_t sonucBoyutu = boyutlarToplami(dosyalar);
    std::int64_t yuzde = 0;
    if (olcum.toplam >= 1)
        yuzde = std::max<std::int64_t>(
            0, static_cast<std::int64_t>((1.0 - static_cast<double>(sonucBoyutu) / static_cast<double>(olcum.toplam)) *
                                         100));
    QString mesaj = metin(Motor::boyut(olcum.toplam)) + " → " + metin(Motor::boyut(sonucBoyutu)) + " · %" +
                    QString::number(yuzde) + " küçüldü";
    if (dosyalar.size() > 1) mesaj += " · " + QString::number(dosyalar.size()) + " parça";
    if (!ayar.parola.empty()) mesaj += " · parolalı";
    if (dogrula()) mesaj += " · doğrulandı";
    QStringList notlar;
    if (eksikVar) {
        // The sources hold files the archive lacks: moving them away would lose those files.
        is->eksik = true;
        notlar << QStringLiteral(
            "Bazı dosyalar (okunamayanlar ya da aygıt, FIFO, soket gibi özel dosyalar) arşive "
            "girmedi; kaynaklara dokunulmadı.");
    } else {
        if (olcum.toplam >= 1 && static_cast<double>(olcum.sikismis) / static_cast<double>(olcum.toplam) > 0.6 &&
            yuzde <= 14)
            notlar << QStringLiteral(
                "Bu dosyaların çoğu (fotoğraf, video, PDF…) zaten sıkıştırılmış biçimde; "
                "kayıpsız sıkıştırmada ancak bu kadar küçülür.");
        // Only a folder among the sources can hold the archive: a stat for each other source, not
        // two resolved paths (100,000 selected files took a second of resolving). Asked only when
        // the sources are to be moved.
        const auto kaynaktaKaldi = [&] {
            return std::any_of(ogeler.begin(), ogeler.end(), [&](const fs::path& oge) {
                std::error_code yok;
                return fs::is_directory(oge, yok) &&
                       std::any_of(dosyalar.begin(), dosyalar.end(),
                                   [&](const fs::path& dosya) { return tasima::icinde(dosya, oge); });
            });
        };
        if (is->sonra != SonraEylem::birak && dogrula() && kaynaktaKaldi()) {
            // Moving the sources would take the archive along with them.
            notlar << QStringLiteral("Arşiv sıkıştırılan klasörün içine kaydedildi; kaynaklara dokunulmadı.");
        } else if (is->sonra != SonraEylem::birak && dogrula()) {
            const EylemSonucu eylem =
                sonrakiEylem(is->sonra, ogeler, klasorYolu(sikistirTasiKlasoru()), QStringLiteral("dosyalar"));
            mesaj += eylem.ek;
            if (!eylem.notMetni.isEmpty()) notlar << eylem.notMetni;
        }
    }
    // After a note the request may have left on the job (a request cut short).
    if (!notlar.isEmpty()) is->notEkle(notlar.join(' '));
    is->setMesaj(mesaj);
    is->setSonuc(dosyalar.front());
    is->setIlerleme(1);
    is->setDurum(IsDurumu::bitti);
    if (sikistirincaGoster()) masaustu_->goster(dosyalar);
}

Uygulama::EylemSonucu Uygulama::sonrakiEylem(SonraEylem eylem, const std::vector<fs::path>& ogeler,
                                             const fs::path& klasor, const QString& ad) {
    switch (eylem) {
    case SonraEylem::birak: return {};
    case SonraEylem::cop:
        for (const auto& oge : ogeler)
            if (!masaustu_->copeTasi(oge)) return {" · " + ad + " Çöp'e taşınamadı", {}};
        return {" · " + ad + " Çöp'e taşındı", {}};
    case SonraEylem::tasi: return tasi(ogeler, klasor, ad);
    }
    return {};
}

Uygulama::EylemSonucu Uygulama::tasi(const std::vector<fs::path>& ogeler, const fs::path& klasor, const QString& ad) {
    const QString klasorAdi = metin(Motor::ogeYolu(klasor).filename().string());
    bool tasinamayan = false;
    std::vector<fs::path> kalanlar;  // what a complete copy left at its source, shown from the item's folder
    for (const auto& oge : ogeler) {
        const fs::path temiz = Motor::ogeYolu(oge);
        const auto [kok, uz] = Motor::kokVeUzanti(temiz);
        const tasima::Sonuc sonuc = tasima::tasi(temiz, Motor::benzersiz(klasor, kok, uz, false));
        tasinamayan = tasinamayan || sonuc.durum == tasima::Sonuc::Durum::tasinamadi;
        for (const auto& kalan : sonuc.kalanlar) kalanlar.push_back(kalan.lexically_relative(temiz.parent_path()));
    }
    EylemSonucu s;
    if (tasinamayan)
        s.ek = " · " + ad + " taşınamadı";
    else if (!kalanlar.empty())
        s.ek = " · " + ad + " " + klasorAdi + " klasörüne kopyalandı, kaynaktan silinemeyenler kaldı";
    else
        s.ek = " · " + ad + " " + klasorAdi + " klasörüne taşındı";
    if (!kalanlar.empty()) {
        // The truth about a move that copied everything but could not clear the source.
        s.notMetni =
            "Kopya " + klasorAdi + " klasöründe eksiksiz; kaynakta silinemeyen: " + metin(kalanlar.front().string());
        if (kalanlar.size() > 1) s.notMetni += " ve " + QString::number(kalanlar.size() - 1) + " öğe daha";
        s.notMetni += ".";
    }
    return s;
}
