#include "gorunumler.h"

#include "ana_gorunum.h"
#include "ayarlar_gorunum.h"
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
#include "uzak_gorsel.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>

std::unique_ptr<Sorucu> gorunumleriBagla(const MasaustuParcalari& parcalar) {
    Uygulama& model = parcalar.model;
    Duyuru& duyuru = parcalar.duyuru;
    GorselDeposu& gorseller = parcalar.gorseller;
    Pencereler& pencereler = parcalar.pencereler;
    const auto goster = [&pencereler](QDialog& diyalog) { return pencereler.diyalogGoster(diyalog); };
    const auto sorucu = std::make_shared<MasaustuSorucu>(goster);  // the windows' own questions
    // Each maker runs when its window is first shown, so nothing here costs start-up time.
    pencereler.icerikKaydet(Pencere::ana, [&model, &duyuru, &gorseller, &pencereler] {
        return new AnaGorunum(model, duyuru, gorseller, [&pencereler] { pencereler.ayarlariAc(); });
    });
    pencereler.icerikKaydet(Pencere::ilerleme, [&model, &duyuru, &gorseller, &pencereler,
                                                &masaustu = parcalar.masaustu] {
        return new IlerlemeGorunum(model, duyuru, gorseller, masaustu, [&pencereler] { pencereler.ilerlemeKapat(); });
    });
    pencereler.icerikKaydet(Pencere::ayarlar, [&model, &duyuru, &pencereler, sorucu, &sagTik = parcalar.sagTik] {
        return new AyarlarGorunum(
            model, duyuru, sagTik,
            {[sorucu](const QString& baslangic) { return ayarKlasoruSec(*sorucu, baslangic); },
             [&pencereler](std::function<void(bool)> tamam) { pencereler.sagTikEtkinlestir(std::move(tamam)); },
             [&pencereler] { pencereler.geriBildirimAc(); }, [&pencereler] { pencereler.hakkindaAc(); }});
    });
    pencereler.icerikKaydet(Pencere::hakkinda,
                            [] { return new HakkindaGorunum(QCoreApplication::applicationDirPath()); });
    pencereler.icerikKaydet(Pencere::geri, [&duyuru] { return new GeriBildirimGorunum(duyuru); });
    pencereler.icineBakKaydet([&model, sorucu](const std::filesystem::path& arsiv) -> QWidget* {
        return new IcerikGorunum(arsiv, model, *sorucu, [](const std::filesystem::path& dosya) {
            QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(dosya.string())));
        });
    });
    return std::make_unique<MasaustuSorucu>(goster);
}

std::optional<QString> ayarKlasoruSec(Sorucu& sorucu, const QString& baslangic) {
    const auto secilen = sorucu.klasorPaneli(QString(), QStringLiteral("Seç"), baslangic.toStdString());
    if (!secilen) return std::nullopt;
    return QString::fromStdString(secilen->string());
}
