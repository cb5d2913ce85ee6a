#include "guncelleme_seridi.h"

#include "cizgi.h"
#include "duyuru.h"
#include "etiket.h"
#include "tema.h"
#include "zerdo_dugme.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {
const QColor krem = QColor::fromRgbF(1.0f, 0.97f, 0.88f);
}

GuncellemeSeridi::GuncellemeSeridi(Duyuru& duyuru, QWidget* ebeveyn) : QWidget(ebeveyn), duyuru_(duyuru) {
    auto* dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    dis->setSpacing(0);
    auto* satir = new QHBoxLayout;
    satir->setContentsMargins(14, 7, 14, 7);
    yazi_ = new QLabel(this);
    yazi_->setFont(Tema::f(11.5, QFont::DemiBold));
    auto* indir = new ZerdoDugme(QStringLiteral("İndir"), true, true, this);
    connect(indir, &QAbstractButton::clicked, this, [this] {
        if (const auto g = duyuru_.guncelleme()) QDesktopServices::openUrl(g->adres);
    });
    satir->addWidget(yazi_);
    satir->addStretch(1);
    satir->addWidget(indir);
    dis->addLayout(satir);
    dis->addWidget(new Cizgi(this));

    etiket::renklendir(this, Tema::metin);
    connect(&duyuru_, &Duyuru::guncellemeDegisti, this, &GuncellemeSeridi::yenile);
    yenile();
}

void GuncellemeSeridi::yenile() {
    const auto g = duyuru_.guncelleme();
    if (g) yazi_->setText("Yeni sürüm " + g->surum + " yayında");
    setVisible(g.has_value());
}

void GuncellemeSeridi::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), krem); }
