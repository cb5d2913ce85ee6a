#pragma once
// The persistent settings, kept in an INI store under the keys users' files already hold. Each
// setting is one line of the table in ayarlar.def; its property, accessors, change signal,
// loading and storing are made from that line. Main thread only.

#include "ayar_turleri.h"
#include "ayarlar.def"
#include "sikistirma_ayari.h"

#include <QObject>
#include <QSettings>
#include <QString>
#include <memory>
#include <optional>
#include <type_traits>

// How each type of setting is read from and written to the store.
namespace ayarKodu {

// Reading accepts exactly what the store itself writes; any other form (a "9.0" or "normal" is not
// a level, a "no" or "evet" not a boolean) gives nothing, and the setting keeps its default.
std::optional<bool> oku(const QVariant& v, bool*);
std::optional<qint64> oku(const QVariant& v, qint64*);
std::optional<ArsivBicimi> oku(const QVariant& v, ArsivBicimi*);
std::optional<Seviye> oku(const QVariant& v, Seviye*);
std::optional<ZipSifre> oku(const QVariant& v, ZipSifre*);
std::optional<KayitYeri> oku(const QVariant& v, KayitYeri*);
std::optional<SonraEylem> oku(const QVariant& v, SonraEylem*);
// A folder: missing gives nothing (the default); a stored value that is not a string means the
// plain home folder.
std::optional<QString> oku(const QVariant& v, QString*);

QVariant yazilan(bool v);
QVariant yazilan(qint64 v);
QVariant yazilan(ArsivBicimi v);
QVariant yazilan(Seviye v);
QVariant yazilan(ZipSifre v);
QVariant yazilan(KayitYeri v);
QVariant yazilan(SonraEylem v);
QVariant yazilan(const QString& v);

// The desktop's download and documents folders (home + "/Downloads", "/Documents" without them).
QString indirilenler();
QString belgeler();

// A stored value that has the right form is used as it is.
inline constexpr auto herDeger = [](const auto&) { return true; };
// A volume size 7zz accepts: a larger -v value is a command-line error, so a hand-edited one
// keeps the default. Not-positive sizes mean no split.
bool bolumBoyutuMu(qint64 mb);

// What a setter takes: strings by reference, the small types by value.
template <typename T>
using Girdi = std::conditional_t<std::is_same_v<T, QString>, const QString&, T>;

}  // namespace ayarKodu

class KayitliAyarlar : public QObject {
    Q_OBJECT
#define ZERDO_AYAR_OZELLIGI(T, ad, Ad, anahtar, varsayilan, gecerli) \
    Q_PROPERTY(T ad READ ad WRITE set##Ad NOTIFY ad##Degisti)
    ZERDO_AYARLARI(ZERDO_AYAR_OZELLIGI)
#undef ZERDO_AYAR_OZELLIGI

public:
    // Loads the store at `dosya`. A symbolic link there is never followed (writing through it
    // would replace whatever file it points at): the settings then live for this run only.
    explicit KayitliAyarlar(const QString& dosya, QObject* ebeveyn = nullptr);
    ~KayitliAyarlar() override;

    // Every assignment notifies, then writes its key at once.
#define ZERDO_AYAR_ERISIMI(T, ad, Ad, anahtar, varsayilan, gecerli) \
    T ad() const { return ad##_; }                                  \
    void set##Ad(ayarKodu::Girdi<T> deger);
    ZERDO_AYARLARI(ZERDO_AYAR_ERISIMI)
#undef ZERDO_AYAR_ERISIMI

signals:
#define ZERDO_AYAR_SINYALI(T, ad, Ad, anahtar, varsayilan, gecerli) void ad##Degisti();
    ZERDO_AYARLARI(ZERDO_AYAR_SINYALI)
#undef ZERDO_AYAR_SINYALI

private:
    void kaydet(const char* anahtar, const QVariant& deger);

    std::unique_ptr<QSettings> d_;  // the store; none when its path is a symbolic link
#define ZERDO_AYAR_ALANI(T, ad, Ad, anahtar, varsayilan, gecerli) T ad##_;
    ZERDO_AYARLARI(ZERDO_AYAR_ALANI)
#undef ZERDO_AYAR_ALANI
};
