#pragma once
// A thin linear progress bar: a hairline-coloured track filled in the text colour. Main thread only.

#include <QWidget>

class IlerlemeCubugu : public QWidget {
    Q_OBJECT
public:
    explicit IlerlemeCubugu(QWidget* ebeveyn = nullptr);

    // A fraction from 0 to 1; values outside are clamped.
    void setDeger(double deger);
    double deger() const { return deger_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    double deger_ = 0;
};
