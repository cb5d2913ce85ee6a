#pragma once
// A borderless text button ("Ayarlar", the web page link): only its label, in the theme's text
// colour and the given font. Main thread only.

#include "odakli_dugme.h"

class DuzDugme : public OdakliDugme {
    Q_OBJECT
public:
    DuzDugme(const QString& metin, const QFont& yazi, QWidget* ebeveyn = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;
};
