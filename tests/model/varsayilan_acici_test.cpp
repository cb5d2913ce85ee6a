// "Arşivleri hep Zerdo Arşiv ile aç" on a real freedesktop.org desktop: the model's list through
// xdg-mime into the user's mimeapps.list, then asked of GIO as file managers ask it.
// GLib's headers first: they name members "signals", which Qt's headers make a keyword.
#include <gio/gio.h>

#include "arsiv_turleri.h"
#include "model_yardimci.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// `gio mime TYPE`'s default application, as the desktop file's name; empty for none.
std::string varsayilan(const yardimci::GeciciKlasor& k, const std::string& tur) {
    const fs::path cikti = k / "gio-cikti";
    yardimci::kabuk("gio mime '" + tur + "' > '" + cikti.string() + "' 2>&1");
    const std::string metin = yardimci::oku(cikti);
    const std::string onek = "Default application for “" + tur + "”: ";
    const auto bas = metin.find(onek);
    if (bas == std::string::npos) return {};
    return metin.substr(bas + onek.size(), metin.find('\n', bas) - bas - onek.size());
}

std::string dosyaTuru(const std::string& ad) {
    g_autofree char* tur = g_content_type_guess(ad.c_str(), nullptr, 0, nullptr);
    g_autofree char* mime = g_content_type_get_mime_type(tur);
    return mime;
}

// The user's applications folder with our desktop entries, as the package installs them, and a
// zerdo-arsiv on PATH (GIO ignores an entry whose program it cannot find).
struct Kullanici {
    Kullanici() {
        const fs::path uygulamalar = fs::path(qgetenv("XDG_DATA_HOME").toStdString()) / "applications";
        fs::create_directories(uygulamalar);
        for (const char* ad : {ZERDO_KIMLIK ".desktop", "zerdo-arsiv.desktop"})
            fs::copy_file(fs::path(ZERDO_URETILEN) / ad, uygulamalar / ad, fs::copy_options::overwrite_existing);
        yardimci::betik(k / "bin/zerdo-arsiv", "exit 0");
        qputenv("PATH", QByteArray((k / "bin").c_str()) + ":" + yol);
        fs::remove(liste);
    }
    ~Kullanici() {
        qputenv("PATH", yol);
        fs::remove(liste);
    }
    const fs::path liste = fs::path(qgetenv("XDG_CONFIG_HOME").toStdString()) / "mimeapps.list";
    const QByteArray yol = qgetenv("PATH");
    yardimci::GeciciKlasor k;
};

}  // namespace

TEST(VarsayilanAcici, GioArsivleriBizeAcar) {
    Kullanici m;
    yardimci::GeciciKlasor ayarlar;
    FreedesktopMasaustu masaustu;
    Uygulama u(QString::fromStdString(ayarlar.yol().string()), masaustu);
    u.varsayilanYap();
    // xdg-mime writes one type after another: done when the last one is there.
    const auto turler =
        arsivTurleri::mimeTurleri(arsivTurleri::oku(ZERDO_KAYNAK), [](const arsivTurleri::Tur& t) { return t.acici; });
    ASSERT_TRUE(bekle([&] { return yardimci::oku(m.liste).find(turler.back() + "=") != std::string::npos; }, 30000))
        << yardimci::oku(m.liste);
    for (const char* tur :
         {"application/x-compressed-tar", "application/x-bzip-compressed-tar", "application/x-xz-compressed-tar",
          "application/x-zstd-compressed-tar", "application/vnd.rar", "application/x-rar", "application/zstd"})
        EXPECT_EQ(varsayilan(m.k, tur), ZERDO_KIMLIK ".desktop") << tur;
    // As a file manager asks: the file's type from its name, then that type's default.
    for (const char* ad : {"a.tar.gz", "a.tar.bz2", "a.tar.xz", "a.tar.zst", "a.rar", "a.zst", "a.zip", "a.7z", "a.tgz",
                           "a.tar", "a.cab"})
        EXPECT_EQ(varsayilan(m.k, dosyaTuru(ad)), ZERDO_KIMLIK ".desktop") << ad;
    // Files that are something else first keep their own programs: no default is written for
    // them (a comic book is a ZIP to GIO, which then offers the ZIP's default for it).
    for (const char* ad : {"a.deb", "a.iso"}) EXPECT_EQ(varsayilan(m.k, dosyaTuru(ad)), "") << ad;
    for (const char* ad : {"a.deb", "a.iso", "a.cbz", "a.cbr", "a.rpm"})
        EXPECT_EQ(yardimci::oku(m.liste).find(dosyaTuru(ad) + "="), std::string::npos) << ad;
}

TEST(VarsayilanAcici, HepsiVeridenSiraylaIstenir) {
    Ortam o;
    o.u.varsayilanYap();
    ASSERT_EQ(o.masaustu.aciciIstekleri.size(), 1u);
    QStringList beklenen;
    for (const auto& t :
         arsivTurleri::mimeTurleri(arsivTurleri::oku(ZERDO_KAYNAK), [](const arsivTurleri::Tur& t) { return t.acici; }))
        beklenen << QString::fromStdString(t);
    EXPECT_EQ(o.masaustu.aciciIstekleri[0], beklenen);
    // The seven of old are all still among them.
    for (const char* tur : {"application/zip", "application/x-7z-compressed", "application/vnd.rar", "application/gzip",
                            "application/x-bzip2", "application/x-xz", "application/x-tar"})
        EXPECT_TRUE(beklenen.contains(tur)) << tur;
}

// Defaults that earlier versions wrote under the entry's old name still open archives with us.
TEST(VarsayilanAcici, EskiAdlaYazilanlarCalisir) {
    Kullanici m;
    yardimci::yaz(m.liste,
                  "[Default Applications]\napplication/zip=zerdo-arsiv.desktop\n"
                  "application/x-7z-compressed=zerdo-arsiv.desktop;\n");
    EXPECT_EQ(varsayilan(m.k, "application/zip"), "zerdo-arsiv.desktop");
    EXPECT_EQ(varsayilan(m.k, "application/x-7z-compressed"), "zerdo-arsiv.desktop");
    g_autoptr(GKeyFile) eski = g_key_file_new();
    ASSERT_TRUE(g_key_file_load_from_file(eski, (fs::path(ZERDO_URETILEN) / "zerdo-arsiv.desktop").c_str(),
                                          G_KEY_FILE_NONE, nullptr));
    g_autofree char* komut = g_key_file_get_string(eski, "Desktop Entry", "Exec", nullptr);
    EXPECT_STREQ(komut, "zerdo-arsiv %U");
}
