#include "kayit.h"

#include "ana_gorunum.h"
#include "ayarlar_gorunum.h"
#include "baslat.h"
#include "duyuru.h"
#include "geri_bildirim_gorunum.h"
#include "hakkinda_gorunum.h"
#include "icerik_gorunum.h"
#include "ilerleme_gorunum.h"
#include "masaustu.h"
#include "masaustu_sorucu.h"
#include "pencereler.h"
#include "sag_tik.h"
#include "uygulama.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

namespace ui {

void kaydet() {
    // Each maker runs when its window is first shown, so nothing here costs start-up time.
    Pencereler::icerikKaydet(Pencere::ana, [] {
        return new AnaGorunum(Uygulama::shared(), Duyuru::shared(), &Pencereler::ayarlariAc);
    });
    Pencereler::icerikKaydet(Pencere::ilerleme, [] {
        static FreedesktopMasaustu masaustu;
        return new IlerlemeGorunum(Uygulama::shared(), Duyuru::shared(), masaustu, &Pencereler::ilerlemeKapat);
    });
    Pencereler::icerikKaydet(Pencere::ayarlar, [] {
        return new AyarlarGorunum(Uygulama::shared(), Duyuru::shared(), sagTik(),
                                  {&Pencereler::klasorSec, &Pencereler::sagTikEtkinlestir, &Pencereler::geriBildirimAc,
                                   &Pencereler::hakkindaAc});
    });
    Pencereler::icerikKaydet(Pencere::hakkinda, [] { return new HakkindaGorunum(QCoreApplication::applicationDirPath()); });
    Pencereler::icerikKaydet(Pencere::geri, [] { return new GeriBildirimGorunum(Duyuru::shared()); });
    Pencereler::icineBakKaydet([](const std::filesystem::path& arsiv) -> QWidget* {
        static MasaustuSorucu sorucu(&Pencereler::diyalogGoster);
        return new IcerikGorunum(arsiv, Uygulama::shared(), sorucu, [](const std::filesystem::path& dosya) {
            QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(dosya.string())));
        });
    });
    Baslat::sorucuKaydet([] { return std::make_unique<MasaustuSorucu>(&Pencereler::diyalogGoster); });
}

}  // namespace ui
