/*
 * Turns an archive listing into a Qt item model. yukle splits each entry's path into parts and
 * finds or makes one node per folder and entry through a map keyed by parent and name. It then
 * lays every node's children out in one shared array, sums sizes upwards and stores the
 * case-folded names in one string. sirala orders each child range and records the depth-first
 * order that suzgeciUygula scans to build the flat filtered list. index, parent and rowCount
 * answer from the tree, or from that flat list while a filter is set, and each index carries its
 * node number as its internal id.
 */
#include "icerik_modeli.h"

#include "metin.h"
#include "motor.h"
#include "simge.h"
#include "tema.h"

#include <QGuiApplication>
#include <algorithm>
#include <functional>
#include <unordered_map>
#include <utility>

namespace {

// A child's name under its parent, while the tree is being built.
struct Anahtar {
    std::uint32_t ebeveyn;
    // A view into liste_.adlar, valid while that buffer is unchanged; the map holding these keys
    // is emptied before yukle ends.
    std::string_view ad;
    bool operator==(const Anahtar&) const = default;
};
struct AnahtarOzeti {
    std::size_t operator()(const Anahtar& a) const noexcept {
        // Mixes the parent's number into the name's hash, so the same name under different folders
        // usually lands in different buckets.
        return std::hash<std::string_view>()(a.ad) * 31 + a.ebeveyn;
    }
};

QString metinOlarak(std::string_view s) { return QString::fromStdString(metin::gorunur(s)); }

QString boyutMetni(std::int64_t bayt) {
    return bayt < 0 ? QStringLiteral("—") : QString::fromStdString(Motor::boyut(bayt));
}

// 20210304050608 → "04.03.2021 05:06".
QString zamanMetni(std::int64_t t) {
    // A zero or negative time means none is known and shows as a dash; folders only implied by
    // paths have no entry and arrive here as 0.
    if (t <= 0) return QStringLiteral("—");
    return QStringLiteral("%1.%2.%3 %4:%5")
        .arg(t / 1000000 % 100, 2, 10, QChar('0'))
        .arg(t / 100000000 % 100, 2, 10, QChar('0'))
        .arg(t / 10000000000)
        .arg(t / 10000 % 100, 2, 10, QChar('0'))
        .arg(t / 100 % 100, 2, 10, QChar('0'));
}

QIcon simgesi(const QString& ad) {
    QIcon s;
    // Without a GUI application the ratio is taken as 1.
    const qreal oran = qGuiApp ? qGuiApp->devicePixelRatio() : 1;
    s.addPixmap(simge::ciz(ad, Tema::soluk, 16, oran));
    // On a selected row's highlight the grey would all but vanish.
    s.addPixmap(simge::ciz(ad, Tema::kart, 16, oran), QIcon::Selected);
    return s;
}

}  // namespace

IcerikModeli::IcerikModeli(QObject* ebeveyn)
    : QAbstractItemModel(ebeveyn),
      klasorSimgesi_(simgesi(QStringLiteral("folder"))),
      dosyaSimgesi_(simgesi(QStringLiteral("doc"))) {}

