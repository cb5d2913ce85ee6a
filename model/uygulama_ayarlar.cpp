#include "uygulama.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

const QString Uygulama::grup = QStringLiteral("4KD7RWZ2MA.com.zerdo.dervel");

namespace {

QString klasorVarsayilani(QStandardPaths::StandardLocation yer, const QString& ad) {
    QString yol = QStandardPaths::writableLocation(yer);  // the desktop's XDG user folder
    return yol.isEmpty() ? QDir::homePath() + "/" + ad : yol;
}

// A folder setting: a stored value that is not a string means the plain home folder.
QString klasorOku(const QSettings& d, const char* anahtar, const QString& varsayilan) {
    QVariant v = d.value(anahtar, varsayilan);
    return v.typeId() == QMetaType::QString ? v.toString() : QDir::homePath();
}

}  // namespace

Uygulama& Uygulama::shared() {
    static Uygulama* tek =
        new Uygulama(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation), QCoreApplication::instance());
    return *tek;
}

Uygulama::Uygulama(const QString& ayarKlasoru, QObject* ebeveyn)
    : QObject(ebeveyn), ayarKlasoru_(ayarKlasoru + "/zerdo-arsiv") {
    QDir().mkpath(ayarKlasoru_);
    d_ = std::make_unique<QSettings>(ayarDosyasi(), QSettings::IniFormat);
    // The suite is shared with the file-manager extension only: nobody else may read its key.
    QFile grupDosya(grupDosyasi());
    if (!grupDosya.exists() && grupDosya.open(QIODevice::WriteOnly)) grupDosya.close();
    grupDosya.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    yukle();
    static FreedesktopMasaustu masaustu;
    masaustu_ = &masaustu;
    akis_ = [this](Is* is) { return is->tur == IsTuru::sikistir ? calistirSikistir(is) : calistirAc(is); };
}

Uygulama::~Uygulama() = default;

QString Uygulama::ayarDosyasi() const { return ayarKlasoru_ + "/com.zerdo.dervel.ini"; }
QString Uygulama::grupDosyasi() const { return ayarKlasoru_ + "/" + grup + ".ini"; }

void Uygulama::yukle() {
    const QSettings& d = *d_;
    bicim_ = hamDegerden<ArsivBicimi>(d.value("bicim", "zip").toString().toStdString()).value_or(ArsivBicimi::zip);
    seviye_ = seviyeHamDegerden(d.value("seviye", 5).toLongLong()).value_or(Seviye::normal);
    zipSifre_ = hamDegerden<ZipSifre>(d.value("zipSifre", "aes").toString().toStdString()).value_or(ZipSifre::aes);
    adlariGizle_ = d.value("adlariGizle", true).toBool();
    bolumMB_ = d.value("bolumMB", 0).toLongLong();
    macCopunuAt_ = d.value("macCopunuAt", true).toBool();
    dogrula_ = d.value("dogrula", true).toBool();
    auto yer = [&](const char* anahtar) {
        return kayitYeriHamDegerden(d.value(anahtar, "yanina").toString().toStdString()).value_or(KayitYeri::yanina);
    };
    auto sonra = [&](const char* anahtar) {
        return sonraEylemHamDegerden(d.value(anahtar, "birak").toString().toStdString()).value_or(SonraEylem::birak);
    };
    const QString indirilenler = klasorVarsayilani(QStandardPaths::DownloadLocation, "Downloads");
    const QString belgeler = klasorVarsayilani(QStandardPaths::DocumentsLocation, "Documents");
    kayitYeri_ = yer("kayitYeri");
    kayitKlasoru_ = klasorOku(d, "kayitKlasoru", indirilenler);
    sikistirSonra_ = sonra("sikistirSonra");
    sikistirTasiKlasoru_ = klasorOku(d, "sikistirTasiKlasoru", belgeler);
    sikistirincaGoster_ = d.value("sikistirincaGoster", false).toBool();
    parolaSor_ = d.value("parolaSor", false).toBool();
    acmaYeri_ = yer("acmaYeri");
    acmaKlasoru_ = klasorOku(d, "acmaKlasoru", indirilenler);
    acSonra_ = sonra("acSonra");
    acTasiKlasoru_ = klasorOku(d, "acTasiKlasoru", belgeler);
    acincaGoster_ = d.value("acincaGoster", true).toBool();
}

