#pragma once
// The "Parçalara böl:" picker: no splitting, 25 MB, 100 MB, 700 MB, 4 GB, and a sixth "N MB"
// option while the stored size is none of those. Bound both ways to `bolumMB`. Main thread only.

#include <QComboBox>

class Uygulama;

class BolumSecici : public QComboBox {
    Q_OBJECT
public:
    explicit BolumSecici(Uygulama& u, QWidget* ebeveyn = nullptr);

private:
    void yenile();

    Uygulama& u_;
};
