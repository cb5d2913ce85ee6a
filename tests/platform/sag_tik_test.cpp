// The context-menu switch on the freedesktop.org desktops, in temporary data folders.
#include "freedesktop_sag_tik.h"
#include "qt_yardimci.h"
#include "yardimci.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QCoreApplication>
#include <QFileInfo>
#include <optional>
#include <utility>

namespace fs = std::filesystem;
using DosyaYoneticisi = FreedesktopSagTik::DosyaYoneticisi;

namespace {

// Our files: where each file manager reads them, and the packaged original.
struct Dosya {
    DosyaYoneticisi yonetici;
    fs::path yer;     // under a data folder
    fs::path kaynak;  // as the build made it from packaging/
};
const std::vector<Dosya> dosyalar = {
    {DosyaYoneticisi::dolphin, "kio/servicemenus/zerdo-arsiv-sikistir.desktop", "dolphin/zerdo-arsiv-sikistir.desktop"},
    {DosyaYoneticisi::dolphin, "kio/servicemenus/zerdo-arsiv-cikar.desktop", "dolphin/zerdo-arsiv-cikar.desktop"},
    {DosyaYoneticisi::nemo, "nemo/actions/zerdo-arsiv-sikistir.nemo_action", "nemo/zerdo-arsiv-sikistir.nemo_action"},
    {DosyaYoneticisi::nemo, "nemo/actions/zerdo-arsiv-cikar.nemo_action", "nemo/zerdo-arsiv-cikar.nemo_action"},
    {DosyaYoneticisi::dolphin, "kio/servicemenus/zerdo-arsiv-icine-bak.desktop",
     "dolphin/zerdo-arsiv-icine-bak.desktop"},
    {DosyaYoneticisi::nemo, "nemo/actions/zerdo-arsiv-icine-bak.nemo_action", "nemo/zerdo-arsiv-icine-bak.nemo_action"},
};

std::string paketteki(const Dosya& d) { return yardimci::oku(fs::path(ZERDO_URETILEN) / d.kaynak); }

unsigned izinler(const fs::path& yol) {
    struct stat durum {};
    ::stat(yol.c_str(), &durum);
    return durum.st_mode & 07777;
}

const fs::path simge = "icons/hicolor/symbolic/apps/zerdo-arsiv-menu-simge-symbolic.svg";

// A user's home and one system data folder, both empty, a zerdo-arsiv on PATH, and the switch
// for `masaustu` whose menus start `program`.
struct Masaustu {
    explicit Masaustu(const QString& masaustu, const QString& program = "zerdo-arsiv")
        : sagTik({masaustu,
                  QString::fromStdString((k / "nautilus/libzerdo-arsiv-nautilus.so").string()),
                  QString::fromStdString((k / "ev").string()),
                  {QString::fromStdString((k / "sistem").string())},
                  program}) {
        yardimci::betik(k / "bin/zerdo-arsiv", "exit 0");
        qputenv("PATH", QByteArray((k / "bin").c_str()) + ":" + yol);
    }
    ~Masaustu() { qputenv("PATH", yol); }
    const QByteArray yol = qgetenv("PATH");
    fs::path kullanicida(const Dosya& d) const { return k / "ev" / d.yer; }
    fs::path sistemde(const Dosya& d) const { return k / "sistem" / d.yer; }
    // etkinlestir's answer, which must come after the call has returned.
    std::optional<bool> etkinlestir() {
        std::optional<bool> sonuc;
        sagTik.etkinlestir([&](bool etkin) { sonuc = etkin; });
        EXPECT_FALSE(sonuc.has_value()) << "answered before returning";
        bekle([&] { return sonuc.has_value(); });
        return sonuc;
    }
    yardimci::GeciciKlasor k;
    FreedesktopSagTik sagTik;
};

}  // namespace

