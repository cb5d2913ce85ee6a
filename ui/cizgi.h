#pragma once
// A 1 px hairline in the theme's line colour, as wide (or as high) as its layout makes it.
// Main thread only.

#include <QWidget>

class Cizgi : public QWidget {
    Q_OBJECT
public:
    explicit Cizgi(QWidget* ebeveyn = nullptr, Qt::Orientation yon = Qt::Horizontal);

protected:
    void paintEvent(QPaintEvent*) override;
};
