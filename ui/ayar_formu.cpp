#include "ayar_formu.h"

#include "etiket.h"
#include "tema.h"

#include <QLabel>
#include <QVBoxLayout>

namespace ayarFormu {

namespace {

// A note asks for the width of its text on one line: the form, which keeps its fields at the
// width they ask for, then gives it all the room there is and it wraps only where that ends.
// (A wrapping label asks for a guess far narrower than the column.)
class Not : public QLabel {
public:
    using QLabel::QLabel;
    QSize sizeHint() const override {
        return {fontMetrics().horizontalAdvance(text()) + 2 * margin(), QLabel::sizeHint().height()};
    }
};

}  // namespace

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
    auto* not_ = new Not(metin, ebeveyn);
    etiket::bicimle(not_, Tema::f(11), renk);
    return not_;
}

}  // namespace ayarFormu
