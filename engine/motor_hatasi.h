#pragma once
// The engine's one error type. what() is the Turkish line shown to the user as it stands.

#include <exception>
#include <string>

class MotorHatasi : public std::exception {
public:
    // arsivDegil: 7zz opens the file as no archive it knows (a listing tells it apart from damage
    // found in an archive it recognised).
    enum class Tur { hata, parolaGerekli, yanlisParola, iptal, motorYok, arsivDegil };

    explicit MotorHatasi(Tur tur);
    // A failure already phrased in Turkish (case `hata`).
    static MotorHatasi hata(std::string mesaj);
    static MotorHatasi arsivDegil(std::string mesaj);

    Tur tur() const noexcept { return tur_; }
    const std::string& aciklama() const noexcept { return aciklama_; }
    const char* what() const noexcept override { return aciklama_.c_str(); }

private:
    MotorHatasi(Tur tur, std::string aciklama);
    Tur tur_;
    std::string aciklama_;
};
