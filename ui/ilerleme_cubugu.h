#pragma once
// A thin linear progress bar: a hairline-coloured track filled in the text colour. A progress bar
// to screen readers too, with its value in per cent. Main thread only.

#include <QProgressBar>

class IlerlemeCubugu : public QProgressBar {
    Q_OBJECT
public:
    explicit IlerlemeCubugu(QWidget* ebeveyn = nullptr);

    // A fraction from 0 to 1; values outside are clamped.
    void setDeger(double deger);
    double deger() const { return deger_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    double deger_ = 0;  // drawn as it is; the announced value is whole per cents
};
