// Text helpers on bytes that need not be UTF-8: repaired only for showing, never normalised.
#include "metin.h"

#include <gtest/gtest.h>

TEST(Metin, BozukBaytlarGosterilirkenOnarilir) {
    const std::pair<std::string, std::string> durumlar[] = {
        {"", ""},
        {"düz ğüşıöç", "düz ğüşıöç"},
        {"f\xff.txt", "f\uFFFD.txt"},
        {"yarım \xc4", "yarım \uFFFD"},
        {"\xc3(\x80", "\uFFFD(\uFFFD"},
    };
    for (const auto& [ham, gosterilen] : durumlar) {
        EXPECT_EQ(metin::onar(ham), gosterilen) << ham;
        EXPECT_TRUE(metin::utf8Gecerli(metin::onar(ham))) << ham;
    }
}

TEST(Metin, UTF8OlmayanAdNormallesmez) {
    const std::string ayrik = "e\xcc\x81\xff";  // a decomposed "é" beside a byte that is no text
    EXPECT_TRUE(metin::nfcMi(ayrik));
    EXPECT_EQ(metin::nfc(ayrik), ayrik);
    EXPECT_EQ(metin::nfd(ayrik), ayrik);
    EXPECT_EQ(metin::nfc("e\xcc\x81"), "\xc3\xa9");
}
