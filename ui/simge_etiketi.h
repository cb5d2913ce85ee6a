#pragma once
// A view that shows one of our icons (simge.h) in a colour, centred in its frame. Main thread only.

#include <QColor>
#include <QWidget>

class SimgeEtiketi : public QWidget {
    Q_OBJECT
public:
    // `boyut`: the icon's size in device-independent pixels; the frame may be larger.
    SimgeEtiketi(const QString& ad, const QColor& renk, int boyut, QWidget* ebeveyn = nullptr);

    void setSimge(const QString& ad, const QColor& renk);
    QString ad() const { return ad_; }
    QColor renk() const { return renk_; }

    QSize sizeHint() const override { return {boyut_, boyut_}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString ad_;
    QColor renk_;
    const int boyut_;
};
