#include "genel_ayarlar.h"

#include "ayar_formu.h"
#include "duyuru.h"
#include "etiket.h"
#include "platform_metinleri.h"
#include "sag_tik.h"
#include "tema.h"
#include "uygulama.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <algorithm>

namespace {

QPushButton* dugme(const QString& metin, QWidget* ebeveyn) {
    auto* d = new QPushButton(metin, ebeveyn);
    d->setAutoDefault(false);
    // The style measures the label in whole pixels; Manrope's fractional widths need a little more.
    d->setMinimumWidth(d->sizeHint().width() + 12);
    return d;
}

QWidget* satir(QWidget* ebeveyn, std::initializer_list<QWidget*> parcalar) {
    auto* kutu = new QWidget(ebeveyn);
    auto* duzen = new QHBoxLayout(kutu);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(8);
    for (QWidget* p : parcalar) duzen->addWidget(p);
    duzen->addStretch(1);
    return kutu;
}

}  // namespace

GenelAyarlar::GenelAyarlar(Uygulama& u, Duyuru& duyuru, SagTik& sagTik, AyarEylemleri eylemler, QWidget* ebeveyn)
    : QWidget(ebeveyn), duyuru_(duyuru), sagTikKaynagi_(sagTik), eylemler_(std::move(eylemler)) {
    QFormLayout* form = form_ = ayarFormu::kur(this);

    sagTikDurumu_ = new QLabel(this);
    etkinlestir_ = dugme(QStringLiteral("Etkinleştir"), this);
    connect(etkinlestir_, &QPushButton::clicked, this, [this] {
        QPointer<GenelAyarlar> bu(this);
        eylemler_.sagTikEtkinlestir([bu](bool acik) {
            if (bu) bu->setSagTik(acik);
        });
    });
    form->addRow(platformMetni::dosyaYoneticisi() + " sağ tık menüsü:", satir(this, {sagTikDurumu_, etkinlestir_}));
    // Where "Etkinleştir" cannot help, the platform says what can; shown only while the menu is off.
    sagTikIpucu_ = ayarFormu::notEtiketi(QString(), Tema::turuncu, this);
    form->addRow(QString(), sagTikIpucu_);
    form->addRow(QString(),
                 ayarFormu::notEtiketi(
                     QStringLiteral("Dosyaya sağ tıklayın: “Zerdo ile Sıkıştır” ve arşivlerde “Zerdo ile Çıkar”."),
                     Tema::soluk, this));

    auto* varsayilan = dugme(QStringLiteral("Arşivleri hep Zerdo Arşiv ile aç"), this);
    connect(varsayilan, &QPushButton::clicked, this, [&u] { u.varsayilanYap(); });
    form->addRow(QStringLiteral("Varsayılan açıcı:"), varsayilan);

    guncellemeDurumu_ = new QLabel(this);
    etiket::renklendir(guncellemeDurumu_, Tema::soluk);
    // "Şimdi denetle" keeps its place whatever the status says: the status takes the room of
    // the widest of its texts (an offer of up to two digits a part).
    const QFontMetrics olcu(guncellemeDurumu_->font());
    for (const QString& metin : {QStringLiteral("Denetleniyor…"), QStringLiteral("Denetlenemedi"),
                                 "Güncel (" + Duyuru::surum() + ")", QStringLiteral("Yeni sürüm 00.00.00 yayında")})
        guncellemeDurumu_->setMinimumWidth(std::max(guncellemeDurumu_->minimumWidth(), olcu.horizontalAdvance(metin)));
    denetle_ = dugme(QStringLiteral("Şimdi denetle"), this);
    connect(denetle_, &QPushButton::clicked, this, [this] {
        setDenetleniyor(true);
        QPointer<GenelAyarlar> bu(this);
        duyuru_.denetle([bu](bool) {
            if (bu) bu->setDenetleniyor(false);
        });
    });
    form->addRow(QStringLiteral("Güncelleme:"), satir(this, {guncellemeDurumu_, denetle_}));

    auto* geri = dugme(QStringLiteral("Geri bildirim gönder…"), this);
    auto* hakkinda = dugme(QStringLiteral("Hakkında"), this);
    connect(geri, &QPushButton::clicked, this, [this] { eylemler_.geriBildirimAc(); });
    connect(hakkinda, &QPushButton::clicked, this, [this] { eylemler_.hakkindaAc(); });
    form->addRow(QStringLiteral("Zerdo:"), satir(this, {geri, hakkinda}));

    // The user may have switched the context menu in the desktop's settings meanwhile.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState durum) {
        if (durum == Qt::ApplicationActive) setSagTik(sagTikKaynagi_.etkinMi());
    });
    for (auto sinyal : {&Duyuru::guncellemeDegisti, &Duyuru::hataDegisti, &Duyuru::denetimDegisti})
        connect(&duyuru_, sinyal, this, &GenelAyarlar::guncellemeyiYenile);
    setSagTik(sagTikKaynagi_.etkinMi());
    setDenetleniyor(false);
}

void GenelAyarlar::setSagTik(bool acik) {
    sagTik_ = acik;
    sagTikDurumu_->setText(acik ? QStringLiteral("Açık") : QStringLiteral("Kapalı"));
    etiket::renklendir(sagTikDurumu_, acik ? Tema::yesil : Tema::turuncu);
    // Offered only where it can turn the menu on; elsewhere the note says what can.
    etkinlestir_->setVisible(!acik && sagTikKaynagi_.etkinlestirilebilirMi());
    const QString ipucu = acik ? QString() : sagTikKaynagi_.ipucu();
    sagTikIpucu_->setText(ipucu);
    form_->setRowVisible(sagTikIpucu_, !ipucu.isEmpty());
}

void GenelAyarlar::setDenetleniyor(bool evet) {
    denetle_->setText(evet ? QStringLiteral("Denetleniyor…") : QStringLiteral("Şimdi denetle"));
    denetle_->setEnabled(!evet);
    guncellemeyiYenile();
}

void GenelAyarlar::guncellemeyiYenile() {
    // First match wins: an offer, a failed check, no check yet, up to date.
    QString metin;
    if (const auto g = duyuru_.guncelleme())
        metin = "Yeni sürüm " + g->surum + " yayında";
    else if (!duyuru_.hata().isEmpty())
        metin = QStringLiteral("Denetlenemedi");
    else if (!duyuru_.denetim().isValid())
        metin = QStringLiteral("Denetleniyor…");
    else
        metin = "Güncel (" + Duyuru::surum() + ")";
    guncellemeDurumu_->setText(metin);
    // A longer offer than foreseen widens it for good: the button moves once, not back and forth.
    guncellemeDurumu_->setMinimumWidth(
        std::max(guncellemeDurumu_->minimumWidth(), guncellemeDurumu_->fontMetrics().horizontalAdvance(metin)));
}
