#include "alt_cubuk.h"

#include "cizgi.h"
#include "duyuru.h"
#include "duz_dugme.h"
#include "etiket.h"
#include "tema.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <utility>

AltCubuk::AltCubuk(std::function<void()> ayarlariAc, QWidget* ebeveyn) : QWidget(ebeveyn) {
    auto* dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    dis->setSpacing(0);
    dis->addWidget(new Cizgi(this));
    auto* satir = new QHBoxLayout;
    satir->setContentsMargins(16, 8, 16, 8);
    satir->setSpacing(14);
    const QFont kucuk = Tema::f(11);
    auto* surum = etiket::yap("Ücretsiz · " + Duyuru::surum(), kucuk, Tema::soluk, this, false);
    auto* ayarlar = new DuzDugme(QStringLiteral("Ayarlar"), kucuk, this);
    connect(ayarlar, &QAbstractButton::clicked, this, [ayarlariAc = std::move(ayarlariAc)] { ayarlariAc(); });
    const QUrl sayfa(Duyuru::sayfa());
    auto* site = new DuzDugme(sayfa.host(), kucuk, this);
    connect(site, &QAbstractButton::clicked, this, [sayfa] { QDesktopServices::openUrl(sayfa); });
    satir->addWidget(surum);
    satir->addStretch(1);
    satir->addWidget(ayarlar);
    satir->addWidget(site);
    dis->addLayout(satir);
}

void AltCubuk::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), Tema::kart); }
