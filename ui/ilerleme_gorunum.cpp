#include "ilerleme_gorunum.h"

#include "cizgi.h"
#include "erisim.h"
#include "etiket.h"
#include "is_satiri.h"
#include "simge_dugme.h"
#include "sponsor_satiri.h"
#include "tema.h"
#include "uygulama.h"
#include "zerdo_dugme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

namespace {
constexpr int enAz = 64, enCok = 360;
}

IlerlemeGorunum::IlerlemeGorunum(Uygulama& u, Duyuru& duyuru, GorselDeposu& gorseller, Masaustu& masaustu,
                                 std::function<void()> kapat, QWidget* ebeveyn)
    : QWidget(ebeveyn), u_(u), masaustu_(masaustu) {
    setFixedWidth(440);
    etiket::renklendir(this, Tema::metin);

    auto* sutun = new QVBoxLayout(this);
    sutun->setContentsMargins(0, 0, 0, 0);
    sutun->setSpacing(0);
    sutun->setSizeConstraint(QLayout::SetFixedSize);

    liste_ = new QScrollArea(this);
    liste_->setFrameShape(QFrame::NoFrame);
    liste_->setWidgetResizable(true);
    liste_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    liste_->setFixedWidth(440);
    // No stop of its own: Tab goes to the rows' buttons, and the list scrolls to show each.
    liste_->setFocusPolicy(Qt::NoFocus);
    icerik_ = new QWidget;
    erisim::rolVer(icerik_, QAccessible::List);
    icerik_->setAccessibleName(QStringLiteral("İşler"));
    QPalette beyaz = icerik_->palette();
    beyaz.setColor(QPalette::Window, Tema::kart);
    icerik_->setPalette(beyaz);
    icerik_->setAutoFillBackground(true);
    auto* satirSutunu = new QVBoxLayout(icerik_);
    satirSutunu->setContentsMargins(0, 0, 0, 0);
    satirSutunu->setSpacing(0);
    satirSutunu->addStretch(1);
    liste_->setWidget(icerik_);
    liste_->viewport()->setAutoFillBackground(false);
    // A row that changes height (a message that wraps) changes the list's height.
    icerik_->installEventFilter(this);

    sponsor_ = new SponsorSatiri(duyuru, gorseller, this);
    altBilgi_ = new QWidget(this);
    auto* altSutun = new QVBoxLayout(altBilgi_);
    altSutun->setContentsMargins(0, 0, 0, 0);
    altSutun->setSpacing(0);
    altSutun->addWidget(new Cizgi(altBilgi_));
    auto* altSatir = new QHBoxLayout;
    altSatir->setContentsMargins(10, 10, 10, 10);
    kapat_ = new ZerdoDugme(QStringLiteral("Kapat"), false, true, altBilgi_);
    connect(kapat_, &QAbstractButton::clicked, this, [kapat = std::move(kapat)] { kapat(); });
    altSatir->addStretch(1);
    altSatir->addWidget(kapat_);
    altSutun->addLayout(altSatir);
    // "Kapat" is the window's default button: Return presses it while it is shown.
    return_ = new QShortcut(QKeySequence(Qt::Key_Return), this);
    enter_ = new QShortcut(QKeySequence(Qt::Key_Enter), this);
    for (QShortcut* kisayol : {return_, enter_})
        connect(kisayol, &QShortcut::activated, kapat_, &QAbstractButton::click);

    sutun->addWidget(liste_);
    sutun->addWidget(sponsor_);
    sutun->addWidget(altBilgi_);

    connect(&u_, &Uygulama::islerDegisti, this, &IlerlemeGorunum::satirlariKur);
    satirlariKur();
}

QList<IsSatiri*> IlerlemeGorunum::satirlar() const {
    QList<IsSatiri*> sonuc;
    for (Is* is : u_.isler())
        if (IsSatiri* satir = satirlar_.value(is)) sonuc << satir;
    return sonuc;
}

void IlerlemeGorunum::satirlariKur() {
    const QList<Is*> isler = u_.isler();
    // Rows of jobs that left the list go; the others keep their widgets (and their state).
    for (auto it = satirlar_.begin(); it != satirlar_.end();) {
        if (isler.contains(it.key())) {
            ++it;
            continue;
        }
        delete it.value();
        it = satirlar_.erase(it);
    }
    qDeleteAll(cizgiler_);
    cizgiler_.clear();
    auto* satirSutunu = static_cast<QVBoxLayout*>(icerik_->layout());
    int yer = 0;
    for (Is* is : isler) {
        IsSatiri*& satir = satirlar_[is];
        if (!satir) {
            satir = new IsSatiri(*is, u_, masaustu_, icerik_);
            connect(is, &Is::durumDegisti, this, &IlerlemeGorunum::altBilgiyiYenile);
            connect(satir, &IsSatiri::dugmeDegisti, this, &IlerlemeGorunum::sekmeSirasiniKur);
            // The list follows the work: the row that starts, verifies or asks for a password.
            for (auto sinyal : {&Is::durumDegisti, &Is::mesajDegisti})
                connect(is, sinyal, satir, [this, satir] { calisaniGoster(satir); });
        }
        satirSutunu->insertWidget(yer++, satir);
        satir->show();
        // A hairline after every row but the last.
        if (is != isler.back()) {
            auto* cizgi = new Cizgi(icerik_);
            cizgiler_ << cizgi;
            satirSutunu->insertWidget(yer++, cizgi);
            cizgi->show();
        }
    }
    // Screen readers take the rows in the order of the column's children: make it the queue's.
    for (int i = 0; i < satirSutunu->count(); ++i)
        if (QWidget* w = satirSutunu->itemAt(i)->widget()) w->raise();
    sekmeSirasiniKur();
    altBilgiyiYenile();
    yukseklikAyarla();
}

void IlerlemeGorunum::calisaniGoster(IsSatiri* satir) {
    const IsDurumu durum = satir->is().durum();
    if (durum != IsDurumu::calisiyor && durum != IsDurumu::dogrulaniyor) return;
    // Once the layouts have placed a row that may just have come.
    QMetaObject::invokeMethod(
        satir, [this, satir] { liste_->ensureWidgetVisible(satir, 0, 0); }, Qt::QueuedConnection);
}

void IlerlemeGorunum::sekmeSirasiniKur() {
    // Tab follows the page, top to bottom, whenever the buttons were made.
    QList<QWidget*> sira;
    for (IsSatiri* satir : satirlar())
        if (satir->dugme()) sira << satir->dugme();
    sira << sponsor_ << kapat_;
    for (qsizetype i = 1; i < sira.size(); ++i) QWidget::setTabOrder(sira[i - 1], sira[i]);
}

void IlerlemeGorunum::altBilgiyiYenile() {
    const bool goster = u_.basarisizVar() && !u_.calisanVar();
    altBilgi_->setVisible(goster);
    return_->setEnabled(goster);
    enter_->setEnabled(goster);
}

void IlerlemeGorunum::yukseklikAyarla() {
    const int gereken = icerik_->layout()->totalHeightForWidth(liste_->width());
    liste_->setFixedHeight(std::clamp(gereken, enAz, enCok));
}

bool IlerlemeGorunum::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne == icerik_ && olay->type() == QEvent::LayoutRequest) yukseklikAyarla();
    return QWidget::eventFilter(nesne, olay);
}

void IlerlemeGorunum::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), Tema::kart); }
