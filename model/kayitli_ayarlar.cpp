/*
 * Loads and stores the settings table. The constructor reads each line's key through the
 * ayarKodu::oku overload for its type, keeping the default when the form or the line's check
 * fails, and each generated setter stores, signals, then writes its key and syncs. The overloads
 * are chosen by a null pointer of the wanted type, and yazilan writes each value in the form oku
 * accepts, so a stored value reads back unchanged.
 */
#include "kayitli_ayarlar.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>
#include <filesystem>

namespace ayarKodu {

namespace {

// Only a string variant gives its text; any other type gives an empty string.
std::string yazi(const QVariant& v) {
    return v.typeId() == QMetaType::QString ? v.toString().toStdString() : std::string();
}

QString hamYazi(const std::string& s) { return QString::fromStdString(s); }

QString kullaniciKlasoru(QStandardPaths::StandardLocation yer, const QString& ad) {
    QString yol = QStandardPaths::writableLocation(yer);  // the desktop's XDG user folder
    return yol.isEmpty() ? QDir::homePath() + "/" + ad : yol;
}

}  // namespace

std::optional<bool> oku(const QVariant& v, bool*) {
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    if (v.typeId() != QMetaType::QString) return std::nullopt;
    // Only these exact lowercase words are booleans; "True" or "1" give nothing.
    if (v.toString() == QLatin1String("true")) return true;
    if (v.toString() == QLatin1String("false")) return false;
    return std::nullopt;
}

std::optional<qint64> oku(const QVariant& v, qint64*) {
    // At most 18 digits, so every match is below 10^18 and fits a qint64; toLongLong cannot
    // overflow. "1e3", " 5" and "+5" fail.
    static const QRegularExpression bicim(QStringLiteral("^-?[0-9]{1,18}$"));
    if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong) return v.toLongLong();
    if (v.typeId() == QMetaType::QString && bicim.match(v.toString()).hasMatch()) return v.toString().toLongLong();
    return std::nullopt;
}

std::optional<ArsivBicimi> oku(const QVariant& v, ArsivBicimi*) { return hamDegerden<ArsivBicimi>(yazi(v)); }

std::optional<Seviye> oku(const QVariant& v, Seviye*) {
    const auto sayi = oku(v, static_cast<qint64*>(nullptr));
    // A level is read as a number; a non-number, or a number that is no level, gives nothing.
    return sayi ? seviyeHamDegerden(*sayi) : std::nullopt;
}

std::optional<ZipSifre> oku(const QVariant& v, ZipSifre*) { return hamDegerden<ZipSifre>(yazi(v)); }
std::optional<KayitYeri> oku(const QVariant& v, KayitYeri*) { return kayitYeriHamDegerden(yazi(v)); }
std::optional<SonraEylem> oku(const QVariant& v, SonraEylem*) { return sonraEylemHamDegerden(yazi(v)); }

std::optional<QString> oku(const QVariant& v, QString*) {
    if (!v.isValid()) return std::nullopt;
    return v.typeId() == QMetaType::QString ? v.toString() : QDir::homePath();
}

QVariant yazilan(bool v) { return v; }
QVariant yazilan(qint64 v) { return v; }
QVariant yazilan(ArsivBicimi v) { return hamYazi(hamDeger(v)); }
// Unlike the other enums, a level is written as its raw value directly, which oku reads back as a
// number.
QVariant yazilan(Seviye v) { return hamDeger(v); }
QVariant yazilan(ZipSifre v) { return hamYazi(hamDeger(v)); }
QVariant yazilan(KayitYeri v) { return hamYazi(hamDeger(v)); }
QVariant yazilan(SonraEylem v) { return hamYazi(hamDeger(v)); }
QVariant yazilan(const QString& v) { return v; }

// Only an upper bound: zero and negatives pass, meaning no split. Example: 17592186044415 (2^44 −
// 1) passes, 17592186044416 fails.
bool bolumBoyutuMu(qint64 mb) {
    constexpr qint64 enBuyukBolumMB = (qint64{1} << 44) - 1;  // the largest -v size 7zz accepts
    return mb <= enBuyukBolumMB;
}

QString indirilenler() { return kullaniciKlasoru(QStandardPaths::DownloadLocation, QStringLiteral("Downloads")); }
QString belgeler() { return kullaniciKlasoru(QStandardPaths::DocumentsLocation, QStringLiteral("Documents")); }

}  // namespace ayarKodu

namespace {

// The stored value of one setting when it has the right form and passes its check, else the
// default.
template <typename T, typename Kosul>
T yuklenen(const QVariant& kayit, const T& varsayilan, Kosul gecerli) {
    // The null pointer of type T selects the oku overload for that type.
    const std::optional<T> deger = ayarKodu::oku(kayit, static_cast<T*>(nullptr));
    // The check runs only on a parsed value; failing either step keeps the default.
    return deger && gecerli(*deger) ? *deger : varsayilan;
}

bool baglantiMi(const QString& yol) {
    std::error_code hata;
    // symlink_status looks at the path itself, not a target; an error such as a missing file gives
    // a non-link status, so the store is still opened there.
    return std::filesystem::is_symlink(std::filesystem::symlink_status(yol.toStdString(), hata));
}

}  // namespace

KayitliAyarlar::KayitliAyarlar(const QString& dosya, QObject* ebeveyn) : QObject(ebeveyn) {
    // For a link d_ stays null, and every setting then loads from an invalid QVariant.
    if (!baglantiMi(dosya)) d_ = std::make_unique<QSettings>(dosya, QSettings::IniFormat);
    auto kayit = [this](const char* anahtar) { return d_ ? d_->value(anahtar) : QVariant(); };
    using namespace ayarKodu;  // the table's defaults and checks
#define ZERDO_AYAR_YUKLE(T, ad, Ad, anahtar, varsayilan, gecerli) \
    ad##_ = yuklenen<T>(kayit(anahtar), varsayilan, gecerli);
    // Expands to one assignment per table line, each with that line's key, default and check.
    ZERDO_AYARLARI(ZERDO_AYAR_YUKLE)
#undef ZERDO_AYAR_YUKLE
}

KayitliAyarlar::~KayitliAyarlar() = default;

void KayitliAyarlar::kaydet(const char* anahtar, const QVariant& deger) {
    if (!d_) return;  // an unusable store: the setting lives for this run only
    d_->setValue(anahtar, deger);
    d_->sync();  // on disk at once, as the settings window promises
}

// The signal is sent before the write, so observers see the new value even when there is no store
// to write to.
#define ZERDO_AYAR_YAZ(T, ad, Ad, anahtar, varsayilan, gecerli) \
    void KayitliAyarlar::set##Ad(ayarKodu::Girdi<T> deger) {    \
        ad##_ = deger;                                          \
        emit ad##Degisti();                                     \
        kaydet(anahtar, ayarKodu::yazilan(deger));              \
    }
ZERDO_AYARLARI(ZERDO_AYAR_YAZ)
#undef ZERDO_AYAR_YAZ
