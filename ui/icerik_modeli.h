#pragma once
// The contents window's tree: an archive's listing as folders and files, kept compact (a few
// integers per node beside the listing's own buffers, no object per entry), sorted with folders
// first, and narrowed to a flat list of the matching entries while a search text is set.
// Main thread only.

#include "arsiv_listesi.h"

#include <QAbstractItemModel>
#include <QIcon>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class IcerikModeli : public QAbstractItemModel {
    Q_OBJECT
public:
    enum Sutun { ad, boyut, sikismis, degistirilme, sutunSayisi };

    explicit IcerikModeli(QObject* ebeveyn = nullptr);

    // Shows `liste` (replacing what was shown), in the current order and filter.
    void yukle(ArsivListesi liste);
    const ArsivListesi& liste() const { return liste_; }

    // Entries whose name contains `metin` (case ignored), as a flat list of paths in tree order;
    // an empty text gives the tree back.
    void suz(const QString& metin);
    bool suzgecli() const { return !suzgec_.empty(); }

    // The node's path as the archive spells it (a folder only implied by its entries' paths
    // included), for 7zz to find it by.
    std::string yol(const QModelIndex& i) const;
    bool klasorMu(const QModelIndex& i) const;
    // Files and folders in the archive, the folders its paths only imply included.
    std::size_t dugumSayisi() const { return dugumler_.empty() ? 0 : dugumler_.size() - 1; }
    // The bytes this model holds beyond the listing's names (for the memory benchmark).
    std::size_t bellek() const;

    QModelIndex index(int satir, int sutun, const QModelIndex& ebeveyn = {}) const override;
    QModelIndex parent(const QModelIndex& i) const override;
    int rowCount(const QModelIndex& ebeveyn = {}) const override;
    int columnCount(const QModelIndex& ebeveyn = {}) const override;
    QVariant data(const QModelIndex& i, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int bolum, Qt::Orientation yon, int rol = Qt::DisplayRole) const override;
    bool hasChildren(const QModelIndex& ebeveyn = {}) const override;
    void sort(int sutun, Qt::SortOrder sira = Qt::AscendingOrder) override;

private:
    static constexpr std::uint32_t yok = UINT32_MAX;
    struct Dugum {
        std::uint32_t ebeveyn = 0;
        std::uint32_t girdi = yok;                     // its entry in liste_.girdiler; yok: a folder only implied
        std::uint32_t yolBasi = 0;                     // its path: bytes [yolBasi, adBasi + adBoyu) of liste_.adlar
        std::uint32_t adBasi = 0, adBoyu = 0;          // its own name, the path's last part
        std::uint32_t cocukBasi = 0, cocukSayisi = 0;  // its children: cocuklar_[cocukBasi…]
        std::uint32_t sira = 0;                        // its row under its parent in the current order
        std::uint32_t katBasi = 0, katBoyu = 0;        // its name case-folded: katlanmis_[katBasi…]
        bool klasor = false;
    };

    std::uint32_t dugum(const QModelIndex& i) const;
    std::string_view adi(const Dugum& d) const { return std::string_view(liste_.adlar).substr(d.adBasi, d.adBoyu); }
    bool once(std::uint32_t a, std::uint32_t b) const;  // the current order
    void sirala();
    void suzgeciUygula();

    ArsivListesi liste_;
    std::vector<Dugum> dugumler_;          // [0] is the root
    std::vector<std::uint32_t> cocuklar_;  // each node's children, one range per node
    std::vector<std::int64_t> boyutlar_;   // a file's size, a folder's total
    std::string katlanmis_;
    std::vector<std::uint32_t> agacSirasi_;  // every node but the root, depth first in the current order
    std::vector<std::uint32_t> eslesenler_;  // the flat list while filtered
    std::string suzgec_;                     // case-folded
    int sutun_ = ad;
    Qt::SortOrder yon_ = Qt::AscendingOrder;
    QIcon klasorSimgesi_, dosyaSimgesi_;
};
