#include "ayar_formu.h"

#include "etiket.h"
#include "tema.h"

#include <QLabel>
#include <QVBoxLayout>

namespace ayarFormu {

QFormLayout* kur(QWidget* sayfa) {
    auto* sutun = new QVBoxLayout(sayfa);
    sutun->setContentsMargins(20, 20, 20, 20);
    sutun->setSpacing(14);
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setFormAlignment(Qt::AlignLeft | Qt::AlignTop);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->setRowWrapPolicy(QFormLayout::DontWrapRows);
    form->setHorizontalSpacing(10);
    form->setVerticalSpacing(7);  // the compression tab's twelve rows fit the fixed window
    sutun->addLayout(form);
    sutun->addStretch(1);
    return form;
}

void altinaEkle(QWidget* sayfa, QWidget* parca) {
    auto* sutun = static_cast<QVBoxLayout*>(sayfa->layout());
    sutun->insertWidget(sutun->count() - 1, parca);
}

QLabel* notEtiketi(const QString& metin, const QColor& renk, QWidget* ebeveyn) {
    return etiket::yap(metin, Tema::f(11), renk, ebeveyn);
}

}  // namespace ayarFormu
