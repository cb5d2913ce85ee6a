/*
 * Builds hidden temporary names from random bytes, recognizes a name by its exact shape, and
 * removes what an archive written under such a name may have left beside it.
 */
#include "gecici_ad.h"

#include "motor.h"

#include <sys/random.h>
#include <cstdio>

namespace fs = std::filesystem;

std::string geciciAd(const std::string& mesaj) {
    unsigned char bayt[4] = {};
    if (::getrandom(bayt, sizeof bayt, 0) != sizeof bayt) throw MotorHatasi::hata(mesaj);
    char ad[32];
    // Four bytes printed as %02X give exactly eight upper-case hexadecimal digits, the shape
    // geciciAdMi accepts.
    std::snprintf(ad, sizeof ad, ".zerdo-dervel-%02X%02X%02X%02X", bayt[0], bayt[1], bayt[2], bayt[3]);
    return ad;
}

bool geciciAdMi(const std::string& ad) {
    static const std::string onek = ".zerdo-dervel-";
    // The length test rejects a name with the prefix but more or fewer than eight digits before
    // any digit is checked.
    if (ad.size() != onek.size() + 8 || !ad.starts_with(onek)) return false;
    for (std::size_t i = onek.size(); i < ad.size(); ++i)
        if (!((ad[i] >= '0' && ad[i] <= '9') || (ad[i] >= 'A' && ad[i] <= 'F'))) return false;
    return true;
}

void geciciArsiviSil(const fs::path& yol) {
    fs::path ad = yol, tmp = yol;
    ad += ".ad";
    tmp += ".tmp";
    Motor::temizle(yol, true);
    Motor::temizle(ad, true);
    std::error_code yoksay;  // what is not there needs no removing
    fs::remove(tmp, yoksay);
}
