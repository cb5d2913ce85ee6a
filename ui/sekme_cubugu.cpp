#include "sekme_cubugu.h"

#include "erisim.h"
#include "odakli_dugme.h"
#include "simge.h"
#include "tema.h"

#include <QApplication>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace {

class SekmeDugmesi : public OdakliDugme {
public:
    SekmeDugmesi(const QString& simge, const QString& baslik, QWidget* ebeveyn) : OdakliDugme(ebeveyn), simge_(simge) {
        erisim::rolVer(this, QAccessible::PageTab);
        setText(baslik);
        setAccessibleName(baslik);
        setCheckable(true);
        setFont(Tema::f(11, QFont::Medium));
        setFixedSize(84, 48);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (isChecked()) {
            QPainterPath zemin;
            zemin.addRoundedRect(QRectF(rect()).adjusted(2, 1, -2, -1), 7, 7);
            p.fillPath(zemin, Tema::zemin);
        }
        const QColor renk = isChecked() ? Tema::metin : Tema::soluk;
        const int boyut = 20;
        p.drawPixmap(QPointF((width() - boyut) / 2.0, 6), simge::ciz(simge_, renk, boyut, devicePixelRatioF()));
        p.setPen(renk);
        p.drawText(QRect(0, 6 + boyut + 2, width(), height() - boyut - 8), Qt::AlignHCenter | Qt::AlignTop, text());
        odakHalkasiCiz(p, QRectF(rect()).adjusted(3.5, 2.5, -3.5, -2.5), 6);
    }

private:
    const QString simge_;
};

}  // namespace

SekmeCubugu::SekmeCubugu(QWidget* ebeveyn) : QWidget(ebeveyn), grup_(new QButtonGroup(this)) {
    erisim::rolVer(this, QAccessible::PageTabList);
    auto* satir = new QHBoxLayout(this);
    satir->setContentsMargins(0, 6, 0, 6);
    satir->setSpacing(4);
    satir->addStretch(1);
    satir->addStretch(1);
    connect(grup_, &QButtonGroup::idClicked, this, &SekmeCubugu::secildi);
    // The keys stay with the chosen tab, however it was chosen: Tab comes back to it.
    connect(grup_, &QButtonGroup::idToggled, this, [this](int indeks, bool secik) {
        QAbstractButton* dugme = grup_->button(indeks);
        if (secik && !dugme->hasFocus() && isAncestorOf(QApplication::focusWidget()))
            dugme->setFocus(Qt::TabFocusReason);
    });
}

void SekmeCubugu::ekle(const QString& simge, const QString& baslik) {
    auto* dugme = new SekmeDugmesi(simge, baslik, this);
    const int indeks = int(grup_->buttons().size());
    grup_->addButton(dugme, indeks);
    auto* satir = static_cast<QHBoxLayout*>(layout());
    satir->insertWidget(satir->count() - 1, dugme);
    if (indeks == 0) dugme->setChecked(true);
}

int SekmeCubugu::secili() const { return grup_->checkedId(); }

void SekmeCubugu::sec(int indeks) {
    if (QAbstractButton* d = grup_->button(indeks)) d->setChecked(true);
    emit secildi(indeks);
}

QStringList SekmeCubugu::basliklar() const {
    QStringList sonuc;
    for (QAbstractButton* d : grup_->buttons()) sonuc << d->text();
    return sonuc;
}
