#include "sponsor_satiri.h"

#include "cizgi.h"
#include "duyuru.h"
#include "erisim.h"
#include "kisalan_etiket.h"
#include "rozet.h"
#include "simge_etiketi.h"
#include "tema.h"
#include "uzak_gorsel.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

SponsorSatiri::SponsorSatiri(Duyuru& duyuru, GorselDeposu& gorseller, QWidget* ebeveyn)
    : OdakliDugme(ebeveyn), duyuru_(duyuru) {
    setCursor(Qt::PointingHandCursor);
    erisim::rolVer(this, QAccessible::Button);  // one button; its parts are drawing
    auto* dis = new QVBoxLayout(this);
    dis->setContentsMargins(0, 0, 0, 0);
    dis->setSpacing(0);
    dis->addWidget(new Cizgi(this));
    auto* satir = new QHBoxLayout;
    satir->setContentsMargins(14, 7, 14, 7);
    satir->setSpacing(8);
    gorsel_ = new UzakGorsel(gorseller, {40, 26}, 4, this);
    rozet_ = new Rozet(this);
    yazi_ = new KisalanEtiket(Qt::ElideRight, Tema::f(11.5), this);
    auto* ok = new SimgeEtiketi(QStringLiteral("arrow.up.right"), Tema::soluk, 9, this);
    satir->addWidget(gorsel_);
    satir->addWidget(rozet_);
    satir->addWidget(yazi_, 1);
    satir->addWidget(ok);
    dis->addLayout(satir);
    // The parts are only drawing: every click anywhere belongs to the row.
    for (QWidget* parca : std::initializer_list<QWidget*>{gorsel_, rozet_, yazi_, ok})
        parca->setAttribute(Qt::WA_TransparentForMouseEvents);

    connect(this, &QAbstractButton::clicked, this, [this] {
        if (const auto r = duyuru_.reklam()) QDesktopServices::openUrl(r->adres);
    });
    connect(&duyuru_, &Duyuru::reklamDegisti, this, &SponsorSatiri::yenile);
    yenile();
}

void SponsorSatiri::yenile() {
    const auto r = duyuru_.reklam();
    if (r) {
        gorsel_->setVisible(r->gorsel.has_value());
        gorsel_->setAdres(r->gorsel.value_or(QUrl()));
        rozet_->setEtiket(r->etiket);
        yazi_->setMetin({}, r->metin, {});
        setAccessibleName(r->etiket + " " + r->metin);
    }
    setVisible(r.has_value());
}

QSize SponsorSatiri::sizeHint() const { return layout()->sizeHint(); }

void SponsorSatiri::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Tema::kart);
    // Below the hairline along its top edge.
    odakHalkasiCiz(p, QRectF(rect()).adjusted(2.5, 3.5, -2.5, -2.5), 4);
}
