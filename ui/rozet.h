#pragma once
// The sponsor's small badge: its label in capitals inside a hairline rounded frame. Main thread only.

#include <QWidget>

class Rozet : public QWidget {
    Q_OBJECT
public:
    explicit Rozet(QWidget* ebeveyn = nullptr);

    // Shown upper-cased without the locale's rules, so "i" becomes "I", never "İ".
    void setEtiket(const QString& etiket);
    QString gosterilen() const { return metin_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString metin_;
};
