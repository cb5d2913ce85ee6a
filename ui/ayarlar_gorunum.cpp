#include "ayarlar_gorunum.h"

#include "cikarma_ayarlari.h"
#include "cizgi.h"
#include "etiket.h"
#include "genel_ayarlar.h"
#include "sekme_cubugu.h"
#include "sikistirma_ayarlari.h"
#include "tema.h"

#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>

AyarlarGorunum::AyarlarGorunum(Uygulama& u, Duyuru& duyuru, SagTik& sagTik, AyarEylemleri eylemler, QWidget* ebeveyn)
    : QWidget(ebeveyn) {
    setFont(Tema::f(12.5));
    etiket::renklendir(this, Tema::metin);

    auto* sutun = new QVBoxLayout(this);
    sutun->setContentsMargins(0, 0, 0, 0);
    sutun->setSpacing(0);
    // The tabs first: Tab reaches controls in the order they are made.
    sekmeler_ = new SekmeCubugu(this);
    sekmeler_->ekle(QStringLiteral("shippingbox"), QStringLiteral("Çıkarma"));
    sekmeler_->ekle(QStringLiteral("archivebox"), QStringLiteral("Sıkıştırma"));
    sekmeler_->ekle(QStringLiteral("gearshape"), QStringLiteral("Genel"));
    sayfalar_ = new QStackedWidget(this);
    cikarma_ = new CikarmaAyarlari(u, eylemler.klasorSec, sayfalar_);
    sikistirma_ = new SikistirmaAyarlari(u, eylemler.klasorSec, sayfalar_);
    genel_ = new GenelAyarlar(u, duyuru, sagTik, std::move(eylemler), sayfalar_);
    for (QWidget* sayfa :
         {static_cast<QWidget*>(cikarma_), static_cast<QWidget*>(sikistirma_), static_cast<QWidget*>(genel_)})
        sayfalar_->addWidget(sayfa);
    connect(sekmeler_, &SekmeCubugu::secildi, sayfalar_, &QStackedWidget::setCurrentIndex);
    sutun->addWidget(sekmeler_);
    sutun->addWidget(new Cizgi(this));
    sutun->addWidget(sayfalar_, 1);
}

void AyarlarGorunum::paintEvent(QPaintEvent*) {
    // The tab bar sits on the window's soft background, the pages on white.
    QPainter p(this);
    p.fillRect(rect(), Tema::kart);
}
