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
    // The folder option's tag: the picker's own folder case ("klasor" or "tasi").
    KlasorluSecici(Uygulama& u, KlasorAyari klasor, QString klasorEtiketi, KlasorSec klasorSec, QWidget* ebeveyn);

    // The tag of the option shown as selected.
    QString secili() const { return currentData().toString(); }

protected:
    // The options in order as (label, tag); an empty tag stands for a separator line.
    virtual std::vector<std::pair<QString, QString>> secenekler() const = 0;
    // The tag of the bound choice now, and the choice to store for a tag.
    virtual QString etiket() const = 0;
    virtual void sec(const QString& etiket) = 0;

    // Rebuilds the options and selects the bound choice; the subclass connects its setting's
    // change signal to it and calls it once constructed.
    void yenile();
    QString klasorAdi() const;

    Uygulama& u_;

private:
    void secildi(int indeks);

    const KlasorAyari klasor_;
    const QString klasorEtiketi_;
    const KlasorSec klasorSec_;
};

class YerSecici : public KlasorluSecici {
    Q_OBJECT
public:
    // `ayniAd`: the label of "next to the source" ("Dosyalarla aynı klasöre" / "Arşivle aynı klasöre").
    YerSecici(const QString& ayniAd, Uygulama& u, Ayar<KayitYeri> yer, KlasorAyari klasor, KlasorSec klasorSec,
              QWidget* ebeveyn = nullptr);

protected:
    std::vector<std::pair<QString, QString>> secenekler() const override;
    QString etiket() const override;
    void sec(const QString& etiket) override;

private:
    const QString ayniAd_;
    const Ayar<KayitYeri> yer_;
};

class SonraSecici : public KlasorluSecici {
    Q_OBJECT
public:
    // `nesne`: the object word in front of each option ("Dosyaları" / "Arşivi").
    SonraSecici(const QString& nesne, Uygulama& u, Ayar<SonraEylem> eylem, KlasorAyari klasor, KlasorSec klasorSec,
                QWidget* ebeveyn = nullptr);

protected:
    std::vector<std::pair<QString, QString>> secenekler() const override;
    QString etiket() const override;
    void sec(const QString& etiket) override;

private:
    const QString nesne_;
    const Ayar<SonraEylem> eylem_;
};
