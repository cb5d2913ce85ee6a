// The contents window: its tree model on listings made by hand (folders only implied, "./",
// absolute and escaping paths, repeated names), and the window itself on archives written by the
// real 7zz: summary, order, search, the password questions, the actions and the private folder of
// opened files.
#include "icerik_gorunum.h"
#include "icerik_modeli.h"
#include "ui_yardimci.h"
#include "zerdo_dugme.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QAccessible>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeView>

namespace fs = std::filesystem;
using yardimci::yaz;

namespace {

ArsivListesi elleListe(const std::vector<std::pair<std::string, std::int64_t>>& girdiler) {
    ArsivListesi l;
    for (const auto& [ad, boyut] : girdiler) {
        ArsivGirdisi g;
        g.adBasi = static_cast<std::uint32_t>(l.adlar.size());
        g.adBoyu = static_cast<std::uint32_t>(ad.size());
        l.adlar += ad;
        g.klasor = boyut < 0;
        g.boyut = boyut < 0 ? 0 : boyut;
        l.girdiler.push_back(g);
    }
    l.toplamGirdi = l.girdiler.size();
    return l;
}

// The model's rows under `ebeveyn`, depth first: indented names, "/" after a folder's, and the
// size column.
void dok(const IcerikModeli& m, const QModelIndex& ebeveyn, const QString& girinti, QStringList& satirlar) {
    for (int r = 0; r < m.rowCount(ebeveyn); ++r) {
        const QModelIndex i = m.index(r, IcerikModeli::ad, ebeveyn);
        satirlar << girinti + i.data().toString() + (m.klasorMu(i) ? "/" : "") + " " +
                        m.index(r, IcerikModeli::boyut, ebeveyn).data().toString();
        dok(m, i, girinti + "  ", satirlar);
    }
}
QStringList dok(const IcerikModeli& m) {
    QStringList s;
    dok(m, {}, "", s);
    return s;
}

}  // namespace

// Folders named only by their entries' paths appear once, "." parts vanish, an absolute path
// hangs under "/", ".." stays as it is written, a repeated name is shown twice; folders come
// first and add up their contents; each node gives back the path 7zz knows it by.
TEST(IcerikModeli, AgacYollardanKurulur) {
    IcerikModeli m;
    m.yukle(elleListe({{"./b/z.txt", 3000},
                       {"./b", -1},
                       {"a.txt", 1000},
                       {"/etc/passwd", 5000},
                       {"../kacak", 7000},
                       {"a.txt", 2000},
                       {"b/ic/derin.bin", 10000},
                       {".", -1}}));
    EXPECT_EQ(dok(m), (QStringList{"../ 7 KB", "  kacak 7 KB", "// 5 KB", "  etc/ 5 KB", "    passwd 5 KB", "b/ 13 KB",
                                   "  ic/ 10 KB", "    derin.bin 10 KB", "  z.txt 3 KB", "a.txt 1 KB", "a.txt 2 KB"}));
    const QModelIndex b = m.index(2, 0);
    EXPECT_EQ(m.yol(b), "./b");                  // its own entry's spelling
    EXPECT_EQ(m.yol(m.index(0, 0, b)), "b/ic");  // only implied, by "b/ic/derin.bin"
    EXPECT_EQ(m.yol(m.index(1, 0, b)), "./b/z.txt");
    EXPECT_EQ(m.yol(m.index(0, 0, m.index(1, 0))), "/etc");
    EXPECT_EQ(m.yol(m.index(0, 0, m.index(0, 0))), "../kacak");
    EXPECT_EQ(m.dugumSayisi(), 11u);
    EXPECT_EQ(m.parent(m.index(0, 0, b)), b);
}

// Sorting by any column keeps folders first; the filter is a flat list of the entries whose name
// contains the text in any case (Turkish letters included), in tree order, and clearing it gives
// the tree back. Names that could drive a terminal are shown escaped.
TEST(IcerikModeli, SiralamaVeSuzgec) {
    IcerikModeli m;
    m.yukle(elleListe({{"Klasör/Şule.txt", 30000},
                       {"Klasör/şık.txt", 10000},
                       {"büyük.bin", 500000},
                       {"küçük.txt", 5000},
                       {"renk\x1B.txt", 1000}}));
    m.sort(IcerikModeli::boyut, Qt::DescendingOrder);
    EXPECT_EQ(dok(m), (QStringList{"Klasör/ 40 KB", "  Şule.txt 30 KB", "  şık.txt 10 KB", "büyük.bin 500 KB",
                                   "küçük.txt 5 KB", "renk\\x1B.txt 1 KB"}));
    m.suz("Ş");
    EXPECT_TRUE(m.suzgecli());
    EXPECT_EQ(dok(m), (QStringList{"Klasör/Şule.txt 30 KB", "Klasör/şık.txt 10 KB"}));
    m.sort(IcerikModeli::boyut, Qt::AscendingOrder);
    EXPECT_EQ(dok(m), (QStringList{"Klasör/şık.txt 10 KB", "Klasör/Şule.txt 30 KB"}));
    m.suz("yok");
    EXPECT_EQ(m.rowCount(), 0);
    m.suz("");
    EXPECT_EQ(m.rowCount(), 4);
}

