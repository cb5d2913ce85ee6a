#pragma once
// A borderless button that is only an icon (a row's "Durdur" or reveal button). Main thread only.

#include "odakli_dugme.h"

#include <QColor>

class SimgeDugme : public OdakliDugme {
    Q_OBJECT
public:
    SimgeDugme(const QString& ad, const QColor& renk, int boyut, const QString& ipucu, QWidget* ebeveyn = nullptr);

    QString ad() const { return ad_; }
    QColor renk() const { return renk_; }

    QSize sizeHint() const override { return {boyut_ + 4, boyut_ + 4}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const QString ad_;
    const QColor renk_;
    const int boyut_;
};
