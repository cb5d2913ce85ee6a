#include "klasorlu_secici.h"

#include <QDir>
#include <QFileInfo>

namespace {
const QString secTakisi = QStringLiteral("sec");
QString ham(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

KlasorluSecici::KlasorluSecici(Uygulama& u, KlasorAyari klasor, QString klasorEtiketi, KlasorSec klasorSec,
                               QWidget* ebeveyn)
    : QComboBox(ebeveyn), u_(u), klasor_(klasor), klasorEtiketi_(std::move(klasorEtiketi)),
      klasorSec_(std::move(klasorSec)) {
    connect(&u_, klasor_.degisti, this, &KlasorluSecici::yenile);
    // `activated` comes from the user only, so showing the model's value never writes it back.
    connect(this, &QComboBox::activated, this, &KlasorluSecici::secildi);
}

QString KlasorluSecici::klasorAdi() const {
    const QString yol = QDir::cleanPath((u_.*klasor_.oku)());
    return yol.isEmpty() ? QString() : QFileInfo(yol).fileName();
}

void KlasorluSecici::yenile() {
    const QSignalBlocker sessiz(this);
    clear();
    for (const auto& [metin, takisi] : secenekler()) {
        if (takisi.isEmpty())
            insertSeparator(count());
        else
            addItem(metin, takisi);
    }
    setCurrentIndex(findData(etiket()));
}

void KlasorluSecici::secildi(int indeks) {
    const QString takisi = itemData(indeks).toString();
    if (takisi != secTakisi) {
        sec(takisi);
        return;
    }
    if (const auto klasor = klasorSec_((u_.*klasor_.oku)())) {
        (u_.*klasor_.yaz)(*klasor);
        sec(klasorEtiketi_);
    } else {
        yenile();  // cancelled: show the previous choice again
    }
}

YerSecici::YerSecici(const QString& ayniAd, Uygulama& u, Ayar<KayitYeri> yer, KlasorAyari klasor, KlasorSec klasorSec,
                     QWidget* ebeveyn)
    : KlasorluSecici(u, klasor, QStringLiteral("klasor"), std::move(klasorSec), ebeveyn), ayniAd_(ayniAd), yer_(yer) {
    connect(&u_, yer_.degisti, this, &YerSecici::yenile);
    yenile();
}

std::vector<std::pair<QString, QString>> YerSecici::secenekler() const {
    return {{ayniAd_, "yanina"}, {klasorAdi(), "klasor"}, {"Her seferinde sor", "sor"}, {{}, {}},
            {"Klasör seç…", secTakisi}};
}

QString YerSecici::etiket() const { return ham(hamDeger((u_.*yer_.oku)())); }

void YerSecici::sec(const QString& etiket) {
    (u_.*yer_.yaz)(kayitYeriHamDegerden(etiket.toStdString()).value_or(KayitYeri::yanina));
}

SonraSecici::SonraSecici(const QString& nesne, Uygulama& u, Ayar<SonraEylem> eylem, KlasorAyari klasor,
                         KlasorSec klasorSec, QWidget* ebeveyn)
    : KlasorluSecici(u, klasor, QStringLiteral("tasi"), std::move(klasorSec), ebeveyn), nesne_(nesne), eylem_(eylem) {
    connect(&u_, eylem_.degisti, this, &SonraSecici::yenile);
    yenile();
}

std::vector<std::pair<QString, QString>> SonraSecici::secenekler() const {
    return {{nesne_ + " olduğu gibi bırak", "birak"}, {nesne_ + " Çöp'e taşı", "cop"},
            {nesne_ + " şuraya taşı: " + klasorAdi(), "tasi"}, {{}, {}}, {"Klasör seç…", secTakisi}};
}

QString SonraSecici::etiket() const { return ham(hamDeger((u_.*eylem_.oku)())); }

void SonraSecici::sec(const QString& etiket) {
    (u_.*eylem_.yaz)(sonraEylemHamDegerden(etiket.toStdString()).value_or(SonraEylem::birak));
}
