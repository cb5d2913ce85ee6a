#include "cikis_sorusu.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

CikisSorusu::CikisSorusu(QWidget* ebeveyn)
    : QMessageBox(QMessageBox::Warning, QStringLiteral("Zerdo Arşiv"), QStringLiteral("Bir işlem sürüyor"),
                  QMessageBox::NoButton, ebeveyn) {
    setInformativeText(QStringLiteral("Çıkarsanız yarım kalan arşiv silinir. Kaynak dosyalarınıza dokunulmaz."));
    devam_ = addButton(QStringLiteral("Devam et"), QMessageBox::RejectRole);
    cik_ = addButton(QStringLiteral("Çık"), QMessageBox::DestructiveRole);
    setDefaultButton(devam_);
    setEscapeButton(devam_);
}

void CikisSorusu::showEvent(QShowEvent* olay) {
    // The message box sizes itself by the short headline, which left the explanation four short
    // lines in a box 188 px wide: it gets the room its two sentences need on two lines. Measured
    // here, in the font it is shown in, before the box takes its size.
    for (QLabel* etiket : findChildren<QLabel*>()) {
        if (etiket->text() != informativeText()) continue;
        int genislik = 0;
        for (const QString& cumle : informativeText().split(QStringLiteral(". ")))
            genislik = std::max(genislik, etiket->fontMetrics().horizontalAdvance(cumle + "."));
        const QMargins kenar = etiket->contentsMargins();
        etiket->setMinimumWidth(genislik + kenar.left() + kenar.right() + 2 * etiket->margin());
    }
    QMessageBox::showEvent(olay);
}
