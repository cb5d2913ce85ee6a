#include "geri_bildirim_gorunum.h"

#include "duyuru.h"
#include "etiket.h"
#include "parcali_secici.h"
#include "platform_metinleri.h"
#include "tema.h"
#include "zerdo_dugme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// At least five characters once spaces and tabs are trimmed from both ends (line breaks count).
bool yeterliMi(const QString& mesaj) {
    const QString kirpilmis = duyuru::kirp(mesaj);
    return duyuru::kes(kirpilmis, 4) != kirpilmis;
}

}  // namespace

GeriBildirimGorunum::GeriBildirimGorunum(Duyuru& duyuru, QWidget* ebeveyn) : QWidget(ebeveyn), duyuru_(duyuru) {
    setFont(Tema::f(12.5));
    etiket::renklendir(this, Tema::metin);
    auto* sutun = new QVBoxLayout(this);
    sutun->setContentsMargins(20, 20, 20, 20);
    sutun->setSpacing(12);
    sutun->setSizeConstraint(QLayout::SetFixedSize);
    constexpr int genislik = 440 - 40;

    sutun->addWidget(etiket::yap(QStringLiteral("Geri bildirim gönder"), Tema::f(17, QFont::Bold), Tema::metin, this));
    auto* aciklama =
        etiket::yap("Öneri, hata ya da teşekkür… Doğrudan Zerdo'ya ulaşır. Yalnız yazdıklarınız ve uygulama/" +
                        platformMetni::sistemAdi() + " sürümü gönderilir.",
                    Tema::f(11.5), Tema::soluk, this);
    aciklama->setFixedWidth(genislik);
    sutun->addWidget(aciklama);

    turSecici_ = new ParcaliSecici({{"Öneri", "oneri"}, {"Hata", "hata"}, {"Teşekkür", "tesekkur"}}, this);
    turSecici_->setAccessibleName(QStringLiteral("Tür"));
    sutun->addWidget(turSecici_, 0, Qt::AlignLeft);

    mesajAlani_ = new QPlainTextEdit(this);
    mesajAlani_->setFont(Tema::f(12.5));
    mesajAlani_->setFixedSize(genislik, 130);
    mesajAlani_->setAccessibleName(QStringLiteral("Mesaj"));
    mesajAlani_->setTabChangesFocus(true);
    mesajAlani_->setStyleSheet(
        QStringLiteral("QPlainTextEdit { border: 1px solid %1; border-radius: 6px; padding: 4px; "
                       "background: %2; }")
            .arg(Tema::cizgi.name(), Tema::kart.name()));
    sutun->addWidget(mesajAlani_);

    epostaAlani_ = new QLineEdit(this);
    epostaAlani_->setPlaceholderText(QStringLiteral("E-posta (isteğe bağlı, yanıt için)"));
    epostaAlani_->setAccessibleName(epostaAlani_->placeholderText());
    epostaAlani_->setFixedWidth(genislik);
    sutun->addWidget(epostaAlani_);

    auto* satir = new QHBoxLayout;
    durumEtiketi_ = etiket::yap({}, Tema::f(11.5, QFont::Medium), Tema::kirmizi, this);
    gonder_ = new ZerdoDugme(QStringLiteral("Gönder"), true, true, this);
    satir->addWidget(durumEtiketi_, 1);
    satir->addWidget(gonder_, 0, Qt::AlignTop);
    sutun->addLayout(satir);

    connect(mesajAlani_, &QPlainTextEdit::textChanged, this, &GeriBildirimGorunum::yenile);
    connect(gonder_, &QAbstractButton::clicked, this, &GeriBildirimGorunum::gonderimiBaslat);
    yenile();
}

QString GeriBildirimGorunum::tur() const { return turSecici_->secili(); }
QString GeriBildirimGorunum::mesaj() const { return mesajAlani_->toPlainText(); }
QString GeriBildirimGorunum::eposta() const { return epostaAlani_->text(); }

void GeriBildirimGorunum::gonderimiBaslat() {
    gonderiliyor_ = true;
    durum_.clear();
    yenile();
    QPointer<GeriBildirimGorunum> bu(this);
    duyuru_.geriBildirim(tur(), mesaj(), eposta(), [bu](std::optional<QString> hata) {
        if (!bu) return;  // the window was closed meanwhile
        bu->gonderiliyor_ = false;
        bu->bitti_ = !hata;
        bu->durum_ = hata ? *hata : QStringLiteral("Teşekkürler, iletildi.");
        bu->yenile();
    });
}

void GeriBildirimGorunum::yenile() {
    durumEtiketi_->setText(durum_);
    etiket::renklendir(durumEtiketi_, bitti_ ? Tema::yesil : Tema::kirmizi);
    gonder_->setText(gonderiliyor_ ? QStringLiteral("Gönderiliyor…") : QStringLiteral("Gönder"));
    gonder_->setEnabled(!gonderiliyor_ && yeterliMi(mesaj()));
    gonder_->setVisible(!bitti_);
}

void GeriBildirimGorunum::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), Tema::kart); }

void GeriBildirimGorunum::showEvent(QShowEvent*) {
    // The window opens ready for typing: the message is what it is for.
    if (!window()->focusWidget()) mesajAlani_->setFocus(Qt::OtherFocusReason);
}
