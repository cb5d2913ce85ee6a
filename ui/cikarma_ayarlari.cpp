#include "cikarma_ayarlari.h"

#include "ayar_formu.h"
#include "platform_metinleri.h"
#include "tema.h"

#include <QLabel>

CikarmaAyarlari::CikarmaAyarlari(Uygulama& u, KlasorSec klasorSec, QWidget* ebeveyn) : QWidget(ebeveyn) {
    QFormLayout* form = ayarFormu::kur(this);
    form->addRow(
        QStringLiteral("Çıkarılan dosyaları kaydet:"),
        new YerSecici(QStringLiteral("Arşivle aynı klasöre"), u,
                      {&Uygulama::cikarmaYeri, &Uygulama::setCikarmaYeri, &Uygulama::cikarmaYeriDegisti},
                      {&Uygulama::cikarmaKlasoru, &Uygulama::setCikarmaKlasoru, &Uygulama::cikarmaKlasoruDegisti},
                      klasorSec, this));
    form->addRow(QStringLiteral("Çıkardıktan sonra:"),
                 new SonraSecici(
                     QStringLiteral("Arşivi"), u,
                     {&Uygulama::cikarSonra, &Uygulama::setCikarSonra, &Uygulama::cikarSonraDegisti},
                     {&Uygulama::cikarTasiKlasoru, &Uygulama::setCikarTasiKlasoru, &Uygulama::cikarTasiKlasoruDegisti},
                     klasorSec, this));
    form->addRow(QString(), bagliKutu("Çıkarılanları " + platformMetni::dosyaYoneticisinde() + " göster", u,
                                      {&Uygulama::cikarincaGoster, &Uygulama::setCikarincaGoster,
                                       &Uygulama::cikarincaGosterDegisti},
                                      this));
    ayarFormu::altinaEkle(
        this, ayarFormu::notEtiketi(QStringLiteral("Açılan biçimler: ZIP, RAR (RAR5 dahil), 7Z, TAR, GZ, BZ2, XZ, ZST, "
                                                   "CAB, ISO, ARJ, LZH ve parçalı arşivler (.001, .part1.rar, .z01). "
                                                   "Parolalı arşivlerde parola sorulur. Var olan dosyaların üzerine "
                                                   "yazılmaz."),
                                    Tema::soluk, this));
}
