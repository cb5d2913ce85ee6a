#include "ayar_bagi.h"

QCheckBox* bagliKutu(const QString& metin, Uygulama& u, Ayar<bool> ayar, QWidget* ebeveyn) {
    auto* kutu = new QCheckBox(metin, ebeveyn);
    auto goster = [&u, ayar, kutu] {
        const QSignalBlocker sessiz(kutu);
        kutu->setChecked((u.*ayar.oku)());
    };
    QObject::connect(&u, ayar.degisti, kutu, goster);
    // `clicked` comes from the user only, so showing the model's value never writes it back.
    QObject::connect(kutu, &QCheckBox::clicked, kutu, [&u, ayar](bool acik) { (u.*ayar.yaz)(acik); });
    goster();
    return kutu;
}
