#include "parcali_secici.h"

#include "erisim.h"
#include "odakli_dugme.h"
#include "tema.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

class Parca : public OdakliDugme {
public:
    Parca(const QString& metin, QWidget* ebeveyn) : OdakliDugme(ebeveyn) {
        erisim::rolVer(this, QAccessible::RadioButton);  // one of several exclusive choices
        setText(metin);
        setCheckable(true);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override {
        const QFontMetricsF olcu(font());
        return {int(std::ceil(olcu.horizontalAdvance(text()) + 28)), int(std::ceil(olcu.height() + 8))};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (isChecked()) {
            QPainterPath sekil;
            sekil.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
            p.fillPath(sekil, Tema::kart);
            p.setPen(QPen(Tema::cizgi, 1));
            p.drawPath(sekil);
        }
        p.setPen(isChecked() ? Tema::metin : Tema::soluk);
        p.drawText(rect(), Qt::AlignCenter, text());
        odakHalkasiCiz(p, QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 4);
    }
};

}  // namespace

ParcaliSecici::ParcaliSecici(const QList<std::pair<QString, QString>>& secenekler, QWidget* ebeveyn)
    : QWidget(ebeveyn), grup_(new QButtonGroup(this)) {
    erisim::rolVer(this, QAccessible::Grouping);
    auto* satir = new QHBoxLayout(this);
    satir->setContentsMargins(2, 2, 2, 2);
    satir->setSpacing(2);
    for (const auto& [etiket, takisi] : secenekler) {
        auto* parca = new Parca(etiket, this);
        grup_->addButton(parca, int(takilar_.size()));
        takilar_ << takisi;
        satir->addWidget(parca);
    }
    if (QAbstractButton* ilk = grup_->button(0)) ilk->setChecked(true);
    connect(grup_, &QButtonGroup::idClicked, this, [this](int i) { emit degisti(takilar_.value(i)); });
}

QString ParcaliSecici::secili() const { return takilar_.value(grup_->checkedId()); }

void ParcaliSecici::sec(const QString& takisi) {
    if (QAbstractButton* d = grup_->button(int(takilar_.indexOf(takisi)))) d->click();
}

void ParcaliSecici::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath sekil;
    sekil.addRoundedRect(QRectF(rect()), 7, 7);
    p.fillPath(sekil, Tema::zemin);
}
