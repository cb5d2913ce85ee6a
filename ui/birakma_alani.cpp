#include "birakma_alani.h"

#include "dosya_adresi.h"
#include "etiket.h"
#include "tema.h"
#include "uygulama.h"
#include "zerdo_dugme.h"
#include "zerdo_logo.h"

#include <QDragEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr qreal yaricap = 12;

bool dosyaVarMi(const QMimeData* veri) {
    const QList<QUrl> adresler = veri->urls();
    return std::any_of(adresler.begin(), adresler.end(), [](const QUrl& a) { return a.isLocalFile(); });
}

}  // namespace

BirakmaAlani::BirakmaAlani(Uygulama& u, QWidget* ebeveyn) : QWidget(ebeveyn), u_(u) {
    setAcceptDrops(true);
    auto* sutun = new QVBoxLayout(this);
    sutun->setContentsMargins(8, 8, 8, 8);
    sutun->setSpacing(12);

    auto* logo = new ZerdoLogo(this);
    logo->setFixedSize(46, 34);
    auto* baslik =
        etiket::yap(QStringLiteral("Dosyaları buraya bırakın"), Tema::f(15, QFont::DemiBold), Tema::metin, this, false);
    auto* aciklama = etiket::yap(QStringLiteral("Arşivler (ZIP, RAR, 7Z…) çıkarılır,\ndiğer her şey sıkıştırılır."),
                                 Tema::f(12), Tema::soluk, this, false);
    aciklama->setAlignment(Qt::AlignCenter);

    auto* sikistir = new ZerdoDugme(QStringLiteral("Sıkıştır…"), true, false, this);
    auto* cikar = new ZerdoDugme(QStringLiteral("Çıkar…"), false, false, this);
    connect(sikistir, &QAbstractButton::clicked, this, [this] { u_.panelleSikistir(false); });
    connect(cikar, &QAbstractButton::clicked, this, [this] { u_.panelleCikar(); });
    auto* dugmeler = new QHBoxLayout;
    dugmeler->setSpacing(8);
    dugmeler->addWidget(sikistir);
    dugmeler->addWidget(cikar);

    sutun->addStretch(1);
    sutun->addSpacing(6);
    sutun->addWidget(logo, 0, Qt::AlignHCenter);
    sutun->addWidget(baslik, 0, Qt::AlignHCenter);
    sutun->addWidget(aciklama, 0, Qt::AlignHCenter);
    sutun->addSpacing(2);
    sutun->addLayout(dugmeler);
    dugmeler->setAlignment(Qt::AlignHCenter);
    sutun->addStretch(1);
}

void BirakmaAlani::setHedefte(bool hedefte) {
    if (hedefte == hedefte_) return;
    hedefte_ = hedefte;
    update();
}

void BirakmaAlani::dragEnterEvent(QDragEnterEvent* olay) {
    // Only file locations: plain text or web links neither light the zone nor drop.
    if (!dosyaVarMi(olay->mimeData())) return;
    olay->acceptProposedAction();
    setHedefte(true);
}

void BirakmaAlani::dragLeaveEvent(QDragLeaveEvent*) { setHedefte(false); }

void BirakmaAlani::dropEvent(QDropEvent* olay) {
    setHedefte(false);
    if (!dosyaVarMi(olay->mimeData())) return;
    // Alt is read once, at the drop: compress everything, archives too.
    const bool zorlaSikistir = olay->modifiers().testFlag(Qt::AltModifier);
    std::vector<std::filesystem::path> ogeler;
    for (const QUrl& adres : olay->mimeData()->urls())
        // Anything that is not a local file's address cannot be read as one: skipped silently.
        if (auto yol = yerelYol(adres)) ogeler.push_back(*yol);
    olay->acceptProposedAction();
    // The model may ask a question now (a password); the file manager's drag must end first.
    QTimer::singleShot(0, &u_, [&u = u_, ogeler = std::move(ogeler), zorlaSikistir] { u.ekle(ogeler, zorlaSikistir); });
}

void BirakmaAlani::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal kalinlik = hedefte_ ? 1.5 : 1.0;
    const QRectF alan = QRectF(rect()).adjusted(kalinlik / 2, kalinlik / 2, -kalinlik / 2, -kalinlik / 2);
    QPainterPath sekil;
    sekil.addRoundedRect(alan, yaricap, yaricap);
    if (hedefte_) p.fillPath(sekil, Tema::kart);
    QPen kenar(hedefte_ ? Tema::metin : Tema::cizgi, kalinlik, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    kenar.setDashPattern({6 / kalinlik, 4 / kalinlik});  // Qt counts dashes in pen widths
    p.setPen(kenar);
    p.drawPath(sekil);
}