void IcerikModeli::yukle(ArsivListesi liste) {
    // A reset rather than row signals, because every node, row and index is rebuilt.
    beginResetModel();
    liste_ = std::move(liste);
    // Node 0 is the root: a folder with no entry and an empty name.
    dugumler_.assign(1, Dugum{});
    dugumler_[0].klasor = true;
    // One node per entry plus the root; folders only implied by paths may still grow it, and
    // shrink_to_fit below trims the excess.
    dugumler_.reserve(liste_.girdiler.size() + 1);
    std::unordered_map<Anahtar, std::uint32_t, AnahtarOzeti> adlar;
    adlar.reserve(liste_.girdiler.size());
    const std::string_view tum(liste_.adlar);
    auto yeni = [&](std::uint32_t ebeveyn, std::uint32_t yolBasi, std::uint32_t adBasi, std::uint32_t adBoyu) {
        Dugum d;
        d.ebeveyn = ebeveyn;
        d.yolBasi = yolBasi;
        d.adBasi = adBasi;
        d.adBoyu = adBoyu;
        dugumler_.push_back(d);
        return static_cast<std::uint32_t>(dugumler_.size() - 1);
    };
    std::vector<std::pair<std::uint32_t, std::uint32_t>> parcalar;  // the path's parts: start, length
    for (std::uint32_t gi = 0; gi < liste_.girdiler.size(); ++gi) {
        const ArsivGirdisi& g = liste_.girdiler[gi];
        const std::string_view yol = tum.substr(g.adBasi, g.adBoyu);
        parcalar.clear();
        // An absolute path shows under a folder named "/"; "." parts and empty ones say nothing.
        if (yol.starts_with('/')) parcalar.emplace_back(g.adBasi, 1);
        // Runs up to bas == size so that the last part is taken, with find's npos capped to the
        // size. For "./a//b/" the parts are "a" and "b".
        for (std::size_t bas = 0; bas <= yol.size();) {
            const std::size_t son = std::min(yol.find('/', bas), yol.size());
            const std::string_view parca = yol.substr(bas, son - bas);
            if (!parca.empty() && parca != ".")
                parcalar.emplace_back(g.adBasi + static_cast<std::uint32_t>(bas),
                                      static_cast<std::uint32_t>(parca.size()));
            bas = son + 1;
        }
        if (parcalar.empty()) continue;  // the archive's root itself ("." in a tar)
        // For "a/b/c.txt" alone: "a" and "b" become folder nodes 1 and 2, whose paths are that
        // entry's first 1 and 3 bytes, and "c.txt" becomes node 3 under node 2.
        std::uint32_t ebeveyn = 0;
        for (std::size_t k = 0; k < parcalar.size(); ++k) {
            const auto [adBasi, adBoyu] = parcalar[k];
            const Anahtar anahtar{ebeveyn, tum.substr(adBasi, adBoyu)};
            const auto bulunan = adlar.find(anahtar);
            if (k + 1 < parcalar.size()) {
                // A folder on the way: the first path that names it makes it.
                std::uint32_t klasor;
                if (bulunan != adlar.end()) {
                    klasor = bulunan->second;
                } else {
                    klasor = yeni(ebeveyn, g.adBasi, adBasi, adBoyu);
                    adlar.emplace(anahtar, klasor);
                }
                // A name first seen as a file becomes a folder once a later path runs through it.
                dugumler_[klasor].klasor = true;
                ebeveyn = klasor;
                continue;
            }
            std::uint32_t d;
            // A found node is reused only if it has no entry yet; a second entry with the same
            // name under the same parent gets its own node, and the map keeps pointing at the
            // first.
            if (bulunan != adlar.end() && dugumler_[bulunan->second].girdi == yok) {
                d = bulunan->second;  // a folder met before its own entry: named by it from now on
                dugumler_[d].yolBasi = g.adBasi;
                dugumler_[d].adBasi = adBasi;
                dugumler_[d].adBoyu = adBoyu;
            } else {
                d = yeni(ebeveyn, g.adBasi, adBasi, adBoyu);  // a name the archive repeats stays twice
                if (bulunan == adlar.end()) adlar.emplace(anahtar, d);
            }
            dugumler_[d].girdi = gi;
            // A folder stays a folder even if its own entry says otherwise.
            dugumler_[d].klasor = dugumler_[d].klasor || g.klasor;
        }
    }
    adlar = {};
    dugumler_.shrink_to_fit();

    // Children in one array, a range per node; sizes summed upwards (a parent comes before its
    // children).
    const std::size_t n = dugumler_.size();
    // Every node but the root has exactly one parent, so there are n - 1 children in all.
    for (std::size_t i = 1; i < n; ++i) ++dugumler_[dugumler_[i].ebeveyn].cocukSayisi;
    std::uint32_t bas = 0;
    // Prefix sums give each node its start in cocuklar_; the counts go back to zero so they can
    // serve as fill cursors in the loop below.
    for (auto& d : dugumler_) {
        d.cocukBasi = bas;
        bas += d.cocukSayisi;
        d.cocukSayisi = 0;
    }
    cocuklar_.assign(n > 0 ? n - 1 : 0, 0);
    boyutlar_.assign(n, 0);
    for (std::uint32_t i = 1; i < n; ++i) {
        Dugum& e = dugumler_[dugumler_[i].ebeveyn];
        cocuklar_[e.cocukBasi + e.cocukSayisi++] = i;
        const Dugum& d = dugumler_[i];
        // Only files with an entry carry a size; a negative size counts as 0 in the totals.
        if (!d.klasor && d.girdi != yok) boyutlar_[i] = std::max<std::int64_t>(liste_.girdiler[d.girdi].boyut, 0);
    }
    // Parents are always made before their children, so walking backwards adds each node's
    // complete total to its parent. For root, a, b, c.txt (10 bytes) in that order: b gets 10,
    // then a, then the root.
    for (std::size_t i = n; i-- > 1;) boyutlar_[dugumler_[i].ebeveyn] += boyutlar_[i];

    katlanmis_.clear();
    for (auto& d : dugumler_) {
        d.katBasi = static_cast<std::uint32_t>(katlanmis_.size());
        // Folded from the same visible form the name column shows; the root adds nothing.
        katlanmis_ += metin::kucukHarf(metin::gorunur(adi(d)));
        d.katBoyu = static_cast<std::uint32_t>(katlanmis_.size() - d.katBasi);
    }
    katlanmis_.shrink_to_fit();
    sirala();
    suzgeciUygula();
    endResetModel();
}