namespace {

struct IcerikOrtami : Ortam {
    std::vector<fs::path> acilanlar;
    std::unique_ptr<IcerikGorunum> ac(const fs::path& arsiv) {
        auto g =
            std::make_unique<IcerikGorunum>(arsiv, u, sorucu, [this](const fs::path& d) { acilanlar.push_back(d); });
        g->setAttribute(Qt::WA_DeleteOnClose, false);  // the test owns it
        g->show();
        EXPECT_TRUE(bekle([&] { return g->listelendi(); }, 60000));
        return g;
    }
};

fs::path projeArsivi(const Ortam& o, const SikistirmaAyari& ayar, const std::string& ad) {
    yaz(o / "kaynak" / "Proje" / "Belgeler" / "rapor.txt", "rapor");
    yaz(o / "kaynak" / "Proje" / "Belgeler" / "not.txt", "not");
    yaz(o / "kaynak" / "Proje" / "resim.bin", std::string(3000, 'r'));
    Surec s;
    return Motor::sikistir({o / "kaynak" / "Proje"}, o / ad, ayar, s, {}).front();
}

}  // namespace

// The summary line, the tree folders first, sorting from the header, and the search field
// narrowing the tree as you type; readable to a screen reader.
TEST(IcerikGorunum, OzetAgacVeArama) {
    IcerikOrtami o;
    auto g = o.ac(projeArsivi(o, {ArsivBicimi::zip}, "Proje.zip"));
    EXPECT_EQ(g->ozet()->text(), "ZIP · 5 öğe · " + QString::fromStdString(Motor::boyut(3008)));
    QStringList agac = dok(*g->model());
    EXPECT_EQ(agac.size(), 5);
    EXPECT_TRUE(agac[0].startsWith("Proje/")) << agac.join('\n').toStdString();
    EXPECT_TRUE(agac[1].startsWith("  Belgeler/")) << agac.join('\n').toStdString();

    g->agac()->header()->setSortIndicator(IcerikModeli::ad, Qt::DescendingOrder);  // as a header click does
    agac = dok(*g->model());
    EXPECT_TRUE(agac[2].startsWith("    rapor.txt") && agac[3].startsWith("    not.txt"))
        << agac.join('\n').toStdString();

    QTest::keyClicks(g->arama(), "RAP");
    EXPECT_EQ(dok(*g->model()), QStringList{"Proje/Belgeler/rapor.txt 1 KB"});
    g->arama()->clear();
    EXPECT_EQ(dok(*g->model()).size(), 5);

    // Names and roles a screen reader announces.
    EXPECT_EQ(g->agac()->accessibleName(), "Arşivin içindekiler");
    EXPECT_EQ(g->arama()->accessibleName(), "Ara");
    QAccessibleInterface* agacErisimi = QAccessible::queryAccessibleInterface(g->agac());
    ASSERT_NE(agacErisimi, nullptr);
    EXPECT_EQ(agacErisimi->role(), QAccessible::Tree);
    ASSERT_NE(agacErisimi->tableInterface(), nullptr);
    EXPECT_EQ(agacErisimi->tableInterface()->columnCount(), 4);
    QAccessibleInterface* ozetErisimi = QAccessible::queryAccessibleInterface(g->ozet());
    EXPECT_EQ(ozetErisimi->text(QAccessible::Name), "Özet");
    EXPECT_EQ(ozetErisimi->text(QAccessible::Description), g->ozet()->text());
    // A window, not a bare pane; the search field's buttons (the magnifier, and clearing once there
    // is text) each with a name.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(g.get())->role(), QAccessible::Window);
    QTest::keyClicks(g->arama(), "x");
    QAccessibleInterface* aramaErisimi = QAccessible::queryAccessibleInterface(g->arama());
    QStringList dugmeler;
    for (int i = 0; i < aramaErisimi->childCount(); ++i)
        if (QAccessibleInterface* c = aramaErisimi->child(i); c && c->role() == QAccessible::Button)
            dugmeler << c->text(QAccessible::Name);
    dugmeler.sort();
    EXPECT_EQ(dugmeler, (QStringList{"Ara", "Aramayı temizle"}));
}

