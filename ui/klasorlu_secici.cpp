#include "klasorlu_secici.h"

#include <QDir>
#include <QFileInfo>

namespace {
const QString secTakisi = QStringLiteral("sec");
QString ham(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

KlasorluSecici::KlasorluSecici(Uygulama& u, KlasorAyari klasor, QString klasorEtiketi, KlasorSec klasorSec,
                               QWidget* ebeveyn)
    : QComboBox(ebeveyn),
      u_(u),
      klasor_(klasor),
      klasorEtiketi_(std::move(klasorEtiketi)),
      klasorSec_(std::move(klasorSec)) {
    connect(&u_, klasor_.degisti, this, [this] {
        if (secenekler_.liste) yenile();
    });
    // `activated` comes from the user only, so showing the model's value never writes it back.
    connect(this, &QComboBox::activated, this, &KlasorluSecici::secildi);
}

QString KlasorluSecici::klasorAdi() const {
    const QString yol = QDir::cleanPath((u_.*klasor_.oku)());
    return yol.isEmpty() ? QString() : QFileInfo(yol).fileName();
}

void KlasorluSecici::kur(Secenekler secenekler, void (Uygulama::*degisti)()) {
    secenekler_ = std::move(secenekler);
    connect(&u_, degisti, this, &KlasorluSecici::yenile);
    yenile();
}

void KlasorluSecici::yenile() {
    const QSignalBlocker sessiz(this);
    clear();
    for (const auto& [metin, takisi] : secenekler_.liste()) {
        if (takisi.isEmpty())
            insertSeparator(count());
        else
            addItem(metin, takisi);
    }
    setCurrentIndex(findData(secenekler_.etiket()));
}

void KlasorluSecici::secildi(int indeks) {
    const QString takisi = itemData(indeks).toString();
    if (takisi != secTakisi) {
        secenekler_.sec(takisi);
        return;
    }
    if (const auto klasor = klasorSec_((u_.*klasor_.oku)())) {
        (u_.*klasor_.yaz)(*klasor);
        secenekler_.sec(klasorEtiketi_);
    } else {
        yenile();  // cancelled: show the previous choice again
    }
}

// The option lambdas below hold the model itself rather than `this`: GCC 12's type check of
// `this->u_` (-fsanitize=vptr) before a call through a member pointer reads a register that only
// the virtual-function branch sets, and so reads a stale stack address.
YerSecici::YerSecici(const QString& ayniAd, Uygulama& u, Ayar<KayitYeri> yer, KlasorAyari klasor, KlasorSec klasorSec,
                     QWidget* ebeveyn)
    : KlasorluSecici(u, klasor, QStringLiteral("klasor"), std::move(klasorSec), ebeveyn) {
    kur({[this, ayniAd] {
             return std::vector<std::pair<QString, QString>>{{ayniAd, "yanina"},
                                                             {klasorAdi(), "klasor"},
                                                             {"Her seferinde sor", "sor"},
                                                             {{}, {}},
                                                             {"Klasör seç…", secTakisi}};
         },
         [&u, yer] { return ham(hamDeger((u.*yer.oku)())); },
         [&u, yer](const QString& t) {
             (u.*yer.yaz)(kayitYeriHamDegerden(t.toStdString()).value_or(KayitYeri::yanina));
         }},
        yer.degisti);
}

SonraSecici::SonraSecici(const QString& nesne, Uygulama& u, Ayar<SonraEylem> eylem, KlasorAyari klasor,
                         KlasorSec klasorSec, QWidget* ebeveyn)
    : KlasorluSecici(u, klasor, QStringLiteral("tasi"), std::move(klasorSec), ebeveyn) {
    kur({[this, nesne] {
             return std::vector<std::pair<QString, QString>>{{nesne + " olduğu gibi bırak", "birak"},
                                                             {nesne + " Çöp'e taşı", "cop"},
                                                             {nesne + " şuraya taşı: " + klasorAdi(), "tasi"},
                                                             {{}, {}},
                                                             {"Klasör seç…", secTakisi}};
         },
         [&u, eylem] { return ham(hamDeger((u.*eylem.oku)())); },
         [&u, eylem](const QString& t) {
             (u.*eylem.yaz)(sonraEylemHamDegerden(t.toStdString()).value_or(SonraEylem::birak));
         }},
        eylem.degisti);
}
