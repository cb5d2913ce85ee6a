#include "motor_hatasi.h"

#include "metin.h"

#include <utility>

namespace {
std::string aciklamasi(MotorHatasi::Tur tur) {
    switch (tur) {
    case MotorHatasi::Tur::parolaGerekli: return "Bu arşiv parolalı.";
    case MotorHatasi::Tur::yanlisParola: return "Parola yanlış.";
    case MotorHatasi::Tur::iptal: return "İptal edildi.";
    case MotorHatasi::Tur::motorYok: return "Sıkıştırma motoru bulunamadı. Uygulamayı yeniden indirin.";
    case MotorHatasi::Tur::hata:
    case MotorHatasi::Tur::arsivDegil: break;  // their text comes with them
    }
    return "İşlem tamamlanamadı.";
}
}  // namespace

MotorHatasi::MotorHatasi(Tur tur) : tur_(tur), aciklama_(aciklamasi(tur)) {}
// The line is shown as it stands, and a part of it may come from 7zz's bytes (a name that is not
// UTF-8): those are repaired here, once for every caller.
MotorHatasi::MotorHatasi(Tur tur, std::string aciklama) : tur_(tur), aciklama_(metin::onar(aciklama)) {}

MotorHatasi MotorHatasi::hata(std::string mesaj) { return MotorHatasi(Tur::hata, std::move(mesaj)); }
MotorHatasi MotorHatasi::arsivDegil(std::string mesaj) { return MotorHatasi(Tur::arsivDegil, std::move(mesaj)); }
