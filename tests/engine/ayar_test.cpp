/*
 * Checks the compression settings: a default-built value equals one built member by member, raw
 * values parse only from their exact table entries, and level and format names and raw values
 * round-trip.
 */
#include "motor.h"

#include <gtest/gtest.h>

TEST(SikistirmaAyari, VarsayilanlarUyeUyeKurulanlaAyni) {
    SikistirmaAyari beklenen{ArsivBicimi::zip, Seviye::normal, "", ZipSifre::aes, true, 0, true};
    EXPECT_EQ(SikistirmaAyari{}, beklenen);
    // Changing only bolumMB must break equality, so == compares that member too.
    beklenen.bolumMB = 25;
    EXPECT_FALSE(SikistirmaAyari{} == beklenen);
}

TEST(SikistirmaAyari, HamDegerlerYalnizcaTablodakiler) {
    EXPECT_EQ(hamDegerden<ArsivBicimi>("7z"), ArsivBicimi::yedi);
    EXPECT_EQ(hamDegerden<ArsivBicimi>("zip"), ArsivBicimi::zip);
    // Parsing is case-sensitive, takes no aliases and rejects the empty string.
    for (auto yanlis : {"7Z", "yedi", "ZIP", "", "rar"}) EXPECT_FALSE(hamDegerden<ArsivBicimi>(yanlis)) << yanlis;
    EXPECT_EQ(hamDegerden<ZipSifre>("uyumlu"), ZipSifre::uyumlu);
    for (auto yanlis : {"AES", "Uyumlu", "aes256"}) EXPECT_FALSE(hamDegerden<ZipSifre>(yanlis)) << yanlis;
    EXPECT_EQ(seviyeHamDegerden(5), Seviye::normal);
    EXPECT_EQ(seviyeHamDegerden(9), Seviye::enIyi);
    // 3 and 2 fail while 5 and 9 pass, so only listed numbers are levels, not a numeric range.
    for (long long yanlis : {3, 10, -1, 2}) EXPECT_FALSE(seviyeHamDegerden(yanlis)) << yanlis;
}

TEST(SikistirmaAyari, AdlarUzantilarVeSira) {
    EXPECT_EQ(bicimUzantisi(ArsivBicimi::yedi), "7z");
    EXPECT_EQ(bicimAdi(ArsivBicimi::yedi), "7Z");
    EXPECT_EQ(seviyeAdi(Seviye::paketle), "Yalnız paketle");
    EXPECT_EQ(seviyeAdi(Seviye::enIyi), "En küçük");
    EXPECT_EQ(seviyeler.front(), Seviye::paketle);
    EXPECT_EQ(seviyeler.back(), Seviye::enIyi);
    // Each level must survive hamDeger followed by seviyeHamDegerden unchanged.
    for (auto s : seviyeler) EXPECT_EQ(seviyeHamDegerden(hamDeger(s)), s);
    for (auto b : arsivBicimleri) EXPECT_EQ(hamDegerden<ArsivBicimi>(hamDeger(b)), b);
}
