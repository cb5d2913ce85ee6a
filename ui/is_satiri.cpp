#include "is_satiri.h"

#include "erisim.h"
#include "etiket.h"
#include "ilerleme_cubugu.h"
#include "is.h"
#include "kisalan_etiket.h"
#include "masaustu.h"
#include "platform_metinleri.h"
#include "simge_dugme.h"
#include "simge_etiketi.h"
#include "tema.h"
#include "uygulama.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <utility>

IsSatiri::IsSatiri(Is& is, Uygulama& u, Masaustu& masaustu, QWidget* ebeveyn)
    : QWidget(ebeveyn), i_(is), u_(u), masaustu_(masaustu) {
    erisim::rolVer(this, QAccessible::ListItem);
    auto* satir = new QHBoxLayout(this);
    satir->setContentsMargins(14, 10, 14, 10);
    satir->setSpacing(10);
    satir->setAlignment(Qt::AlignTop);

    // The icon sits 1 px lower than the title's top, in an 18 px wide frame.
    simge_ = new SimgeEtiketi({}, Tema::soluk, 15, this);
    simge_->setFixedSize(18, 18);
    auto* simgeSutunu = new QVBoxLayout;
    simgeSutunu->setContentsMargins(0, 1, 0, 0);
    simgeSutunu->addWidget(simge_);
    simgeSutunu->addStretch(1);

    auto* sutun = new QVBoxLayout;
    sutun->setSpacing(4);
    baslik_ = new KisalanEtiket(Qt::ElideMiddle, Tema::f(12.5, QFont::DemiBold), this);
    cubuk_ = new IlerlemeCubugu(this);
    mesaj_ = etiket::yap({}, Tema::f(11), Tema::soluk, this);
    not_ = etiket::yap({}, Tema::f(11), Tema::turuncu, this);
    sutun->addWidget(baslik_);
    sutun->addWidget(cubuk_);
    sutun->addWidget(mesaj_);
    sutun->addWidget(not_);

    satir->addLayout(simgeSutunu);
    satir->addLayout(sutun, 1);
    satir->addSpacing(4);  // the flexible space is at least 4 px wide

    for (auto sinyal : {&Is::durumDegisti, &Is::mesajDegisti, &Is::notDegisti, &Is::sonucDegisti})
        connect(&i_, sinyal, this, &IsSatiri::yenile);
    connect(&i_, &Is::ilerlemeDegisti, this, [this] { cubuk_->setDeger(i_.ilerleme()); });
    yenile();
}

QString IsSatiri::simge() const {
    switch (i_.durum()) {
    case IsDurumu::sirada: return QStringLiteral("clock");
    case IsDurumu::calisiyor:
    case IsDurumu::dogrulaniyor:
        return i_.tur == IsTuru::sikistir ? QStringLiteral("archivebox") : QStringLiteral("shippingbox");
    case IsDurumu::bitti: return QStringLiteral("checkmark.circle.fill");
    case IsDurumu::hata: return QStringLiteral("exclamationmark.triangle.fill");
    case IsDurumu::iptal: return QStringLiteral("xmark.circle");
    }
    return {};
}

QColor IsSatiri::renk() const {
    switch (i_.durum()) {
    case IsDurumu::bitti: return Tema::yesil;
    case IsDurumu::hata: return Tema::kirmizi;
    default: return Tema::soluk;
    }
}

QString IsSatiri::sonek() const {
    const bool sikistirma = i_.tur == IsTuru::sikistir;
    switch (i_.durum()) {
    case IsDurumu::sirada: return {};
    case IsDurumu::calisiyor: return sikistirma ? QStringLiteral(" sıkıştırılıyor") : QStringLiteral(" çıkarılıyor");
    case IsDurumu::dogrulaniyor: return QStringLiteral(" doğrulanıyor");
    case IsDurumu::bitti: return sikistirma ? QStringLiteral(" sıkıştırıldı") : QStringLiteral(" çıkarıldı");
    case IsDurumu::hata: return QStringLiteral(" — işlem tamamlanamadı");
    case IsDurumu::iptal: return QStringLiteral(" — durduruldu");
    }
    return {};
}

QString IsSatiri::baslik() const { return "“" + i_.baslik() + "”" + sonek(); }

void IsSatiri::yenile() {
    const IsDurumu durum = i_.durum();
    simge_->setSimge(simge(), renk());
    // Only the name shortens, in its middle: its start and the status stay readable.
    baslik_->setMetin("“", i_.baslik(), "”" + sonek());
    cubuk_->setVisible(durum == IsDurumu::calisiyor || durum == IsDurumu::dogrulaniyor);
    cubuk_->setDeger(i_.ilerleme());
    mesaj_->setText(i_.mesaj().isEmpty() ? QStringLiteral("Sırada") : i_.mesaj());
    etiket::renklendir(mesaj_, durum == IsDurumu::hata ? Tema::kirmizi : Tema::soluk);
    not_->setText(i_.notMetni());
    not_->setVisible(!i_.notMetni().isEmpty());
    // A screen reader hears the row's new title and state.
    for (auto degisen : {QAccessible::NameChanged, QAccessible::DescriptionChanged}) {
        QAccessibleEvent olay(this, degisen);
        QAccessible::updateAccessibility(&olay);
    }

    // One button at most: reveal the product, or stop an unfinished job.
    QString dugmeSimgesi;
    if (durum == IsDurumu::bitti && !i_.sonuc().isEmpty())
        dugmeSimgesi = QStringLiteral("magnifyingglass");
    else if (!i_.bitmisMi())
        dugmeSimgesi = QStringLiteral("xmark.circle.fill");
    if (dugme_ && dugme_->ad() == dugmeSimgesi) return;
    SimgeDugme* const eski = std::exchange(dugme_, nullptr);
    if (dugmeSimgesi.isEmpty()) {
        // Without a successor the focus goes on to the next stop.
        if (eski) eskiDugmeyiKaldir(eski);
        emit dugmeDegisti();
        return;
    }
    if (dugmeSimgesi == QLatin1String("magnifyingglass")) {
        dugme_ = new SimgeDugme(dugmeSimgesi, Tema::metin, 15, platformMetni::dosyaYoneticisindeGoster(), this);
        connect(dugme_, &QAbstractButton::clicked, this, [this] { masaustu_.goster({i_.sonucYolu()}); });
    } else {
        dugme_ = new SimgeDugme(dugmeSimgesi, Tema::soluk, 15, QStringLiteral("Durdur"), this);
        connect(dugme_, &QAbstractButton::clicked, this, [this] { u_.iptal(&i_); });
    }
    // Read out of the row, the button says which job it acts on.
    dugme_->setAccessibleName(dugme_->toolTip() + ": “" + i_.baslik() + "”");
    static_cast<QHBoxLayout*>(layout())->addWidget(dugme_, 0, Qt::AlignTop);
    dugme_->show();
    if (eski) {
        // The new button takes the place in the Tab chain and the keyboard, looking as the old did.
        // Also while the window is in the background, where the user is likely to be.
        if (window()->focusWidget() == eski) dugme_->odagiDevral(*eski);
        eskiDugmeyiKaldir(eski);
    }
    emit dugmeDegisti();
}

void IsSatiri::eskiDugmeyiKaldir(SimgeDugme* eski) {
    // It may be the button whose click brought us here.
    eski->hide();
    eski->deleteLater();
}
