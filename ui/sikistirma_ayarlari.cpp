#include "sikistirma_ayarlari.h"

#include "ayar_formu.h"
#include "bolum_secici.h"
#include "cizgi.h"
#include "platform_metinleri.h"
#include "tema.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
QString ham(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

SikistirmaAyarlari::SikistirmaAyarlari(Uygulama& u, KlasorSec klasorSec, QWidget* ebeveyn) : QWidget(ebeveyn), u_(u) {
    form_ = ayarFormu::kur(this);
    form_->addRow(QStringLiteral("Arşivi kaydet:"),
                  new YerSecici(QStringLiteral("Dosyalarla aynı klasöre"), u,
                                {&Uygulama::kayitYeri, &Uygulama::setKayitYeri, &Uygulama::kayitYeriDegisti},
                                {&Uygulama::kayitKlasoru, &Uygulama::setKayitKlasoru, &Uygulama::kayitKlasoruDegisti},
                                klasorSec, this));
    form_->addRow(QStringLiteral("Arşiv biçimi:"),
                  bagliSecici<ArsivBicimi>(u, {&Uygulama::bicim, &Uygulama::setBicim, &Uygulama::bicimDegisti},
                                           {{"ZIP — Mac ve Windows'ta ek programsız açılır", ArsivBicimi::zip},
                                            {"7Z — daha küçük arşiv", ArsivBicimi::yedi}},
                                           this));
    std::vector<std::pair<QString, Seviye>> seviyeSecenekleri;
    for (Seviye s : seviyeler) seviyeSecenekleri.emplace_back(ham(seviyeAdi(s)), s);
    form_->addRow(QStringLiteral("Sıkıştırma:"),
                  bagliSecici<Seviye>(u, {&Uygulama::seviye, &Uygulama::setSeviye, &Uygulama::seviyeDegisti},
                                      seviyeSecenekleri, this));
    form_->addRow(
        QStringLiteral("Sıkıştırdıktan sonra:"),
        new SonraSecici(
            QStringLiteral("Dosyaları"), u,
            {&Uygulama::sikistirSonra, &Uygulama::setSikistirSonra, &Uygulama::sikistirSonraDegisti},
            {&Uygulama::sikistirTasiKlasoru, &Uygulama::setSikistirTasiKlasoru, &Uygulama::sikistirTasiKlasoruDegisti},
            klasorSec, this));
    form_->addRow(QString(), bagliKutu("Arşivi " + platformMetni::dosyaYoneticisinde() + " göster", u,
                                       {&Uygulama::sikistirincaGoster, &Uygulama::setSikistirincaGoster,
                                        &Uygulama::sikistirincaGosterDegisti},
                                       this));
    // The separator with 4 px above and below it, beyond the rows' own spacing.
    auto* ayirici = new QWidget(this);
    auto* ayiriciDuzeni = new QVBoxLayout(ayirici);
    ayiriciDuzeni->setContentsMargins(0, 4, 0, 4);
    ayiriciDuzeni->addWidget(new Cizgi(ayirici));
    form_->addRow(ayirici);
    form_->addRow(QString(),
                  bagliKutu(QStringLiteral("Sıkıştırırken parola sor"), u,
                            {&Uygulama::parolaSor, &Uygulama::setParolaSor, &Uygulama::parolaSorDegisti}, this));
    zipParolasi_ = bagliSecici<ZipSifre>(
        u, {&Uygulama::zipSifre, &Uygulama::setZipSifre, &Uygulama::zipSifreDegisti},
        {{"Güçlü (AES-256)", ZipSifre::aes}, {"Uyumlu (her açıcıda açılır, koruması zayıf)", ZipSifre::uyumlu}}, this);
    form_->addRow(QStringLiteral("ZIP parolası:"), zipParolasi_);
    adlariGizle_ = bagliKutu(QStringLiteral("Parolalı 7Z'de dosya adlarını da gizle"), u,
                             {&Uygulama::adlariGizle, &Uygulama::setAdlariGizle, &Uygulama::adlariGizleDegisti}, this);
    form_->addRow(QString(), adlariGizle_);
    form_->addRow(QStringLiteral("Parçalara böl:"), new BolumSecici(u, this));
    form_->addRow(QString(),
                  bagliKutu(QStringLiteral("Mac'e özel gizli dosyaları ekleme (.DS_Store, __MACOSX)"), u,
                            {&Uygulama::macCopunuAt, &Uygulama::setMacCopunuAt, &Uygulama::macCopunuAtDegisti}, this));
    form_->addRow(QString(), bagliKutu(QStringLiteral("Arşivi sıkıştırdıktan sonra doğrula"), u,
                                       {&Uygulama::dogrula, &Uygulama::setDogrula, &Uygulama::dogrulaDegisti}, this));
    uyari_ = ayarFormu::notEtiketi(QStringLiteral("Doğrulama kapalıyken dosyalarınız yerinde bırakılır."),
                                   Tema::turuncu, this);
    uyari_->setWordWrap(false);
    form_->addRow(QString(), uyari_);

    for (auto sinyal : {&Uygulama::bicimDegisti, &Uygulama::sikistirSonraDegisti, &Uygulama::dogrulaDegisti})
        connect(&u_, sinyal, this, &SikistirmaAyarlari::yenile);
    yenile();
}

void SikistirmaAyarlari::yenile() {
    const bool zip = u_.bicim() == ArsivBicimi::zip;
    form_->setRowVisible(zipParolasi_, zip);
    form_->setRowVisible(adlariGizle_, !zip);
    form_->setRowVisible(uyari_, u_.sikistirSonra() != SonraEylem::birak && !u_.dogrula());
}
