#include "bolum_secici.h"

#include "uygulama.h"

#include <QSignalBlocker>
#include <utility>

namespace {
const std::pair<const char*, qint64> boylar[] = {
    {"Bölünmesin", 0}, {"25 MB (e-posta)", 25},     {"100 MB", 100},
    {"700 MB", 700},   {"4 GB (USB bellek)", 4000},  // decimal, as storage is sold
};
}

BolumSecici::BolumSecici(Uygulama& u, QWidget* ebeveyn) : QComboBox(ebeveyn), u_(u) {
    connect(&u_, &Uygulama::bolumMBDegisti, this, &BolumSecici::yenile);
    // `activated` comes from the user only, so showing the model's value never writes it back.
    connect(this, &QComboBox::activated, this, [this](int i) { u_.setBolumMB(itemData(i).toLongLong()); });
    yenile();
}

void BolumSecici::yenile() {
    const QSignalBlocker sessiz(this);
    clear();
    for (const auto& [etiket, mb] : boylar) addItem(QString::fromUtf8(etiket), mb);
    const qint64 kayitli = u_.bolumMB();
    if (findData(kayitli) < 0) addItem(QString::number(kayitli) + " MB", kayitli);
    setCurrentIndex(findData(kayitli));
}