template <typename T>
void Uygulama::ata(T& alan, const T& deger, const char* anahtar, const QVariant& kayit, void (Uygulama::*sinyal)()) {
    alan = deger;
    emit(this->*sinyal)();
    d_->setValue(anahtar, kayit);
    d_->sync();  // on disk at once, as the settings window promises
}

namespace {
QString ham(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

void Uygulama::setBicim(ArsivBicimi v) { ata(bicim_, v, "bicim", ham(hamDeger(v)), &Uygulama::bicimDegisti); }
void Uygulama::setSeviye(Seviye v) { ata(seviye_, v, "seviye", hamDeger(v), &Uygulama::seviyeDegisti); }
void Uygulama::setZipSifre(ZipSifre v) { ata(zipSifre_, v, "zipSifre", ham(hamDeger(v)), &Uygulama::zipSifreDegisti); }
void Uygulama::setAdlariGizle(bool v) { ata(adlariGizle_, v, "adlariGizle", v, &Uygulama::adlariGizleDegisti); }
void Uygulama::setBolumMB(qint64 v) { ata(bolumMB_, v, "bolumMB", v, &Uygulama::bolumMBDegisti); }
void Uygulama::setMacCopunuAt(bool v) { ata(macCopunuAt_, v, "macCopunuAt", v, &Uygulama::macCopunuAtDegisti); }
void Uygulama::setDogrula(bool v) { ata(dogrula_, v, "dogrula", v, &Uygulama::dogrulaDegisti); }
void Uygulama::setKayitYeri(KayitYeri v) { ata(kayitYeri_, v, "kayitYeri", ham(hamDeger(v)), &Uygulama::kayitYeriDegisti); }
void Uygulama::setKayitKlasoru(const QString& v) { ata(kayitKlasoru_, v, "kayitKlasoru", v, &Uygulama::kayitKlasoruDegisti); }
void Uygulama::setSikistirSonra(SonraEylem v) {
    ata(sikistirSonra_, v, "sikistirSonra", ham(hamDeger(v)), &Uygulama::sikistirSonraDegisti);
}
void Uygulama::setSikistirTasiKlasoru(const QString& v) {
    ata(sikistirTasiKlasoru_, v, "sikistirTasiKlasoru", v, &Uygulama::sikistirTasiKlasoruDegisti);
}
void Uygulama::setSikistirincaGoster(bool v) {
    ata(sikistirincaGoster_, v, "sikistirincaGoster", v, &Uygulama::sikistirincaGosterDegisti);
}
void Uygulama::setParolaSor(bool v) { ata(parolaSor_, v, "parolaSor", v, &Uygulama::parolaSorDegisti); }
void Uygulama::setAcmaYeri(KayitYeri v) { ata(acmaYeri_, v, "acmaYeri", ham(hamDeger(v)), &Uygulama::acmaYeriDegisti); }
void Uygulama::setAcmaKlasoru(const QString& v) { ata(acmaKlasoru_, v, "acmaKlasoru", v, &Uygulama::acmaKlasoruDegisti); }
void Uygulama::setAcSonra(SonraEylem v) { ata(acSonra_, v, "acSonra", ham(hamDeger(v)), &Uygulama::acSonraDegisti); }
void Uygulama::setAcTasiKlasoru(const QString& v) {
    ata(acTasiKlasoru_, v, "acTasiKlasoru", v, &Uygulama::acTasiKlasoruDegisti);
}
void Uygulama::setAcincaGoster(bool v) { ata(acincaGoster_, v, "acincaGoster", v, &Uygulama::acincaGosterDegisti); }
