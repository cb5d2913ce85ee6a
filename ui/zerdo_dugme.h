#pragma once
// The application's button look: primary (dark fill, white text) or secondary (white fill, hairline
// border), normal or small. Pressed it is drawn at 75 % opacity; it has no hover or disabled
// look. Main thread only.

#include "odakli_dugme.h"

class ZerdoDugme : public OdakliDugme {
    Q_OBJECT
public:
    ZerdoDugme(const QString& metin, bool birincil, bool kucuk, QWidget* ebeveyn = nullptr);

    bool birincil() const { return birincil_; }
    bool kucuk() const { return kucuk_; }
    // What the whole button is drawn at now: 0.75 while pressed, else 1.
    qreal opaklik() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const bool birincil_, kucuk_;
};
