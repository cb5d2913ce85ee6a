#pragma once
// Controls bound both ways to one setting of the model: they show the model's value whenever it
// announces a change (made here or anywhere else) and write the model when the user changes
// them. They hold no copy of the value. Main thread only.

#include "uygulama.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>
#include <utility>
#include <vector>

// One setting of the model: how to read it, write it and hear it change.
template <typename T, typename Yazilan = T>
struct Ayar {
    T (Uygulama::*oku)() const;
    void (Uygulama::*yaz)(Yazilan);
    void (Uygulama::*degisti)();
};
using KlasorAyari = Ayar<QString, const QString&>;

// A checkbox for a yes-or-no setting.
QCheckBox* bagliKutu(const QString& metin, Uygulama& u, Ayar<bool> ayar, QWidget* ebeveyn);

// A picker for a setting with a fixed list of choices, shown by their labels in this order.
template <typename T>
QComboBox* bagliSecici(Uygulama& u, Ayar<T> ayar, std::vector<std::pair<QString, T>> secenekler, QWidget* ebeveyn) {
    auto* secici = new QComboBox(ebeveyn);
    for (const auto& [etiket, deger] : secenekler) secici->addItem(etiket);
    auto goster = [&u, ayar, secici, secenekler] {
        const QSignalBlocker sessiz(secici);
        for (int i = 0; i < int(secenekler.size()); ++i)
            if (secenekler[i].second == (u.*ayar.oku)()) secici->setCurrentIndex(i);
    };
    QObject::connect(&u, ayar.degisti, secici, goster);
    // `activated` comes from the user only, so showing the model's value never writes it back.
    QObject::connect(secici, &QComboBox::activated, secici,
                     [&u, ayar, secenekler](int i) { (u.*ayar.yaz)(secenekler[i].second); });
    goster();
    return secici;
}