std::size_t IcerikModeli::bellek() const {
    // Counts capacities rather than sizes, at 4 bytes per index and 8 per size; liste_.adlar is
    // left out.
    return sizeof(*this) + liste_.girdiler.capacity() * sizeof(ArsivGirdisi) + dugumler_.capacity() * sizeof(Dugum) +
           cocuklar_.capacity() * 4 + boyutlar_.capacity() * 8 + katlanmis_.capacity() + agacSirasi_.capacity() * 4 +
           eslesenler_.capacity() * 4;
}

bool IcerikModeli::once(std::uint32_t a, std::uint32_t b) const {
    const Dugum& x = dugumler_[a];
    const Dugum& y = dugumler_[b];
    // Checked before the direction is applied, so folders lead in both directions.
    if (x.klasor != y.klasor) return x.klasor;  // folders first, whichever way
    auto adSirasi = [&] {
        const std::string_view kx = std::string_view(katlanmis_).substr(x.katBasi, x.katBoyu);
        const std::string_view ky = std::string_view(katlanmis_).substr(y.katBasi, y.katBoyu);
        const int k = kx.compare(ky);
        // Case-folded names are compared first, then the raw bytes, so names that differ only in
        // case still have a fixed order.
        return k != 0 ? k : adi(x).compare(adi(y));
    };
    auto sayiSirasi = [](std::int64_t p, std::int64_t q) { return p < q ? -1 : p > q ? 1 : 0; };
    auto alan = [&](const Dugum& d, std::int64_t ArsivGirdisi::*uye) {
        // A folder only implied by paths has no entry and counts as -1, which puts it before any
        // real value in ascending order.
        return d.girdi == yok ? -1 : liste_.girdiler[d.girdi].*uye;
    };
    int k = 0;
    switch (sutun_) {
    case boyut: k = sayiSirasi(boyutlar_[a], boyutlar_[b]); break;
    case sikismis: k = sayiSirasi(alan(x, &ArsivGirdisi::sikismis), alan(y, &ArsivGirdisi::sikismis)); break;
    case degistirilme:
        k = sayiSirasi(alan(x, &ArsivGirdisi::degistirilme), alan(y, &ArsivGirdisi::degistirilme));
        break;
    default: k = adSirasi(); break;
    }
    // Ties on size, compressed size or time fall back to the name.
    if (k == 0 && sutun_ != ad) k = adSirasi();
    // The final tie-break on node number is not reversed by the direction, which keeps the order
    // strict for std::sort.
    if (k == 0) return a < b;
    return yon_ == Qt::AscendingOrder ? k < 0 : k > 0;
}

