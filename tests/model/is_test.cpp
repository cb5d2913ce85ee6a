/*
 * Unit tests for the job object Is on its own, outside any queue. They check the title it derives
 * from its kind and items, its initial state and which states count as finished. They also check
 * how a result path is kept as bytes but shown as text, and how notes build up. The rest covers
 * how published fields act as Qt properties with notifications, and how hataylaBitir turns any
 * caught value into a final state with a Turkish message.
 */
#include "is.h"

#include <gtest/gtest.h>
#include <QVariant>
#include <new>
#include <stdexcept>
#include <system_error>

// A single item titles the job by its last name, even with a trailing separator. Several items
// give a count such as "2 öğe", and an extraction with no items falls back to "Arşiv". A non-UTF-8
// byte shows as U+FFFD.
TEST(Is, Basliklar) {
    struct {
        IsTuru tur;
        std::vector<std::filesystem::path> ogeler;
        const char* baslik;
    } durumlar[] = {
        {IsTuru::sikistir, {"/a/Fotoğraflar"}, "Fotoğraflar"},
        {IsTuru::sikistir, {"/a/Fotoğraflar/"}, "Fotoğraflar"},
        {IsTuru::sikistir, {"/a/rapor.pdf"}, "rapor.pdf"},
        {IsTuru::sikistir, {"/a/x", "/a/y"}, "2 öğe"},
        {IsTuru::sikistir, {"/a/x", "/a/y", "/b/z"}, "3 öğe"},
        {IsTuru::cikar, {"/a/Tatil.part2.rar"}, "Tatil.part2.rar"},
        {IsTuru::cikar, {}, "Arşiv"},
        {IsTuru::sikistir, {"/a/f\xff.txt"}, "f\uFFFD.txt"},  // shown so; the job keeps the bytes
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(Is(d.tur, d.ogeler, {}, std::nullopt).baslik(), QString::fromUtf8(d.baslik));
}

// A new job waits with zero progress, empty texts, the birak after-action, no password and no
// process. Each of the six states is then set in turn, and only bitti, hata and iptal count as
// finished.
TEST(Is, IlkHalVeBitmisMi) {
    Is is(IsTuru::cikar, {"/a/b.zip"}, {}, std::filesystem::path("/a"));
    EXPECT_EQ(is.durum(), IsDurumu::sirada);
    EXPECT_EQ(is.ilerleme(), 0);
    EXPECT_TRUE(is.mesaj().isEmpty());
    EXPECT_TRUE(is.notMetni().isEmpty());
    EXPECT_TRUE(is.sonuc().isEmpty());
    EXPECT_EQ(is.sonra, SonraEylem::birak);
    EXPECT_FALSE(is.parola);
    EXPECT_FALSE(is.surec);
    struct {
        IsDurumu d;
        bool bitmis;
    } durumlar[] = {
        {IsDurumu::sirada, false}, {IsDurumu::calisiyor, false}, {IsDurumu::dogrulaniyor, false},
        {IsDurumu::bitti, true},   {IsDurumu::hata, true},       {IsDurumu::iptal, true},
    };
    for (const auto& d : durumlar) {
        is.setDurum(d.d);
        EXPECT_EQ(is.bitmisMi(), d.bitmis) << static_cast<int>(d.d);
    }
}

// setSonuc keeps the raw bytes for sonucYolu. Both sonuc and the "sonuc" property show them as
// UTF-8 text, with U+FFFD for the invalid byte. One call emits sonucDegisti once.
TEST(Is, SonucGosterilirBaytlarSaklanir) {
    Is is(IsTuru::cikar, {"/a/b.zip"}, {}, std::nullopt);
    int bildirim = 0;
    QObject::connect(&is, &Is::sonucDegisti, [&] { ++bildirim; });
    is.setSonuc("/a/f\xff");
    EXPECT_EQ(is.sonucYolu(), "/a/f\xff");
    EXPECT_EQ(is.sonuc(), "/a/f\uFFFD");
    EXPECT_EQ(is.property("sonuc").toString(), "/a/f\uFFFD");
    EXPECT_EQ(bildirim, 1);
}

// notEkle appends each note to the text so far with one space between them; the first note gets no
// leading space.
TEST(Is, NotlarEklenir) {
    Is is(IsTuru::sikistir, {"/a"}, {}, std::nullopt);
    is.notEkle("İlki.");
    EXPECT_EQ(is.notMetni(), "İlki.");
    is.notEkle("İkincisi.");
    EXPECT_EQ(is.notMetni(), "İlki. İkincisi.");
}

// setProperty returns true only for a declared, writable Qt property, so "not" is published and
// writes through to notMetni with a notification.
TEST(Is, YayinlananAlanlarOzellikOlarakGorunur) {
    Is is(IsTuru::sikistir, {"/a"}, {}, std::nullopt);
    int bildirim = 0;
    QObject::connect(&is, &Is::notDegisti, [&] { ++bildirim; });
    EXPECT_TRUE(is.setProperty("not", QStringLiteral("İpucu")));
    EXPECT_EQ(is.notMetni(), "İpucu");
    EXPECT_EQ(is.property("not").toString(), "İpucu");
    is.setNot("İpucu");  // every assignment notifies, changed or not
    EXPECT_EQ(bildirim, 2);
    is.setMesaj("Sıkıştırılıyor…");
    EXPECT_EQ(is.property("mesaj").toString(), "Sıkıştırılıyor…");
}

// Whatever a flow caught ends the job in Turkish: the engine's own line, a cancellation, or a
// file-system error described by the engine's Turkish wording instead of the library's English.
TEST(Is, HataylaBitirTurkce) {
    struct Durum {
        std::exception_ptr hata;
        IsDurumu durum;
        QString mesaj;
    };
    // The system_error case compares against Motor::sistemHatasi itself, so it holds whatever
    // wording the engine gives that code. The other cases pin exact texts, and both an unknown
    // exception type and a thrown int fall back to the generic line.
    const Durum durumlar[] = {
        {std::make_exception_ptr(MotorHatasi::hata("Arşiv boş.")), IsDurumu::hata, "Arşiv boş."},
        {std::make_exception_ptr(MotorHatasi(MotorHatasi::Tur::iptal)), IsDurumu::iptal, "İptal edildi."},
        {std::make_exception_ptr(
             std::filesystem::filesystem_error("cannot rename", std::make_error_code(std::errc::no_space_on_device))),
         IsDurumu::hata, "Diskte yeterli boş alan yok."},
        {std::make_exception_ptr(
             std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again), "thread")),
         IsDurumu::hata,
         QString::fromStdString(Motor::sistemHatasi(std::make_error_code(std::errc::resource_unavailable_try_again)))},
        {std::make_exception_ptr(std::bad_alloc()), IsDurumu::hata, "Yeterli bellek yok."},
        // Another library's English never reaches the user.
        {std::make_exception_ptr(std::runtime_error("basic_string::_M_create")), IsDurumu::hata,
         "İşlem tamamlanamadı."},
        {std::make_exception_ptr(42), IsDurumu::hata, "İşlem tamamlanamadı."},
    };
    // Each case gets a fresh, unfinished job, so no earlier ending affects the next one.
    for (const auto& d : durumlar) {
        Is is(IsTuru::cikar, {"/a.zip"}, {}, std::nullopt);
        is.hataylaBitir(d.hata);
        EXPECT_EQ(is.durum(), d.durum);
        EXPECT_EQ(is.mesaj(), d.mesaj);
    }
}