// Encrypted names are asked for as extraction asks: a wrong password asks again, the right one
// lists; declining says so and lists nothing.
TEST(IcerikGorunum, ParolaSorulur) {
    IcerikOrtami o;
    const fs::path arsiv =
        projeArsivi(o, {ArsivBicimi::yedi, Seviye::normal, "gizli söz", ZipSifre::aes, true}, "Gizli.7z");
    o.sorucu.cikarmaCevaplari = {QString("yanlış"), QString("gizli söz")};
    auto g = o.ac(arsiv);
    ASSERT_EQ(o.sorucu.cikarmaSorulari.size(), 2u);
    EXPECT_EQ(o.sorucu.cikarmaSorulari[0].first, "“Gizli.7z” parolalı");
    EXPECT_EQ(o.sorucu.cikarmaSorulari[1].first, "Parola yanlış");
    EXPECT_EQ(dok(*g->model()).size(), 5);
    EXPECT_TRUE(g->ozet()->text().contains("parolalı"));
    EXPECT_TRUE(g->ozet()->text().contains("katı"));

    o.sorucu.cikarmaSorulari.clear();
    auto r = o.ac(arsiv);  // nothing scripted: declined
    EXPECT_EQ(o.sorucu.cikarmaSorulari.size(), 1u);
    EXPECT_EQ(r->model()->rowCount(), 0);
    EXPECT_EQ(r->durum()->text(), "Parola girilmedi.");
}

// "Seçilenleri çıkar…" asks where (the archive's folder first) and queues one ordinary extraction
// job that brings out only the selected file and folder, in one new folder that takes no
// existing name; "Tümünü çıkar" queues the ordinary job for the whole archive.
TEST(IcerikGorunum, SecilenlerVeTumuCikar) {
    IcerikOrtami o;
    const fs::path arsiv = projeArsivi(o, {ArsivBicimi::yedi}, "Proje.7z");
    yaz(o / "hedef" / "Proje" / "eski.txt", "eski");
    auto g = o.ac(arsiv);
    auto* secim = g->agac()->selectionModel();
    const QModelIndex proje = g->model()->index(0, 0);
    const QModelIndex belgeler = g->model()->index(0, 0, proje);
    const QModelIndex resim = g->model()->index(1, 0, proje);
    ASSERT_EQ(resim.data().toString(), "resim.bin");
    secim->select(belgeler, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    secim->select(resim, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_TRUE(g->seciliDugmesi()->isEnabled());
    o.sorucu.panelCevaplari = {o / "hedef"};
    g->seciliDugmesi()->click();
    ASSERT_EQ(o.sorucu.panelBasliklari.size(), 1u);
    EXPECT_EQ(o.sorucu.panelBasliklari[0], "“Proje.7z” içinden seçilenler nereye çıkarılsın?|Buraya Çıkar|" +
                                               QString::fromStdString(o.k.yol().string()));
    Is* is = o.bitir();
    ASSERT_NE(is, nullptr);
    EXPECT_EQ(is->durum(), IsDurumu::bitti) << is->mesaj().toStdString();
    EXPECT_EQ(yardimci::icerik(o / "hedef" / "Proje 2"),
              (std::map<std::string, std::string>{{"Proje/Belgeler/rapor.txt", "rapor"},
                                                  {"Proje/Belgeler/not.txt", "not"},
                                                  {"Proje/resim.bin", std::string(3000, 'r')}}));
    EXPECT_EQ(yardimci::oku(o / "hedef" / "Proje" / "eski.txt"), "eski");
    EXPECT_TRUE(fs::exists(arsiv));

    g->tumuDugmesi()->click();
    is = o.bitir();
    ASSERT_NE(is, nullptr);
    EXPECT_EQ(is->ogeler, std::vector<fs::path>{arsiv});
    EXPECT_TRUE(is->secilenler.empty());
}

// A file opened from the window (Enter, as a double-click does) is extracted alone into a private
// folder (mode 0700), read-only, handed to the desktop, and the folder is gone when the window
// closes.
TEST(IcerikGorunum, AcilanDosyaGeciciVeSaltOkunur) {
    IcerikOrtami o;
    auto g = o.ac(projeArsivi(o, {ArsivBicimi::zip}, "Proje.zip"));
    const QModelIndex proje = g->model()->index(0, 0);
    const QModelIndex not_ = g->model()->index(0, 0, g->model()->index(0, 0, proje));
    ASSERT_EQ(not_.data().toString(), "not.txt");
    g->agac()->setCurrentIndex(not_);
    QTest::keyClick(g->agac(), Qt::Key_Return);
    ASSERT_TRUE(bekle([&] { return !o.acilanlar.empty(); }, 60000));
    const fs::path dosya = o.acilanlar.front();
    EXPECT_EQ(dosya.filename(), "not.txt");
    EXPECT_EQ(yardimci::oku(dosya), "not");
    EXPECT_EQ(fs::status(dosya).permissions() & fs::perms::all, fs::perms::owner_read);
    const auto gecici = g->geciciKlasor();
    ASSERT_TRUE(gecici);
    EXPECT_EQ(fs::status(*gecici).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(yardimci::icerik(*gecici).size(), 1u);  // that file alone
    g->close();
    EXPECT_FALSE(fs::exists(*gecici));
    EXPECT_FALSE(g->geciciKlasor());
}