void IcerikModeli::sirala() {
    for (auto& d : dugumler_) {
        auto bas = cocuklar_.begin() + d.cocukBasi;
        std::sort(bas, bas + d.cocukSayisi, [this](std::uint32_t a, std::uint32_t b) { return once(a, b); });
        // sira is the row that parent() reports and that unfiltered sort() maps persistent indexes
        // to.
        for (std::uint32_t i = 0; i < d.cocukSayisi; ++i) dugumler_[cocuklar_[d.cocukBasi + i]].sira = i;
    }
    agacSirasi_.clear();
    agacSirasi_.reserve(dugumler_.empty() ? 0 : dugumler_.size() - 1);
    std::vector<std::uint32_t> yigin;
    if (!dugumler_.empty()) yigin.push_back(0);
    while (!yigin.empty()) {
        const std::uint32_t i = yigin.back();
        yigin.pop_back();
        if (i != 0) agacSirasi_.push_back(i);
        const Dugum& d = dugumler_[i];
        // Children are pushed last to first so the first pops first, giving pre-order: a folder,
        // then everything beneath it, then its next sibling.
        for (std::uint32_t c = d.cocukSayisi; c-- > 0;) yigin.push_back(cocuklar_[d.cocukBasi + c]);
    }
}

void IcerikModeli::suzgeciUygula() {
    eslesenler_.clear();
    // An empty filter leaves the list empty, and suzgecli() then treats the model as a tree.
    if (suzgec_.empty()) return;
    const std::string_view kat(katlanmis_);
    // Walking agacSirasi_ keeps the matches in tree order; a folder's name matching does not bring
    // in its contents.
    for (std::uint32_t i : agacSirasi_) {
        const Dugum& d = dugumler_[i];
        if (kat.substr(d.katBasi, d.katBoyu).find(suzgec_) != std::string_view::npos) eslesenler_.push_back(i);
    }
}

void IcerikModeli::suz(const QString& metin) {
    // Folded as the names were, so the search ignores case.
    std::string katli = metin::kucukHarf(metin.toStdString());
    // The same text again changes nothing, and resetting would only collapse the view.
    if (katli == suzgec_) return;
    // A reset, since the model may switch between a tree and a flat list.
    beginResetModel();
    suzgec_ = std::move(katli);
    suzgeciUygula();
    endResetModel();
}

