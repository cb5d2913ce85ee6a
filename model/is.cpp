/*
 * Implements the job object. The constructor moves the item list into a shared vector that ogeler
 * then refers to, each setter stores its value and signals, and hataylaBitir turns a caught
 * exception into the final state and a Turkish message: iptal for an engine cancellation, hata for
 * anything else.
 */
#include "is.h"

#include <memory>
#include <new>
#include <system_error>
#include <utility>

// paylasilanOgeler is declared before ogeler, so it is built first and the reference binds to the
// shared vector; reordering those two members would bind ogeler through a pointer not yet made.
Is::Is(IsTuru turu, std::vector<std::filesystem::path> ogeleri, SikistirmaAyari ayari,
       std::optional<std::filesystem::path> hedefi, QObject* ebeveyn)
    : QObject(ebeveyn),
      tur(turu),
      paylasilanOgeler(std::make_shared<const std::vector<std::filesystem::path>>(std::move(ogeleri))),
      ogeler(*paylasilanOgeler),
      ayar(std::move(ayari)),
      hedef(std::move(hedefi)) {}

QString Is::baslik() const {
    auto ad = [](const std::filesystem::path& p) {
        return QString::fromStdString(Motor::ogeYolu(p).filename().string());
    };
    // An extract job takes its archive's name, the first item; with no items the generic word is
    // used.
    if (tur == IsTuru::cikar) return ogeler.empty() ? QStringLiteral("Arşiv") : ad(ogeler.front());
    if (ogeler.size() == 1) return ad(ogeler.front());
    // Example: a compress job of five items gives "5 öğe".
    return QString::number(ogeler.size()) + QStringLiteral(" öğe");
}

bool Is::bitmisMi() const { return durum_ == IsDurumu::bitti || durum_ == IsDurumu::hata || durum_ == IsDurumu::iptal; }

// Observers hear of every assignment, as with the other published fields of the model.
void Is::setDurum(IsDurumu d) {
    durum_ = d;
    emit durumDegisti();
}
void Is::setIlerleme(double f) {
    ilerleme_ = f;
    emit ilerlemeDegisti();
}
void Is::setMesaj(const QString& m) {
    mesaj_ = m;
    emit mesajDegisti();
}
void Is::setNot(const QString& n) {
    not_ = n;
    emit notDegisti();
}
// An empty note takes the sentence as it is; otherwise one space joins them, so "A." then "B."
// reads "A. B.".
void Is::notEkle(const QString& n) { setNot(not_.isEmpty() ? n : not_ + ' ' + n); }
void Is::setSonuc(const std::filesystem::path& s) {
    sonuc_ = s;
    emit sonucDegisti();
}

QString Is::sonuc() const { return QString::fromStdString(sonuc_.string()); }

void Is::hataylaBitir(const std::exception_ptr& hata) {
    QString metin = QStringLiteral("İşlem tamamlanamadı.");
    try {
        std::rethrow_exception(hata);
    } catch (const MotorHatasi& h) {
        // Cancellation returns early, so the state becomes iptal and never hata, and the generic
        // text is not set.
        if (h.tur() == MotorHatasi::Tur::iptal) {
            setDurum(IsDurumu::iptal);
            setMesaj(QStringLiteral("İptal edildi."));
            return;
        }
        metin = QString::fromStdString(h.aciklama());
    } catch (const std::system_error& h) {
        metin = QString::fromStdString(Motor::sistemHatasi(h.code()));  // the library's own words are English
    } catch (const std::bad_alloc&) {
        metin = QStringLiteral("Yeterli bellek yok.");
    } catch (...) {
        // Anything else speaks a library's English: the generic line says all the user can use.
    }
    // Every case but cancellation reaches here; an unrecognised exception keeps the generic text.
    setDurum(IsDurumu::hata);
    setMesaj(metin);
}

// Rethrowing is how the stored exception's type is tested; anything other than an engine error
// gives nothing.
std::optional<MotorHatasi::Tur> motorHatasiTuru(const std::exception_ptr& hata) {
    try {
        std::rethrow_exception(hata);
    } catch (const MotorHatasi& h) {
        return h.tur();
    } catch (...) {
        return std::nullopt;
    }
}
