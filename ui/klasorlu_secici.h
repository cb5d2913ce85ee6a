#pragma once
// The two pickers that pair a choice with a folder: where output goes (YerSecici: next to the
// source, a fixed folder, ask) and what happens to the source afterwards (SonraSecici: leave,
// Trash, move to a folder). Both offer "Klasör seç…", which asks for a folder and then selects the
// folder option; cancelling keeps the previous choice. Bound both ways to two settings each.
// Main thread only.

#include "ayar_bagi.h"

#include <QComboBox>
#include <functional>
#include <optional>

// Asks the user for a folder, starting in the given one; nothing when cancelled.
using KlasorSec = std::function<std::optional<QString>(const QString& baslangic)>;

class KlasorluSecici : public QComboBox {
    Q_OBJECT
public:
    // The tag of the option shown as selected.
    QString secili() const { return currentData().toString(); }

protected:
    struct Secenekler {
        // The options in order as (label, tag); an empty tag stands for a separator line.
        std::function<std::vector<std::pair<QString, QString>>()> liste;
        // The tag of the bound choice now, and storing the choice of a tag.
        std::function<QString()> etiket;
        std::function<void(const QString&)> sec;
    };
    // `klasorEtiketi`: the folder option's tag, chosen once a folder was picked.
    KlasorluSecici(Uygulama& u, KlasorAyari klasor, QString klasorEtiketi, KlasorSec klasorSec, QWidget* ebeveyn);

    // Hooks up the options and the setting's change signal, and shows the bound choice.
    void kur(Secenekler secenekler, void (Uygulama::*degisti)());
    // The last path component of the bound folder ("" when none is stored).
    QString klasorAdi() const;

    Uygulama& u_;

private:
    void yenile();
    void secildi(int indeks);

    const KlasorAyari klasor_;
    const QString klasorEtiketi_;
    const KlasorSec klasorSec_;
    Secenekler secenekler_;
};

class YerSecici : public KlasorluSecici {
    Q_OBJECT
public:
    // `ayniAd`: the label of "next to the source" ("Dosyalarla aynı klasöre" / "Arşivle aynı klasöre").
    YerSecici(const QString& ayniAd, Uygulama& u, Ayar<KayitYeri> yer, KlasorAyari klasor, KlasorSec klasorSec,
              QWidget* ebeveyn = nullptr);
};

class SonraSecici : public KlasorluSecici {
    Q_OBJECT
public:
    // `nesne`: the object word in front of each option ("Dosyaları" / "Arşivi").
    SonraSecici(const QString& nesne, Uygulama& u, Ayar<SonraEylem> eylem, KlasorAyari klasor, KlasorSec klasorSec,
                QWidget* ebeveyn = nullptr);
};