TEST(SagTik, MasaustundenDosyaYoneticisi) {
    const std::vector<std::pair<QString, DosyaYoneticisi>> durumlar = {
        {"GNOME", DosyaYoneticisi::nautilus},
        {"ubuntu:GNOME", DosyaYoneticisi::nautilus},
        {"GNOME-Flashback:GNOME", DosyaYoneticisi::nautilus},
        {"gnome", DosyaYoneticisi::nautilus},
        {"KDE", DosyaYoneticisi::dolphin},
        {"X-Cinnamon", DosyaYoneticisi::nemo},
        {"KDE:GNOME", DosyaYoneticisi::dolphin},
        {"XFCE", DosyaYoneticisi::bilinmiyor},
        {"", DosyaYoneticisi::bilinmiyor},
        {":::", DosyaYoneticisi::bilinmiyor},
    };
    for (const auto& [masaustu, beklenen] : durumlar) {
        SCOPED_TRACE(masaustu.toStdString());
        EXPECT_EQ(FreedesktopSagTik({masaustu, {}, {}, {}}).dosyaYoneticisi(), beklenen);
    }
}

TEST(SagTik, OturumunYerleri) {
    qputenv("XDG_CURRENT_DESKTOP", "ubuntu:GNOME");
    const auto yerler = FreedesktopSagTik::ortamdan();
    EXPECT_EQ(yerler.masaustu, "ubuntu:GNOME");
    EXPECT_EQ(yerler.nautilusModulu, ZERDO_NAUTILUS_KLASORU "/libzerdo-arsiv-nautilus.so");
    EXPECT_EQ(yerler.kullaniciVerisi, qEnvironmentVariable("XDG_DATA_HOME"));
    EXPECT_EQ(yerler.sistemVerisi, qEnvironmentVariable("XDG_DATA_DIRS").split(':'));
    // This program is not on PATH: the menus name it by its path.
    EXPECT_EQ(yerler.program, QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
    // Once PATH leads to it, by its name.
    yardimci::GeciciKlasor k;
    fs::create_directories(k / "bin");
    fs::create_symlink(QCoreApplication::applicationFilePath().toStdString(), k / "bin/zerdo-arsiv");
    const QByteArray yol = qgetenv("PATH");
    qputenv("PATH", QByteArray((k / "bin").c_str()) + ":" + yol);
    EXPECT_EQ(FreedesktopSagTik::ortamdan().program, "zerdo-arsiv");
    // Menus for another program (the desktop's, which is not what PATH leads to) name that one.
    fs::create_directories(k / "program");
    yardimci::betik(k / "program/zerdo-arsiv", "exit 0");
    EXPECT_EQ(FreedesktopSagTik::ortamdan(QString::fromStdString((k / "program/zerdo-arsiv").string())).program,
              QString::fromStdString(fs::canonical(k / "program/zerdo-arsiv").string()));
    qputenv("PATH", yol);
}

TEST(SagTik, NautilusEklentiyiKendiKlasorundeArar) {
    Masaustu m("GNOME");
    EXPECT_FALSE(m.sagTik.etkinMi());
    EXPECT_TRUE(m.sagTik.ipucu().contains("apt install")) << m.sagTik.ipucu().toStdString();
    // Nothing per user can bring the plug-in: no button is offered, the answer stays no, the note
    // stays, and nothing for other file managers is written.
    EXPECT_FALSE(m.sagTik.etkinlestirilebilirMi());
    EXPECT_EQ(m.etkinlestir(), false);
    EXPECT_FALSE(m.sagTik.ipucu().isEmpty());
    EXPECT_FALSE(fs::exists(m.k / "ev"));
    yardimci::yaz(m.k / "nautilus/libzerdo-arsiv-nautilus.so", "ELF");
    EXPECT_TRUE(m.sagTik.etkinMi());
    EXPECT_TRUE(m.sagTik.ipucu().isEmpty());
}

TEST(SagTik, DolphinVeNemoKullaniciyaKurulur) {
    for (const auto& [masaustu, yonetici] :
         {std::pair{"KDE", DosyaYoneticisi::dolphin}, std::pair{"X-Cinnamon", DosyaYoneticisi::nemo}}) {
        SCOPED_TRACE(masaustu);
        Masaustu m(masaustu);
        EXPECT_FALSE(m.sagTik.etkinMi());
        EXPECT_TRUE(m.sagTik.ipucu().isEmpty());
        EXPECT_TRUE(m.sagTik.etkinlestirilebilirMi());
        EXPECT_EQ(m.etkinlestir(), true);
        EXPECT_TRUE(m.sagTik.etkinMi());
        // Both file managers' files, Dolphin's executable, as it requires, and their icon.
        for (const auto& d : dosyalar) {
            EXPECT_EQ(yardimci::oku(m.kullanicida(d)), paketteki(d)) << d.yer;
            EXPECT_EQ(izinler(m.kullanicida(d)), d.yonetici == DosyaYoneticisi::dolphin ? 0755u : 0644u) << d.yer;
        }
        EXPECT_EQ(yardimci::oku(m.k / "ev" / simge),
                  yardimci::oku(fs::path(ZERDO_KAYNAK) / "nautilus-eklentisi/menu-simge.svg"));
        // Six files in four folders, the icon in its four: nothing else.
        EXPECT_EQ(yardimci::agac(m.k / "ev").size(), 15u);
        EXPECT_EQ(m.etkinlestir(), true);
        EXPECT_EQ(yardimci::agac(m.k / "ev").size(), 15u);
    }
}

TEST(SagTik, KullanicininDosyasinaDokunulmaz) {
    Masaustu m("KDE");
    const Dosya& sikistir = dosyalar[0];
    yardimci::yaz(m.kullanicida(sikistir), "[Desktop Entry]\n# benim\n");
    fs::permissions(m.kullanicida(sikistir), fs::perms(0755));
    fs::create_directories(m.kullanicida(dosyalar[2]).parent_path());
    fs::create_symlink(m.k / "yok", m.kullanicida(dosyalar[2]));  // a broken link is left as well
    EXPECT_EQ(m.etkinlestir(), true);
    EXPECT_EQ(yardimci::oku(m.kullanicida(sikistir)), "[Desktop Entry]\n# benim\n");
    EXPECT_TRUE(fs::is_symlink(m.kullanicida(dosyalar[2])));
    EXPECT_EQ(yardimci::oku(m.kullanicida(dosyalar[1])), paketteki(dosyalar[1]));

    // A user who took the executable bit away turned the menu off for Dolphin; it stays off.
    fs::permissions(m.kullanicida(sikistir), fs::perms(0644));
    EXPECT_FALSE(m.sagTik.etkinMi());
    EXPECT_EQ(m.etkinlestir(), false);
    EXPECT_EQ(izinler(m.kullanicida(sikistir)), 0644u);
}

TEST(SagTik, SistemdekiDosyalarYeterVeKopyalanmaz) {
    // As after installing the package: the system's folders hold our files.
    Masaustu m("X-Cinnamon");
    for (const auto& d : dosyalar) yardimci::yaz(m.sistemde(d), paketteki(d));
    EXPECT_TRUE(m.sagTik.etkinMi());
    EXPECT_EQ(m.etkinlestir(), true);
    EXPECT_FALSE(fs::exists(m.k / "ev"));  // no second copy for a file manager to list twice
}

TEST(SagTik, TanimadigiMasaustundeKapali) {
    Masaustu m("XFCE");
    EXPECT_FALSE(m.sagTik.ipucu().isEmpty());
    EXPECT_FALSE(m.sagTik.etkinlestirilebilirMi());
    EXPECT_EQ(m.etkinlestir(), false);  // and no file that this desktop would not read
    EXPECT_FALSE(fs::exists(m.k / "ev"));
    EXPECT_FALSE(m.sagTik.etkinMi());
}

// From a build folder (or a prefix off PATH) the menus name the program by its path: with a
// zerdo-arsiv on PATH that is not this one, and with none at all.
TEST(SagTik, YoldaOlmayanProgramMutlakYoluyla) {
    for (const bool yoldaBaskasi : {true, false}) {
        SCOPED_TRACE(yoldaBaskasi);
        yardimci::GeciciKlasor p;
        const fs::path program = p / "derleme klasörü/zerdo-arsiv";
        yardimci::betik(program, "exit 0");
        Masaustu m("KDE", QString::fromStdString(program.string()));
        if (!yoldaBaskasi) qputenv("PATH", QByteArray((m.k / "bos").c_str()));
        EXPECT_EQ(m.etkinlestir(), true);
        const std::string dolphin = yardimci::oku(m.kullanicida(dosyalar[1]));
        EXPECT_NE(dolphin.find("\nTryExec=" + program.string() + "\n"), std::string::npos) << dolphin;
        EXPECT_NE(dolphin.find("\nExec=\"" + program.string() + "\" --servis-ac %F\n"), std::string::npos) << dolphin;
        EXPECT_EQ(dolphin.find("zerdo-arsiv --servis"), std::string::npos) << dolphin;
        const std::string nemo = yardimci::oku(m.kullanicida(dosyalar[3]));
        EXPECT_NE(nemo.find("\nDependencies=" + program.string() + ";\n"), std::string::npos) << nemo;
        EXPECT_NE(nemo.find("\nExec=\"" + program.string() + "\" --servis-ac %F\n"), std::string::npos) << nemo;
        qputenv("PATH", "/usr/bin:/bin");
        EXPECT_EQ(yardimci::kabuk("desktop-file-validate '" + m.kullanicida(dosyalar[1]).string() + "'"), 0);
        // The program gone (the build folder removed): off, truthfully.
        fs::remove(program);
        EXPECT_FALSE(m.sagTik.etkinMi());
    }
}

// After `cmake --install --prefix ~/.local` the user's folder holds our files as packaged, not
// executable: Dolphin ignores them. "Etkinleştir" makes them work; a stale copy of ours that names
// a program which is gone is brought up to date.
TEST(SagTik, KendiKopyalarimizOnarilir) {
    Masaustu m("KDE");
    for (const auto& d : dosyalar) {
        yardimci::yaz(m.kullanicida(d), paketteki(d));
        fs::permissions(m.kullanicida(d), fs::perms(0644));
    }
    EXPECT_FALSE(m.sagTik.etkinMi());
    EXPECT_EQ(m.etkinlestir(), true);
    for (const auto& d : dosyalar) {
        EXPECT_EQ(yardimci::oku(m.kullanicida(d)), paketteki(d)) << d.yer;
        EXPECT_EQ(izinler(m.kullanicida(d)), d.yonetici == DosyaYoneticisi::dolphin ? 0755u : 0644u) << d.yer;
    }

    // Written by a run from a build folder since removed.
    yardimci::GeciciKlasor eski;
    const fs::path eskiProgram = eski / "build/zerdo-arsiv";
    yardimci::betik(eskiProgram, "exit 0");
    Masaustu oncekiCalisma("KDE", QString::fromStdString(eskiProgram.string()));
    EXPECT_EQ(oncekiCalisma.etkinlestir(), true);
    fs::remove(eskiProgram);
    const fs::path eskiKopya = oncekiCalisma.kullanicida(dosyalar[0]);
    EXPECT_FALSE(oncekiCalisma.sagTik.etkinMi());
    FreedesktopSagTik simdi({"KDE", {}, QString::fromStdString((oncekiCalisma.k / "ev").string()), {}, "zerdo-arsiv"});
    std::optional<bool> sonuc;
    simdi.etkinlestir([&](bool etkin) { sonuc = etkin; });
    ASSERT_TRUE(bekle([&] { return sonuc.has_value(); }));
    EXPECT_TRUE(*sonuc);
    EXPECT_EQ(yardimci::oku(eskiKopya), paketteki(dosyalar[0]));
}

TEST(SagTik, SimgeSistemdeVarsaKopyalanmaz) {
    Masaustu m("X-Cinnamon");
    yardimci::yaz(m.k / "sistem" / simge, "<svg/>");
    EXPECT_EQ(m.etkinlestir(), true);
    EXPECT_FALSE(fs::exists(m.k / "ev" / simge));
}
