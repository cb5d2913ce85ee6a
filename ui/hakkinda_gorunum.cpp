#include "hakkinda_gorunum.h"

#include "duyuru.h"
#include "etiket.h"
#include "lisanslar.h"
#include "platform_metinleri.h"
#include "tema.h"
#include "zerdo_dugme.h"
#include "zerdo_logo.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The engine's credit as it is true for this build: the bundled full 7-Zip carries the RAR code
// and its restriction, the distribution's 7-Zip is built without it.
QString motorKredisi(bool paketli, const QString& lisansKlasoru) {
    QString kredi = QStringLiteral("Sıkıştırma motoru: " ZERDO_MOTOR_YAZARI "'un 7-Zip programı (7zz)");
    kredi += paketli ? QStringLiteral(
                           ", GNU LGPL lisansıyla. RAR açma kodu unRAR lisansının kısıtlamasına "
                           "tabidir: RAR sıkıştırıcısı yapmak için kullanılamaz.")
                     : QStringLiteral(", sistemin paketinden, GNU LGPL lisansıyla.");
    // Links in the text colour: the palette's link colour is not what a label's rich text uses.
    const QString baglanti = "<a style=\"color: " + Tema::metin.name() + "\" href=\"%1\">%2</a>";
    kredi +=
        " Kaynak kodu: " + baglanti.arg(QStringLiteral(ZERDO_MOTOR_ADRESI), QStringLiteral(ZERDO_MOTOR_ADRESI)) + ". ";
    kredi +=
        "Lisans metinleri " +
        baglanti.arg(QUrl::fromLocalFile(lisansKlasoru).toString(QUrl::FullyEncoded), QStringLiteral("Lisanslar")) +
        " klasöründe (" + lisansKlasoru.toHtmlEscaped() + ").";
    return kredi;
}

}  // namespace

HakkindaGorunum::HakkindaGorunum(const QString& programKlasoru, QWidget* ebeveyn)
    : QWidget(ebeveyn), lisansKlasoru_(lisanslar::klasor(programKlasoru)) {
    setFixedWidth(460);
    setFont(Tema::f(12.5));
    auto* sutun = new QVBoxLayout(this);
    sutun->setContentsMargins(20, 20, 20, 20);
    sutun->setSpacing(12);
    sutun->setSizeConstraint(QLayout::SetFixedSize);

    auto* ust = new QHBoxLayout;
    ust->setSpacing(12);
    auto* logo = new ZerdoLogo(this);
    logo->setFixedSize(44, 34);
    auto* adlar = new QVBoxLayout;
    adlar->setSpacing(2);
    auto* ad = etiket::yap(QStringLiteral("Zerdo Arşiv"), Tema::f(18, QFont::Bold), Tema::metin, this, false);
    adlar->addWidget(ad);
    surum_ = etiket::yap("Sürüm " + Duyuru::surum() + platformMetni::surumEki(), Tema::f(11), Tema::soluk, this, false);
    adlar->addWidget(surum_);
    ust->addWidget(logo, 0, Qt::AlignVCenter);
    ust->addLayout(adlar);
    ust->addStretch(1);
    sutun->addLayout(ust);

    auto* tanim =
        etiket::yap(QStringLiteral("Zerdo'nun herkes için ücretsiz sunduğu sıkıştırma ve arşiv çıkarma aracı. "
                                   "Hesap istemez, kişisel veri toplamaz. Sıkıştırma kayıpsızdır: çıkarılan her "
                                   "dosya orijinaliyle bit bit aynıdır."),
                    Tema::f(12.5), Tema::metin, this);
    tanim->setFixedWidth(420);
    sutun->addWidget(tanim);

    kredi_ = etiket::yap(motorKredisi(lisanslar::paketliMotorMu(programKlasoru), lisansKlasoru_), Tema::f(11),
                         Tema::soluk, this);
    kredi_->setTextFormat(Qt::RichText);
    kredi_->setFixedWidth(420);
    kredi_->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(kredi_, &QLabel::linkActivated, this, [](const QString& adres) { QDesktopServices::openUrl(QUrl(adres)); });
    sutun->addWidget(kredi_);

    auto* alt = new QHBoxLayout;
    yapimci_ =
        etiket::yap(QStringLiteral("Zerdo · " ZERDO_SEHIR " · " ZERDO_EPOSTA), Tema::f(11), Tema::soluk, this, false);
    auto* sayfa = new ZerdoDugme(QStringLiteral("Ürün sayfası"), false, true, this);
    connect(sayfa, &QAbstractButton::clicked, this, [] { QDesktopServices::openUrl(QUrl(Duyuru::sayfa())); });
    alt->addWidget(yapimci_);
    alt->addStretch(1);
    alt->addWidget(sayfa);
    sutun->addLayout(alt);
}

void HakkindaGorunum::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), Tema::kart); }
