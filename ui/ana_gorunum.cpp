#include "ana_gorunum.h"

#include "alt_cubuk.h"
#include "birakma_alani.h"
#include "etiket.h"
#include "guncelleme_seridi.h"
#include "sponsor_satiri.h"
#include "tema.h"

#include <QPainter>
#include <QVBoxLayout>
#include <utility>

AnaGorunum::AnaGorunum(Uygulama& u, Duyuru& duyuru, GorselDeposu& gorseller, std::function<void()> ayarlariAc,
                       QWidget* ebeveyn)
    : QWidget(ebeveyn) {
    setFixedSize(360, 330);
    etiket::renklendir(this, Tema::metin);

    auto* sutun = new QVBoxLayout(this);
    sutun->setContentsMargins(0, 0, 0, 0);
    sutun->setSpacing(0);
    serit_ = new GuncellemeSeridi(duyuru, this);
    // The zone's 14 px margin on every side.
    auto* cerceve = new QVBoxLayout;
    cerceve->setContentsMargins(14, 14, 14, 14);
    alan_ = new BirakmaAlani(u, this);
    cerceve->addWidget(alan_);
    sponsor_ = new SponsorSatiri(duyuru, gorseller, this);
    alt_ = new AltCubuk(std::move(ayarlariAc), this);
    sutun->addWidget(serit_);
    sutun->addLayout(cerceve, 1);
    sutun->addWidget(sponsor_);
    sutun->addWidget(alt_);
}

void AnaGorunum::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), Tema::zemin); }
