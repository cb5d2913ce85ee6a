#include "parola_penceresi.h"

#include "tema.h"
#include "zerdo_logo.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLineEdit* parolaAlani(const QString& yer, QWidget* ebeveyn) {
    auto* alan = new QLineEdit(ebeveyn);
    alan->setEchoMode(QLineEdit::Password);
    alan->setPlaceholderText(yer);
    alan->setAccessibleName(yer);
    alan->setFixedSize(260, 24);
    alan->setFont(Tema::f(12.5));
    return alan;
}

}  // namespace

ParolaPenceresi::ParolaPenceresi(const QString& mesaj, const QString& bilgi, const QString& onay, bool tekrarli,
                                 QWidget* ebeveyn)
    : QDialog(ebeveyn) {
    setWindowTitle(QStringLiteral("Zerdo Arşiv"));
    setModal(true);
    auto* satir = new QHBoxLayout(this);
    satir->setContentsMargins(20, 20, 20, 16);
    satir->setSpacing(16);
    satir->setSizeConstraint(QLayout::SetFixedSize);
    auto* logo = new ZerdoLogo(this);
    logo->setFixedSize(46, 34);
    satir->addWidget(logo, 0, Qt::AlignTop);

    auto* sutun = new QVBoxLayout;
    sutun->setSpacing(8);
    soru_ = new QLabel(mesaj, this);
    soru_->setFont(Tema::f(13, QFont::Bold));
    soru_->setTextFormat(Qt::PlainText);
    bilgi_ = new QLabel(bilgi, this);
    bilgi_->setFont(Tema::f(11.5));
    bilgi_->setTextFormat(Qt::PlainText);
    bilgi_->setWordWrap(true);
    bilgi_->setFixedWidth(260);
    sutun->addWidget(soru_);
    sutun->addWidget(bilgi_);
    sutun->addSpacing(4);
    parola_ = parolaAlani(QStringLiteral("Parola"), this);
    sutun->addWidget(parola_);
    if (tekrarli) {
        tekrar_ = parolaAlani(QStringLiteral("Parola (tekrar)"), this);
        sutun->addWidget(tekrar_);
    }
    sutun->addSpacing(8);

    auto* dugmeler = new QDialogButtonBox(this);
    vazgec_ = dugmeler->addButton(QStringLiteral("Vazgeç"), QDialogButtonBox::RejectRole);
    onay_ = dugmeler->addButton(onay, QDialogButtonBox::AcceptRole);
    for (QPushButton* d : {vazgec_, onay_}) d->setFont(Tema::f(12.5));
    onay_->setDefault(true);
    connect(dugmeler, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(dugmeler, &QDialogButtonBox::rejected, this, &QDialog::reject);
    sutun->addWidget(dugmeler);
    satir->addLayout(sutun);
    parola_->setFocus();
}
