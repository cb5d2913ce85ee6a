// The real application under a real window manager (Xvfb + openbox): where the floating progress
// window appears, and that a question asked while it is full of rows is above it with the keyboard.
#include "uygulama_yardimci.h"
#include "x_oturumu.h"

#include <gtest/gtest.h>
#include <algorithm>

namespace fs = std::filesystem;

namespace {

// Seven archives and, last, an encrypted one: the alert comes when the list is full.
std::vector<fs::path> arsivler(const fs::path& klasor) {
    std::vector<fs::path> sonuc;
    Surec s;
    for (int i = 1; i <= 8; ++i) {
        const bool gizli = i == 8;
        const fs::path kaynak = klasor / ".kaynak" / ("dosya" + std::to_string(i) + ".txt");
        yardimci::yaz(kaynak, "içerik");
        const fs::path arsiv = klasor / (gizli ? "gizli.7z" : "arsiv" + std::to_string(i) + ".zip");
        Motor::sikistir({kaynak}, arsiv,
                        {gizli ? ArsivBicimi::yedi : ArsivBicimi::zip, Seviye::hizli, gizli ? "gizli" : ""}, s, {});
        sonuc.push_back(arsiv);
    }
    fs::remove_all(klasor / ".kaynak");
    return sonuc;
}

// The application on the test's display, with a home of its own and no session bus.
struct XUygulamasi {
    UygulamaOrtami o;
    QProcessEnvironment ortam;
    QProcess surec;
    XUygulamasi(const XOturumu& x, int olcek = 1) : ortam(o.ortam(false)) {
        ortam.insert("DISPLAY", QString::fromStdString(x.ekranAdi()));
        ortam.insert("QT_SCALE_FACTOR", QString::number(olcek));
        ortam.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + QString::fromStdString((o.ev / "bus-yok").string()));
    }
    ~XUygulamasi() {
        surec.kill();
        surec.waitForFinished();
    }
    void baslat(QProcess& p, const std::vector<fs::path>& yollar) const {
        QStringList argumanlar;
        for (const fs::path& y : yollar) argumanlar << QString::fromStdString(y.string());
        p.setProcessEnvironment(ortam);
        p.setProgram(QString::fromStdString(o.program.string()));
        p.setArguments(argumanlar);
        p.start();
    }
};

// The windows the application shows: its dialog, and the floating progress window.
XOturumu::Pencere bul(const XOturumu& x, const std::function<bool(XOturumu::Pencere)>& kosul) {
    const auto y = x.yigin();
    const auto it = std::find_if(y.begin(), y.end(), kosul);
    return it == y.end() ? 0 : *it;
}
XOturumu::Pencere soru(const XOturumu& x) {
    return bul(x, [&](XOturumu::Pencere w) { return x.turu(w, "_NET_WM_WINDOW_TYPE_DIALOG"); });
}
XOturumu::Pencere ilerleme(const XOturumu& x) {
    return bul(x, [&](XOturumu::Pencere w) {
        return x.durumuVar(w, "_NET_WM_STATE_ABOVE") && !x.turu(w, "_NET_WM_WINDOW_TYPE_DIALOG");
    });
}

}  // namespace

class PencereYigini : public ::testing::TestWithParam<int> {};

TEST_P(PencereYigini, ParolaSorusuDoluIlerlemePenceresininUstundeVeOdakta) {
    const int olcek = GetParam();
    XOturumu x;
    XUygulamasi u(x, olcek);
    u.baslat(u.surec, arsivler(u.o.ev / "arsivler"));
    ASSERT_TRUE(u.surec.waitForStarted());

    const bool soruldu = x.bekle([&] { return soru(x) != 0 && x.etkin() == soru(x); });
    // The window manager frames and places the progress window in its own time: its frame is read
    // once it has (at scale 1, once it stands where it fits).
    const auto alan = x.calismaAlani();
    XOturumu::Dortgen cerceve;
    const bool yerinde = x.bekle([&] {
        const XOturumu::Pencere i = ilerleme(x);
        if (!i || !x.cercevelendi(i)) return false;
        cerceve = x.cerceve(i);
        return olcek != 1 || cerceve.y == alan.y + 160;
    });
    // Everything is read while the windows exist.
    const XOturumu::Pencere s = soru(x), i = ilerleme(x), sahibi = x.sahibi(s);
    const auto yigin = x.yigin();
    ASSERT_TRUE(soruldu) << "the password alert never had the keyboard";
    ASSERT_NE(i, XOturumu::Pencere(0));
    const auto sira = [&](XOturumu::Pencere w) { return std::find(yigin.begin(), yigin.end(), w) - yigin.begin(); };
    EXPECT_GT(sira(s), sira(i)) << "the alert is above the progress window";
    EXPECT_EQ(sahibi, i) << "and belongs to it";

    EXPECT_TRUE(yerinde) << "the progress window was not framed where it fits; its top edge: " << cerceve.y;
    // The progress window, wherever it is, is whole on the screen with its title bar.
    EXPECT_GE(cerceve.y, alan.y);
    EXPECT_GE(cerceve.x, alan.x);
    EXPECT_LE(cerceve.alt(), alan.alt());
    EXPECT_LE(cerceve.sag(), alan.sag());
    if (olcek == 1) {
        // Where it fits: its frame's top edge 160 below the top of the usable area, centred.
        EXPECT_NEAR(cerceve.x + cerceve.genislik / 2.0, alan.x + alan.genislik / 2.0, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Olcek, PencereYigini, ::testing::Values(1, 2));

TEST(PencereYigini, AnaPencereAcikkenDeIlerlemeninCercevesiUsttenYuzAltmisAltta) {
    // The user works in the main window when a request arrives from outside.
    XOturumu x;
    XUygulamasi u(x);
    u.baslat(u.surec, {});
    ASSERT_TRUE(u.surec.waitForStarted());
    ASSERT_TRUE(x.bekle([&] { return !x.yigin().empty(); })) << "the main window";
    // A damaged archive: its job fails, so the progress window stays (a success would hide it).
    const fs::path bozuk = u.o.ev / "bozuk.zip";
    yardimci::yaz(bozuk, "PK\x03\x04 bu bir arşiv değil");
    QProcess istek;
    u.baslat(istek, {bozuk});
    ASSERT_TRUE(istek.waitForFinished());

    const auto alan = x.calismaAlani();
    XOturumu::Dortgen cerceve;
    auto yerinde = [&] {
        const XOturumu::Pencere i = ilerleme(x);
        if (!i || !x.cercevelendi(i)) return false;
        cerceve = x.cerceve(i);
        return cerceve.y == alan.y + 160;
    };
    EXPECT_TRUE(x.bekle(yerinde)) << "its frame's top edge stayed at " << cerceve.y;
    EXPECT_NEAR(cerceve.x + cerceve.genislik / 2.0, alan.x + alan.genislik / 2.0, 1);
}