void IcerikModeli::sort(int sutun, Qt::SortOrder sira) {
    // A column outside the four leaves the order as it is.
    if (sutun < 0 || sutun >= sutunSayisi) return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList eskiler = persistentIndexList();
    std::vector<std::pair<std::uint32_t, int>> dugumleri;
    dugumleri.reserve(eskiler.size());
    // The nodes and columns of the views' persistent indexes are taken before the order changes,
    // so that they can follow their nodes.
    for (const QModelIndex& i : eskiler) dugumleri.emplace_back(dugum(i), i.column());
    sutun_ = sutun;
    yon_ = sira;
    sirala();
    suzgeciUygula();
    std::unordered_map<std::uint32_t, int> duzSatir;  // node → row, while filtered
    if (suzgecli())
        for (std::size_t r = 0; r < eslesenler_.size(); ++r) duzSatir.emplace(eslesenler_[r], static_cast<int>(r));
    QModelIndexList yeniler;
    yeniler.reserve(eskiler.size());
    for (const auto& [d, sutunu] : dugumleri) {
        // The filter is unchanged, so a node that was in the flat list is found in it again; a
        // miss becomes an invalid index.
        if (suzgecli()) {
            const auto s = duzSatir.find(d);
            yeniler.append(s == duzSatir.end() ? QModelIndex() : createIndex(s->second, sutunu, d));
        } else {
            yeniler.append(createIndex(static_cast<int>(dugumler_[d].sira), sutunu, d));
        }
    }
    changePersistentIndexList(eskiler, yeniler);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

std::uint32_t IcerikModeli::dugum(const QModelIndex& i) const {
    // The internal id is the node number; an invalid index stands for the root.
    return i.isValid() ? static_cast<std::uint32_t>(i.internalId()) : 0;
}

std::string IcerikModeli::yol(const QModelIndex& i) const {
    const Dugum& d = dugumler_[dugum(i)];
    // For a folder only implied by paths, this is a prefix of the first entry's path that passed
    // through it: "a/b" out of "a/b/c.txt".
    return liste_.adlar.substr(d.yolBasi, d.adBasi + d.adBoyu - d.yolBasi);
}

bool IcerikModeli::klasorMu(const QModelIndex& i) const { return dugumler_[dugum(i)].klasor; }

QModelIndex IcerikModeli::index(int satir, int sutun, const QModelIndex& ebeveyn) const {
    if (satir < 0 || sutun < 0 || sutun >= sutunSayisi || dugumler_.empty()) return {};
    if (suzgecli()) {
        // The flat list has only top-level rows.
        if (ebeveyn.isValid() || satir >= static_cast<int>(eslesenler_.size())) return {};
        return createIndex(satir, sutun, eslesenler_[satir]);
    }
    const Dugum& e = dugumler_[dugum(ebeveyn)];
    if (satir >= static_cast<int>(e.cocukSayisi)) return {};
    return createIndex(satir, sutun, cocuklar_[e.cocukBasi + satir]);
}

QModelIndex IcerikModeli::parent(const QModelIndex& i) const {
    // In the flat list nothing has a parent.
    if (!i.isValid() || suzgecli()) return {};
    const std::uint32_t e = dugumler_[dugum(i)].ebeveyn;
    // Children of the root are top-level and report no parent; any other node gives its parent's
    // row in column 0.
    return e == 0 ? QModelIndex() : createIndex(static_cast<int>(dugumler_[e].sira), 0, e);
}

int IcerikModeli::rowCount(const QModelIndex& ebeveyn) const {
    // Only column 0 has children, as Qt's tree views expect.
    if (ebeveyn.column() > 0 || dugumler_.empty()) return 0;
    if (suzgecli()) return ebeveyn.isValid() ? 0 : static_cast<int>(eslesenler_.size());
    return static_cast<int>(dugumler_[dugum(ebeveyn)].cocukSayisi);
}

bool IcerikModeli::hasChildren(const QModelIndex& ebeveyn) const { return rowCount(ebeveyn) > 0; }

int IcerikModeli::columnCount(const QModelIndex&) const { return sutunSayisi; }

QVariant IcerikModeli::data(const QModelIndex& i, int rol) const {
    if (!i.isValid()) return {};
    const std::uint32_t n = dugum(i);
    const Dugum& d = dugumler_[n];
    const ArsivGirdisi* g = d.girdi == yok ? nullptr : &liste_.girdiler[d.girdi];
    switch (rol) {
    case Qt::DisplayRole:
        switch (i.column()) {
        case ad: {
            if (!suzgecli()) return metinOlarak(adi(d));
            // While filtered, each row shows its whole path, since rows from different folders sit
            // side by side.
            std::string_view yol = std::string_view(liste_.adlar).substr(d.yolBasi, d.adBasi + d.adBoyu - d.yolBasi);
            if (yol.starts_with("./")) yol.remove_prefix(2);
            return metinOlarak(yol);
        }
        // A folder with nothing sized inside shows a dash rather than zero bytes.
        case boyut: return d.klasor && boyutlar_[n] == 0 ? QStringLiteral("—") : boyutMetni(boyutlar_[n]);
        // Compressed size is shown only for files with an entry; -1 produces the dash.
        case sikismis: return boyutMetni(g && !d.klasor ? g->sikismis : -1);
        case degistirilme: return zamanMetni(g ? g->degistirilme : 0);
        }
        return {};
    case Qt::DecorationRole:
        if (i.column() == ad) return d.klasor ? klasorSimgesi_ : dosyaSimgesi_;
        return {};
    case Qt::TextAlignmentRole:
        if (i.column() == ad) return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ToolTipRole:
        if (i.column() == ad) return metinOlarak(yol(i));
        return {};
    }
    return {};
}

QVariant IcerikModeli::headerData(int bolum, Qt::Orientation yon, int rol) const {
    if (yon != Qt::Horizontal) return {};
    if (rol == Qt::TextAlignmentRole)
        return QVariant::fromValue((bolum == ad ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    if (rol != Qt::DisplayRole) return {};
    switch (bolum) {
    case ad: return QStringLiteral("Ad");
    case boyut: return QStringLiteral("Boyut");
    case sikismis: return QStringLiteral("Sıkıştırılmış");
    case degistirilme: return QStringLiteral("Değiştirilme");
    }
    return {};
}
