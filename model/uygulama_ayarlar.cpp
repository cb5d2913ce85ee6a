#include "uygulama.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

const QString Uygulama::grup = QStringLiteral("4KD7RWZ2MA.com.zerdo.dervel");

namespace {

QString klasorVarsayilani(QStandardPaths::StandardLocation yer, const QString& ad) {
    QString yol = QStandardPaths::writableLocation(yer);  // the desktop's XDG user folder
    return yol.isEmpty() ? QDir::homePath() + "/" + ad : yol;
}

// Loading accepts exactly what the store itself writes; any other form keeps the default (a
// "9.0" or "normal" is not a level, a "no" or "evet" not a boolean).
std::optional<qint64> tamsayi(const QVariant& v) {
    static const QRegularExpression bicim(QStringLiteral("^-?[0-9]{1,18}$"));
    if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong) return v.toLongLong();
    if (v.typeId() == QMetaType::QString && bicim.match(v.toString()).hasMatch()) return v.toString().toLongLong();
    return std::nullopt;
}

std::optional<bool> mantiksal(const QVariant& v) {
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    if (v.typeId() != QMetaType::QString) return std::nullopt;
    if (v.toString() == QLatin1String("true")) return true;
    if (v.toString() == QLatin1String("false")) return false;
    return std::nullopt;
}

std::string yazi(const QVariant& v) {
    return v.typeId() == QMetaType::QString ? v.toString().toStdString() : std::string();
}

// A folder setting: missing means the default; a stored value that is not a string means the
// plain home folder.
QString klasor(const QVariant& v, const QString& varsayilan) {
    if (!v.isValid()) return varsayilan;
    return v.typeId() == QMetaType::QString ? v.toString() : QDir::homePath();
}

// The largest volume size 7zz accepts, in megabytes; a larger -v value is a command-line error.
constexpr qint64 enBuyukBolumMB = (qint64{1} << 44) - 1;

bool baglantiMi(const QString& yol) {
    std::error_code hata;
    return std::filesystem::is_symlink(std::filesystem::symlink_status(yol.toStdString(), hata));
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
    // A symbolic link at either path is never followed: writing through it would replace
    // whatever file it points at. Such a store is unusable and is left alone.
    if (!baglantiMi(ayarDosyasi())) d_ = std::make_unique<QSettings>(ayarDosyasi(), QSettings::IniFormat);
    if (!baglantiMi(grupDosyasi())) {
        // The suite is shared with the file-manager extension only: nobody else may read its key.
        QFile grupDosya(grupDosyasi());
        if (!grupDosya.exists() && grupDosya.open(QIODevice::WriteOnly)) grupDosya.close();
        grupDosya.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    yukle();
    static FreedesktopMasaustu masaustu;
    masaustu_ = &masaustu;
    akis_ = [this](Is* is) { return is->tur == IsTuru::sikistir ? calistirSikistir(is) : calistirAc(is); };
}

Uygulama::~Uygulama() = default;

QString Uygulama::ayarDosyasi() const { return ayarKlasoru_ + "/com.zerdo.dervel.ini"; }
QString Uygulama::grupDosyasi() const { return ayarKlasoru_ + "/" + grup + ".ini"; }

void Uygulama::yukle() {
    auto d = [this](const char* anahtar) { return d_ ? d_->value(anahtar) : QVariant(); };
    bicim_ = hamDegerden<ArsivBicimi>(yazi(d("bicim"))).value_or(ArsivBicimi::zip);
    seviye_ = seviyeHamDegerden(tamsayi(d("seviye")).value_or(5)).value_or(Seviye::normal);
    zipSifre_ = hamDegerden<ZipSifre>(yazi(d("zipSifre"))).value_or(ZipSifre::aes);
    adlariGizle_ = mantiksal(d("adlariGizle")).value_or(true);
    bolumMB_ = tamsayi(d("bolumMB")).value_or(0);
    if (bolumMB_ > enBuyukBolumMB) bolumMB_ = 0;  // a hand-edited size 7zz would refuse
    macCopunuAt_ = mantiksal(d("macCopunuAt")).value_or(true);
    dogrula_ = mantiksal(d("dogrula")).value_or(true);
    auto yer = [&](const char* anahtar) {
        return kayitYeriHamDegerden(yazi(d(anahtar))).value_or(KayitYeri::yanina);
    };
    auto sonra = [&](const char* anahtar) {
        return sonraEylemHamDegerden(yazi(d(anahtar))).value_or(SonraEylem::birak);
    };
    const QString indirilenler = klasorVarsayilani(QStandardPaths::DownloadLocation, "Downloads");
    const QString belgeler = klasorVarsayilani(QStandardPaths::DocumentsLocation, "Documents");
    kayitYeri_ = yer("kayitYeri");
    kayitKlasoru_ = klasor(d("kayitKlasoru"), indirilenler);
    sikistirSonra_ = sonra("sikistirSonra");
    sikistirTasiKlasoru_ = klasor(d("sikistirTasiKlasoru"), belgeler);
    sikistirincaGoster_ = mantiksal(d("sikistirincaGoster")).value_or(false);
    parolaSor_ = mantiksal(d("parolaSor")).value_or(false);
    acmaYeri_ = yer("acmaYeri");
    acmaKlasoru_ = klasor(d("acmaKlasoru"), indirilenler);
    acSonra_ = sonra("acSonra");
    acTasiKlasoru_ = klasor(d("acTasiKlasoru"), belgeler);
    acincaGoster_ = mantiksal(d("acincaGoster")).value_or(true);
}

template <typename T>
void Uygulama::ata(T& alan, const T& deger, const char* anahtar, const QVariant& kayit, void (Uygulama::*sinyal)()) {
    alan = deger;
    emit(this->*sinyal)();
    if (!d_) return;  // an unusable store: the setting lives for this run only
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
