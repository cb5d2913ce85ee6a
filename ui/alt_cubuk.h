#pragma once
// The main window's bottom bar: "Ücretsiz · " and the version, "Ayarlar", and the product web
// page's host name as a link. Main thread only.

#include <QWidget>
#include <functional>

class AltCubuk : public QWidget {
    Q_OBJECT
public:
    AltCubuk(std::function<void()> ayarlariAc, QWidget* ebeveyn = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;
};
